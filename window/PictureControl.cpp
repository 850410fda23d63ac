/*
 * Shows a picture in a label and turns mouse, keyboard and program input into the same signals.
 * The mouse handlers share leftHeld, which ties a release to the press before it; the keys go
 * through click(), which sends press, release and click in one go.
 */
#include "PictureControl.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

PictureControl::PictureControl(QWidget *parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setFrameShape(QFrame::NoFrame);
}

void PictureControl::setPicture(const QPixmap &picture) {
    if (picture.isNull()) {
        return;
    }
    setPixmap(picture);
    // The logical size: a pixmap of 200 by 100 pixels with a device pixel ratio of 2 gives a
    // control of 100 by 50.
    resize(picture.deviceIndependentSize().toSize());
}

void PictureControl::clearPicture() {
    clear();
}

bool PictureControl::hasPicture() const {
    return !pixmap().isNull();
}

void PictureControl::click() {
    if (!isVisible() || !isEnabled()) {
        return;
    }
    Q_EMIT mouseDown(Qt::LeftButton);
    Q_EMIT mouseUp(Qt::LeftButton);
    Q_EMIT clicked();
}

void PictureControl::setChecked(bool checked) {
    if (checked == chosen) {
        return;
    }
    chosen = checked;
    QAccessible::State change;
    // The event's flags name what changed, not the new value, so this is set for unchecking too.
    change.checked = true;
    QAccessibleStateChangeEvent event(this, change);
    QAccessible::updateAccessibility(&event);
}

void PictureControl::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        leftHeld = true;
    }
    Q_EMIT mouseDown(event->button());
    event->accept();
}

void PictureControl::mouseReleaseEvent(QMouseEvent *event) {
    // Worked out before leftHeld is cleared below.
    const bool click = event->button() == Qt::LeftButton && leftHeld &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        leftHeld = false;
    }
    Q_EMIT mouseUp(event->button());
    if (click) {
        Q_EMIT clicked();
    }
    event->accept();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        leftHeld = false;
    }
    event->accept();
}

void PictureControl::keyPressEvent(QKeyEvent *event) {
    // Keypad Enter carries KeypadModifier, which must not count as a modifier here.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain && !event->isAutoRepeat()) {
            event->accept();
            click();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}
