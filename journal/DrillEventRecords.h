#pragma once

#include "DrawnProblem.h"
#include "DrillObserver.h"
#include "JudgedAnswer.h"
#include "SolvedProblem.h"

#include <QDateTime>

// The journal's record of each drill event the engine reports, stamped with
// the local time it happened at. The session is left for the writer or the
// store to fill in.
namespace DrillEventRecords {

DrawnProblem problem(const ProblemDrawn &drawn, const QDateTime &at);
JudgedAnswer answer(const AnswerJudged &judged, const QDateTime &at);
SolvedProblem solve(const ProblemSolved &solved, const QDateTime &at);

} // namespace DrillEventRecords
