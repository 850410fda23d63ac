/*
 * Lets the user drag a window by an area of one of its widgets, watching that widget's mouse
 * events without consuming them. A left press in the area sets pressAt; once the pointer has gone
 * the drag distance, the window system is asked to take over, and if it does not, heldAt makes the
 * window follow the pointer. At most one of the two is set at a time.
 */
#include "WindowMoveGrip.h"

#include <utility>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowMoveGrip::WindowMoveGrip(QWidget *surface, const QRect &area)
    : QObject(surface), surface(surface), area(area),
      systemMove([](QWindow &window) { return window.startSystemMove(); }) {
    surface->installEventFilter(this);
}

void WindowMoveGrip::setSystemMove(SystemMove move) {
    systemMove = std::move(move);
}

bool WindowMoveGrip::eventFilter(QObject *watched, QEvent *event) {
    if (watched != surface) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed(*static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseMove:
        moved(*static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            pressAt.reset();
            heldAt.reset();
        }
        break;
    default:
        break;
    }
    return false;
}

void WindowMoveGrip::pressed(const QMouseEvent &event) {
    if (event.button() != Qt::LeftButton) {
        return;
    }
    heldAt.reset();
    pressAt.reset();
    if (area.contains(event.position().toPoint())) {
        // Kept in global coordinates, as those relative to the surface shift when the window
        // moves.
        pressAt = event.globalPosition().toPoint();
    }
}

void WindowMoveGrip::moved(const QMouseEvent &event) {
    // The release may never arrive here, so a move without the left button ends the drag too.
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        pressAt.reset();
        heldAt.reset();
        return;
    }
    QWidget *window = surface->window();
    const QPoint pointer = event.globalPosition().toPoint();
    if (heldAt) {
        window->move(pointer - *heldAt);
        return;
    }
    if (!pressAt || (pointer - *pressAt).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    const QPoint start = *pressAt;
    // Cleared before asking, so one press asks the window system only once.
    pressAt.reset();
    // The fallback below starts from where Qt believes the window; on X11,
    // MappedWindowPlace keeps that belief right under openbox.
    QWindow *handle = window->windowHandle();
    if (handle != nullptr && systemMove && systemMove(*handle)) {
        return;
    }
    // The window system does not move windows on request: the window
    // follows the pointer from where the drag began.
    heldAt = start - window->pos();
    // Pressed at (500, 300) with the window at (400, 250), heldAt is (100, 50); a pointer at (520,
    // 310) puts the window at (420, 260).
    window->move(pointer - *heldAt);
}
