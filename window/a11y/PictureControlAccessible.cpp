/*
 * Decides what a picture control is from its accessible name, looked up in PictureButtonKeys: a
 * match makes it a button with a press action and key bindings, otherwise it is a graphic or has
 * no role. Role, state and actions all ask button() anew, so they change together when the control
 * is named.
 */
#include "PictureControlAccessible.h"

#include "PictureButtonKeys.h"
#include "PictureControl.h"

PictureControlAccessible::PictureControlAccessible(PictureControl *control)
    : QAccessibleWidget(control) {}

PictureControl *PictureControlAccessible::control() const {
    // The cast holds because the constructor accepts only a PictureControl.
    return static_cast<PictureControl *>(widget());
}

const PictureButtonKeys::Button *PictureControlAccessible::button() const {
    // Looked up on each call: the window names its buttons after making them.
    return PictureButtonKeys::named(widget()->accessibleName());
}

QAccessible::Role PictureControlAccessible::role() const {
    if (const PictureButtonKeys::Button *picture = button()) {
        // Qt 6.4 has no toggle-button role for AT-SPI, and a checked push
        // button is read without its state; a check box is read with it.
        return PictureButtonKeys::choosesOperation(*picture) ? QAccessible::CheckBox
                                                             : QAccessible::Button;
    }
    const QWidget *picture = widget();
    return picture->accessibleName().isEmpty() && picture->accessibleDescription().isEmpty()
               ? QAccessible::NoRole
               : QAccessible::Graphic;
}

QAccessible::State PictureControlAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (const PictureButtonKeys::Button *picture = button();
        picture && PictureButtonKeys::choosesOperation(*picture)) {
        // Added to the widget's ordinary state, such as focus and enabled. Go is a plain button
        // and gets neither flag.
        state.checkable = true;
        state.checked = control()->isChecked();
    }
    return state;
}

QStringList PictureControlAccessible::actionNames() const {
    return button() ? QStringList{pressAction()} : QStringList();
}

void PictureControlAccessible::doAction(const QString &actionName) {
    // Other action names, and pictures that are no button, are ignored, in line with the empty
    // list from actionNames.
    if (actionName == pressAction() && button()) {
        control()->click();
    }
}

QStringList PictureControlAccessible::keyBindingsForAction(const QString &actionName) const {
    const PictureButtonKeys::Button *picture = button();
    if (actionName != pressAction() || !picture) {
        return QStringList();
    }
    return PictureButtonKeys::keyTexts(*picture);
}
