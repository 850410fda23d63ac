#pragma once

#include <QSqlDatabase>
#include <QString>

#include <cstdint>

class QIODevice;

// The judged answers and solves of every child the teacher may read, oldest first, as
// the progress window exports a family's (the same columns, the child's login in the
// `child` column), read from the class server a block at a time.
class ClassCsvExport {
public:
    struct Outcome {
        bool written = false;
        std::int64_t rows = 0;
        bool readFailed = false; // the server's rows could not be read (else: the file refused)
        QString problem;         // why not, in the server's or the file's words
    };
    static Outcome write(const QSqlDatabase &db, QIODevice &out);
};
