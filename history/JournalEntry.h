#pragma once

#include "JudgedAnswer.h"
#include "SolvedProblem.h"

#include <variant>

// One line of the journal's answers: a judged answer or a solve, in the order they happened.
using JournalEntry = std::variant<JudgedAnswer, SolvedProblem>;
