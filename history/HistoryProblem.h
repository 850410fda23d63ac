#pragma once

#include "JournalStatus.h"

#include <QString>

// How a call on the practice journal went, in the program's own words for the
// parent: the status, and what the call was doing where that changes the words.
// Internal to the history library.
struct HistoryProblem {
    // What a call was doing, so that its problem is told in words that fit it.
    enum class Action { Opening, Reading, Beginning, Writing, Changing };

    JournalStatus status = JournalStatus::Ok;
    Action doing = Action::Reading;
    QString path;                // the journal's
    QString damagedPath;         // where a damaged file was set aside
    bool foreignAside = false;   // the file set aside was another program's database
    bool folderReadOnly = false; // read-only because its folder may not be changed

    // Empty for Ok.
    QString words() const;
};
