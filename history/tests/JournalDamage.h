#pragma once

#include <QString>

// Damage done to a real journal file, for the tests of what a reader makes of it.
namespace JournalDamage {

// Overwrites the header of one leaf page of the answers' table, about halfway through
// the answers, so that a reader of them in time order must stop there. The file must
// have everything in it (every store on it closed). False when it could not be done.
bool breakAnswerPage(const QString &file);

} // namespace JournalDamage
