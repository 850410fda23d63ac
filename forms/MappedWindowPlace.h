#pragma once

#include <QAbstractNativeEventFilter>
#include <QSet>

// Tells Qt where the window manager put each of the program's top-level
// windows on X11, once the window is mapped.
//
// Qt learns a top-level window's place from the ConfigureNotify events it
// gets: a real one, on which Qt asks the X server where the window stands,
// or a synthetic one from the window manager, whose place Qt takes as it is.
// Openbox 3.6 reparents a frameless tool window into its frame and moves the
// window inside the frame before it moves the frame into place; when Qt's
// question comes in between, the answer is (0, 0). Openbox sends no
// synthetic event afterwards, as the window asked for the place it got, so
// Qt goes on believing (0, 0): its accessible extents, what a drag starts
// from, where the window's dialogs centre on it. Once the window is mapped
// and again at its first exposure, the filter asks the X server where the
// window stands and sends the window the synthetic ConfigureNotify that the
// window manager left out; Qt takes the place from it, and nothing moves.
//
// Does nothing on other platforms.
class MappedWindowPlace final : public QAbstractNativeEventFilter {
public:
    // Installs the filter on the application, once however often it is called.
    static void install();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    MappedWindowPlace() = default;

    // The windows mapped and not yet exposed since.
    QSet<quint32> awaitingExposure;
};
