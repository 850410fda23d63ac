/*
 * Leads the parent through setting, changing or removing the lock in a chain of modal boxes.
 * edit() picks the path from whether a lock is set: without one it goes straight to setNew(), with
 * one it offers a choice and goes on only after PinPrompt::ask() has accepted the current PIN.
 * setNew() serves both the first PIN and a change, and say() shows how each attempt ended.
 */
#include "ParentLockEditor.h"

#include "CentredMessageBox.h"
#include "ParentLock.h"
#include "PinPrompt.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

void say(QWidget *parent, QMessageBox::Icon icon, const QString &text, const char *name) {
    CentredMessageBox box(icon, PinPrompt::caption(), text, QMessageBox::Ok, parent);
    box.setObjectName(QLatin1String(name));
    box.exec();
}

// Sets a new PIN, asked twice; says what came of it.
void setNew(QWidget *parent, ParentLock &lock, const QString &why) {
    // No value means that no new PIN was given: the lock stays as it was, and no message follows.
    const std::optional<QString> pin = PinPrompt::askNew(parent, why);
    if (!pin) {
        return;
    }
    QString error;
    if (!lock.set(*pin, &error)) {
        say(parent, QMessageBox::Warning, error, "msgLockNotSaved");
        return;
    }
    say(parent, QMessageBox::Information,
        QCoreApplication::translate(
            "ParentLockEditor",
            "The parent's lock is on: the range dialog and the progress window ask for the PIN."),
        "msgLockOn");
}

} // namespace

namespace ParentLockEditor {

void edit(QWidget *parent, ParentLock &lock) {
    // isSet() also holds for a file that cannot be read, so a damaged lock leads to the choice
    // below and not to setting a PIN unasked.
    if (!lock.isSet()) {
        setNew(parent, lock,
               QCoreApplication::translate(
                   "ParentLockEditor",
                   "Choose a PIN of 4 to 8 digits. The range dialog and the progress window "
                   "will ask for it."));
        return;
    }

    CentredMessageBox choice(
        QMessageBox::Question, PinPrompt::caption(),
        QCoreApplication::translate("ParentLockEditor",
                                    "The parent's lock is on. Change its PIN, or remove the lock?"),
        QMessageBox::NoButton, parent);
    choice.setObjectName(QStringLiteral("msgLockChoice"));
    QPushButton *change =
        choice.addButton(QCoreApplication::translate("ParentLockEditor", "C&hange the PIN…"),
                         QMessageBox::AcceptRole);
    change->setObjectName(QStringLiteral("cmdChangePin"));
    QPushButton *remove =
        choice.addButton(QCoreApplication::translate("ParentLockEditor", "&Remove the lock"),
                         QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("cmdRemoveLock"));
    choice.addButton(QMessageBox::Cancel);
    // Enter picks the change, so removing the lock takes a deliberate step.
    choice.setDefaultButton(change);
    choice.exec();

    // The box owns its buttons and lives until edit() returns, so the pointers can be compared
    // here. Cancel matches neither, and nothing changes.
    if (choice.clickedButton() == change) {
        if (PinPrompt::ask(parent, lock,
                           QCoreApplication::translate("ParentLockEditor",
                                                       "Type the current PIN to change it."))) {
            setNew(parent, lock,
                   QCoreApplication::translate("ParentLockEditor",
                                               "Choose the new PIN, 4 to 8 digits."));
        }
    } else if (choice.clickedButton() == remove) {
        if (!PinPrompt::ask(parent, lock,
                            QCoreApplication::translate(
                                "ParentLockEditor", "Type the current PIN to remove the lock."))) {
            return;
        }
        QString error;
        // This also succeeds when the file has vanished while the boxes were open, since remove()
        // counts a missing lock as removed.
        if (!lock.remove(&error)) {
            say(parent, QMessageBox::Warning, error, "msgLockNotRemoved");
            return;
        }
        say(parent, QMessageBox::Information,
            QCoreApplication::translate(
                "ParentLockEditor",
                "The parent's lock is off: the range dialog and the progress window open "
                "without a PIN."),
            "msgLockOff");
    }
}

} // namespace ParentLockEditor
