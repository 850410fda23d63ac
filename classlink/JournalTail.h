#pragma once

#include "ClassBatch.h"
#include "ClassFile.h"

#include <QString>

#include <optional>

// Reads one child's journal rows that the class has not received yet: the rows of the
// child's sessions above the marks, oldest first, from the journal's file opened to
// read only (as the game writes it meanwhile), all four tables in one read transaction.
// A file that is not there yet reads as nothing to send.
class JournalTail {
public:
    static constexpr int rowsPerTable = 500;

    JournalTail(QString journalPath, int child);

    // The rows above marks, at most rowsPerTable of each table; none, with the reason
    // in *error, when the journal cannot be read.
    std::optional<ClassBatch> read(const ClassFile::Marks &marks, QString *error);

private:
    QString journalPath;
    int child;
};
