#pragma once

#include "JournalStatus.h"

class QSqlError;

// What SQLite's errors mean to the journal. Internal to the history library.
namespace SqliteError {

// The primary result codes of SQLite that change what we tell the caller.
enum Code {
    busy = 5,
    locked = 6,
    readOnly = 8,
    ioError = 10,
    corrupt = 11,
    full = 13,
    notADatabase = 26,
};

// The extended result code of a row whose session is not in the file.
inline constexpr int foreignKeyConstraint = 787;

// The primary result code of an error; -1 when it carries none.
int code(const QSqlError &error);

// What an error of SQLite means for the caller.
JournalStatus statusOf(const QSqlError &error);

} // namespace SqliteError
