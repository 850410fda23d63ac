#pragma once

#include <QObject>

class QWidget;

// The keyboard rule of the game's forms: Enter presses only the focused
// button, Escape nothing.
//
// Enter or keypad Enter with no other modifier clicks the form's button that
// has the focus, if it is enabled, and nothing else: not a default button, not
// a button when a control that is no button has the focus. Enter with Ctrl,
// Alt, Shift or Meta does nothing, and Escape does nothing at all (a dialog is
// not rejected). The filter sees the key presses that reach the form, that is
// those its controls leave alone: a QPushButton that is auto-default or default
// takes Enter itself, so the form's push buttons should be neither.
class FocusedButtonKeys final : public QObject {
    Q_OBJECT

public:
    // Puts the rule on form, a top-level window; the filter becomes a child of
    // the form and goes with it.
    static void install(QWidget *form);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusedButtonKeys(QWidget *form);

    QWidget *form;
};
