#pragma once

#include "DrillRanges.h"

#include <QDateTime>

#include <cstdint>

// Why a session began: the program was started, or the child pressed Reset.
enum class SessionCause {
    ProgramStart,
    Reset,
};

// One drill session of the journal. The id is given by the store.
struct JournalSession {
    std::int64_t id = 0;
    QDateTime startedAt; // local time with its UTC offset
    SessionCause cause = SessionCause::ProgramStart;
    DrillRanges ranges; // in effect when the session began
    int child = 1;      // whose session it is: the first child's unless told otherwise

    friend bool operator==(const JournalSession &, const JournalSession &) = default;
};
