/*
 * Reduces the native error code that Qt passes on from SQLite to its primary code and maps that to
 * the status the journal reports.
 */
#include "SqliteError.h"

#include <QSqlError>

namespace SqliteError {

int code(const QSqlError &error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The low byte of an extended code is its primary code: 787 & 0xff gives 19.
    return ok ? (code & 0xff) : -1;
}

JournalStatus statusOf(const QSqlError &error) {
    switch (code(error)) {
    case busy:
    case locked:
        return JournalStatus::Busy;
    case readOnly:
        return JournalStatus::ReadOnly;
    case ioError:
    case full:
        return JournalStatus::DiskFull;
    default:
        return JournalStatus::Failed;
    }
}

} // namespace SqliteError
