/*
 * Watches the native XCB events of the program's own top-level windows. A map event puts the
 * window into awaitingExposure and sends it its place; the first expose after that takes it out
 * and sends the place again. Later exposes pass by until the window is mapped anew, which keeps
 * the round trips to the X server few.
 */
#include "MappedWindowPlace.h"

#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace {

// Null without an application or on a platform other than X11; both callers then leave things as
// they are.
xcb_connection_t *x11Connection() {
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

bool isOurTopLevel(xcb_window_t window) {
    for (const QWindow *topLevel : QGuiApplication::topLevelWindows()) {
        // handle() is asked first because winId() would create a native window for a QWindow that
        // has none yet.
        if (topLevel->handle() != nullptr && topLevel->winId() == window) {
            return true;
        }
    }
    return false;
}

// Sends the window a synthetic ConfigureNotify with its place on the screen,
// as a window manager does after moving a window's frame.
void tellPlace(xcb_connection_t *connection, xcb_window_t window) {
    // XCB allocates replies with malloc, hence std::free. A failed request, as for a window
    // already destroyed, gives null.
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry) {
        return;
    }
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0),
            nullptr),
        &std::free);
    if (!place) {
        return;
    }
    // xcb_send_event takes a full 32-byte event.
    char bytes[32] = {};
    auto *event = reinterpret_cast<xcb_configure_notify_event_t *>(bytes);
    event->response_type = XCB_CONFIGURE_NOTIFY;
    event->event = window;
    event->window = window;
    event->above_sibling = XCB_NONE;
    // The translated point lies inside the window's border, while ConfigureNotify gives the
    // border's outer corner: 100 with a border of 2 becomes 98.
    event->x = static_cast<int16_t>(place->dst_x - geometry->border_width);
    event->y = static_cast<int16_t>(place->dst_y - geometry->border_width);
    event->width = geometry->width;
    event->height = geometry->height;
    event->border_width = geometry->border_width;
    event->override_redirect = 0;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, bytes);
    xcb_flush(connection);
}

} // namespace

void MappedWindowPlace::install() {
    // The initialiser runs once, whatever it returns, so a first call without X11 is not made good
    // by a later one.
    static const bool installed = [] {
        if (x11Connection() == nullptr) {
            return false;
        }
        // Outlives the application, which keeps a pointer to it.
        static MappedWindowPlace filter;
        QCoreApplication::instance()->installNativeEventFilter(&filter);
        return true;
    }();
    Q_UNUSED(installed);
}

bool MappedWindowPlace::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    xcb_window_t window = XCB_NONE;
    // The top bit only marks an event sent by another client: 0x93 and 0x13 are both a MapNotify.
    switch (event->response_type & ~0x80) {
    case XCB_MAP_NOTIFY:
        window = reinterpret_cast<const xcb_map_notify_event_t *>(event)->window;
        if (!isOurTopLevel(window)) {
            return false;
        }
        awaitingExposure.insert(window);
        break;
    case XCB_EXPOSE:
        window = reinterpret_cast<const xcb_expose_event_t *>(event)->window;
        if (!awaitingExposure.remove(window)) {
            return false;
        }
        break;
    default:
        return false;
    }
    if (xcb_connection_t *connection = x11Connection()) {
        tellPlace(connection, window);
    }
    return false; // Qt handles the event as ever
}
