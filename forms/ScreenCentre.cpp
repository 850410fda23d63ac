/*
 * Centres a window by moving a copy of its frame's rectangle first.
 */
#include "ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void centreOnScreen(QWidget *window) {
    const QWindow *handle = window->windowHandle();
    const QScreen *screen = handle != nullptr ? handle->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // For a top-level window move() places the frame's corner, not that of the contents.
    window->move(frame.topLeft());
}
