#pragma once

#include "DrawnProblem.h"
#include "JournalEntry.h"

#include <optional>
#include <string>
#include <vector>

class HistoryStore;

// Today's Report of one journal session as the game showed it right after the session's
// last event (its last judged answer, Solve or problem drawn), on that event's local date:
// the drill log rebuilt line by line, the problems drawn up to then, the right and wrong
// counts, the score and the clock text of that event. Nothing for a session without a
// judged answer, for which the game has no report either.
//
// problems and entries are the session's, oldest first, as the store gives them. A
// problem drawn in the millisecond of an answer or a solve came after it: the game draws
// the next problem at once. A problem kept without its clock text (journals of before)
// takes that of the session's last entry.
std::optional<std::string> sessionReport(const std::vector<DrawnProblem> &problems,
                                         const std::vector<JournalEntry> &entries);
std::optional<std::string> sessionReport(HistoryStore &store, std::int64_t session);
