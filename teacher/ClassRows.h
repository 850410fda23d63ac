#pragma once

#include "DrawnProblem.h"
#include "JournalEntry.h"
#include "JournalSession.h"
#include "RangeChange.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

class QSqlQuery;

// How the class server's rows become the journal's records again, as the child's own
// computer kept them: the columns each select reads, in order from its first, and the
// record made of them. A time is read as its instant in milliseconds and the offset from
// UTC it was kept with, so that its local date is the child's own.
namespace ClassRows {

// A time's two columns from a timestamptz column and its offset column.
QString timeColumns(const char *at, const char *offset);
QDateTime timeOf(const QSqlQuery &query, int first);

// login, computer, local_session, then the answer's own columns.
QString answerColumns();
// The judged answer or solve of a row of answerColumns; its session is local_session.
JournalEntry entryOf(const QSqlQuery &query);
inline constexpr int answerLogin = 0;
inline constexpr int answerComputer = 1;
inline constexpr int answerSession = 2;
// The entry's place among the child's rows on its computer (its local id).
inline constexpr int answerLocalId = 3;

// computer, local_id, then the session's own columns.
QString sessionColumns();
JournalSession sessionOf(const QSqlQuery &query);

// computer, local_session, then the problem's own columns.
QString problemColumns();
DrawnProblem problemOf(const QSqlQuery &query);

// computer, local_session, then the change's own columns.
QString rangeChangeColumns();
RangeChange rangeChangeOf(const QSqlQuery &query);

} // namespace ClassRows
