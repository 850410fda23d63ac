/*
 * Chooses the sentence a parent reads about a call on the journal. The status picks the text; for
 * a full disk, a busy journal and a failed call, what the call was doing picks it further, since a
 * lost answer and an unreadable file need different advice. The paths and the two flags fill in or
 * vary the text, so whoever fills the struct has to set damagedPath for a file set aside and path
 * for the texts that name the journal or its folder.
 */
#include "HistoryProblem.h"

#include "HistoryStore.h"

#include <QDir>
#include <QFileInfo>

// The texts are HistoryStore's, as the parent reads them from it.
QString HistoryProblem::words() const {
    using Status = JournalStatus;
    // Paths are shown with the separators of the platform, while the fields themselves keep Qt's
    // forward slashes.
    const QString name = QDir::toNativeSeparators(path);
    // There is no default case: a status that leaves the switch without returning gets the general
    // text at the end.
    switch (status) {
    case Status::Ok:
        return {};
    case Status::SwitchedOff:
        return HistoryStore::tr("The practice journal is switched off, so this was not written "
                                "down.");
    case Status::SetAside:
        // Both texts need damagedPath. The first also gives the old name, as the parent may want
        // to look for the other program's file.
        if (foreignAside) {
            // Both paths go into one arg() call, which fills the places in a single pass. With two
            // calls in a row, a folder named "100%2" in the first path would be taken for the
            // second place.
            return HistoryStore::tr(
                       "The file %1 was not a practice journal but another program's. It was put "
                       "aside as %2, unchanged, and a new, empty journal was started.")
                .arg(name, QDir::toNativeSeparators(damagedPath));
        }
        return HistoryStore::tr("The practice journal was damaged. It was put aside as %1, and a "
                                "new, empty journal was started.")
            .arg(QDir::toNativeSeparators(damagedPath));
    case Status::NewerSchema:
        return HistoryStore::tr("The practice journal %1 was written by a newer Abacuro. It can be "
                                "read, but nothing new is written into it.")
            .arg(name);
    case Status::ReadOnly:
        // The remedy lies with the folder here, so the text names it and not the file: for
        // /home/a/history.sqlite it says /home/a.
        if (folderReadOnly) {
            return HistoryStore::tr(
                       "The folder %1 that holds the practice journal may not be changed, so new "
                       "answers are not written down. What the journal holds can still be read. "
                       "To keep a history again, give your user account the right to write in "
                       "that folder.")
                .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
        }
        return HistoryStore::tr(
                   "The practice journal %1 may not be changed, so new answers are not "
                   "written down.")
            .arg(name);
    case Status::FolderInTheWay:
        return HistoryStore::tr("There is a folder named %1 where the practice journal should be, "
                                "so nothing is written down.")
            .arg(name);
    case Status::CannotOpen:
        return HistoryStore::tr(
                   "The practice journal %1 could not be opened, so nothing is written "
                   "down.")
            .arg(name);
    case Status::DiskFull:
        switch (doing) {
        case Action::Opening:
            return HistoryStore::tr(
                       "The disk is full, so the practice journal %1 could not be made ready and "
                       "nothing is written down. Free some space on the disk: a game that is "
                       "running writes its answers as soon as there is room.")
                .arg(name);
        // While reading, this status stands for a disk that did not deliver the data, so the text
        // warns of missing answers and does not ask for free space.
        case Action::Reading:
            return HistoryStore::tr(
                       "The disk could not read all of the practice journal %1, so some answers "
                       "may be missing here.")
                .arg(name);
        case Action::Beginning:
            return HistoryStore::tr("The disk is full or refused to write, so a new session could "
                                    "not be begun in the practice journal.");
        case Action::Changing:
            return HistoryStore::tr(
                "The disk is full or refused to write, so the change was not "
                "saved in the practice journal. Free some space on the disk and "
                "try again.");
        // Leaves the inner switch for the text about the last answer just below it, which thus
        // also serves as the fallback for this status.
        case Action::Writing:
            break;
        }
        return HistoryStore::tr("The disk is full or refused to write, so the last answer was not "
                                "written down in the practice journal.");
    case Status::Busy:
        switch (doing) {
        // Opening shares the text of Reading: in both cases the parent has nothing to see yet and
        // can try again.
        case Action::Opening:
        case Action::Reading:
            return HistoryStore::tr(
                "Another Abacuro kept the practice journal busy for too long, so "
                "it could not be read just now. Try again in a moment.");
        case Action::Beginning:
            return HistoryStore::tr(
                "Another Abacuro kept the practice journal busy for too long, so "
                "a new session could not be begun in it.");
        case Action::Changing:
            return HistoryStore::tr(
                "Another Abacuro kept the practice journal busy for too long, so "
                "the change was not saved. Try again in a moment.");
        case Action::Writing:
            break;
        }
        return HistoryStore::tr("Another Abacuro kept the practice journal busy for too long, so "
                                "the last answer was not written down.");
    case Status::Failed:
        switch (doing) {
        case Action::Opening:
        case Action::Reading:
            return HistoryStore::tr(
                       "Part of the practice journal %1 could not be read: the file may be "
                       "damaged. Nothing in it was changed.")
                .arg(name);
        case Action::Beginning:
            return HistoryStore::tr("Something went wrong with the practice journal %1, so a "
                                    "new session could not be begun in it.")
                .arg(name);
        case Action::Changing:
            return HistoryStore::tr("Something went wrong with the practice journal %1, so "
                                    "the change was not saved.")
                .arg(name);
        // This break ends the inner switch and the next one the outer, so a failed write arrives
        // at the last return of the method.
        case Action::Writing:
            break;
        }
        break;
    }
    // Reached by a failure while writing an answer, and by a status that has no case above.
    return HistoryStore::tr("Something went wrong with the practice journal %1, so the last answer "
                            "was not written down.")
        .arg(name);
}
