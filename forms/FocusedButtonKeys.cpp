/*
 * Filters a form's key presses so that Enter clicks the focused button and Escape is swallowed.
 */
#include "FocusedButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

FocusedButtonKeys::FocusedButtonKeys(QWidget *form) : QObject(form), form(form) {}

void FocusedButtonKeys::install(QWidget *form) {
    form->installEventFilter(new FocusedButtonKeys(form));
}

bool FocusedButtonKeys::eventFilter(QObject *watched, QEvent *event) {
    if (watched != form || event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Keypad Enter carries KeypadModifier by itself, so that bit is masked out before the
        // modifiers are compared.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (auto *button = qobject_cast<QAbstractButton *>(form->focusWidget());
                button != nullptr && button->isEnabled()) {
                button->click();
            }
        }
        // Eaten even when nothing was clicked; otherwise a QDialog would go on to press its
        // default button.
        return true;
    case Qt::Key_Escape:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
