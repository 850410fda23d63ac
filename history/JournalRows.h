#pragma once

#include "DrawnProblem.h"
#include "JournalSession.h"
#include "JudgedAnswer.h"
#include "RangeChange.h"
#include "SolvedProblem.h"

#include <QDateTime>
#include <QString>

#include <string_view>

class QSqlQuery;

// How the journal's records become rows of its file: the insert statements and
// the values bound to them, shared by HistoryStore and HistoryBulkWriter so that
// both write exactly the same rows. Internal to the history library.
namespace JournalRows {

// A code of JournalCodes.h as a QString.
QString text(std::string_view code);

// "2026-12-22T08:15:03+01:00", with ".250" before the offset when withMs:
// the offset is always written, "+00:00" included.
QString isoWithOffset(const QDateTime &at, bool withMs);

// The six range columns, in the order bindRanges writes them.
QString rangeColumns();
// Reads six columns from `first` on, in the order bindRanges writes them.
DrillRanges rangesOf(const QSqlQuery &query, int first);

// Each statement takes its values from the bind function below it.
QString insertSessionSql();
void bindSession(QSqlQuery &query, const QDateTime &startedAt, SessionCause cause,
                 const DrillRanges &ranges);
QString insertRangeChangeSql();
void bindRangeChange(QSqlQuery &query, const RangeChange &change);
QString insertProblemSql();
void bindProblem(QSqlQuery &query, const DrawnProblem &problem);
// Judged answers and solves share the answers table; a solve is told by its verdict.
QString insertAnswerSql();
void bindAnswer(QSqlQuery &query, const JudgedAnswer &answer);
void bindSolve(QSqlQuery &query, const SolvedProblem &solve);

} // namespace JournalRows
