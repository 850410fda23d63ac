#pragma once

#include "DrawnProblem.h"
#include "JournalEntry.h"

#include <optional>
#include <string>
#include <vector>

class HistoryStore;

// Today's Report of one journal session as the game showed it right after the session's
// last judged answer, on that answer's local date: the drill log rebuilt line by line,
// the problems drawn up to then, the right and wrong counts, the score and the clock of
// that answer. Nothing for a session without a judged answer.
//
// The problem on screen at that answer is the latest one drawn before its time (a child
// cannot answer within the millisecond of the draw, while the problem a correct answer
// draws at once may carry the answer's own time). That draw counts too, as the report
// leaves out the problem on screen. An answer to a problem drawn before a Reset finds
// none in its session, as the game's counter starts again at 0.
std::optional<std::string> sessionReport(const std::vector<DrawnProblem> &problems,
                                         const std::vector<JournalEntry> &entries);
std::optional<std::string> sessionReport(HistoryStore &store, std::int64_t session);
