#pragma once

#include "ClassFile.h"

#include <QVariantList>

#include <array>
#include <vector>

// The journal rows of one child not sent yet, as JournalTail reads them: per table of
// ShippedTable::all(), each row's values in the order of the server's columns, the
// local id first; and the marks once they are on the server.
struct ClassBatch {
    std::array<std::vector<QVariantList>, 4> rows;
    ClassFile::Marks marksAfter;
    // The journal no longer holds the child's last session sent as it was: it was erased
    // or is another file. The rows are then read from the start, for a new computer id.
    bool journalReplaced = false;

    bool empty() const {
        for (const auto &table : rows) {
            if (!table.empty()) {
                return false;
            }
        }
        return true;
    }
};
