#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPoint>
#include <QRect>

class QMouseEvent;
class QWidget;
class QWindow;

// Lets the user move a borderless window by dragging a part of one of its
// widgets with the left button. Once the pointer has moved beyond the
// platform's drag distance from the press, the window system is asked to
// move the window (QWindow::startSystemMove, which works on X11 and
// Wayland); where it cannot, the window follows the pointer until the
// release. The grip only watches: every event still reaches the widget as
// before, so a click that does not move does what it did.
class WindowMoveGrip final : public QObject {
    Q_OBJECT
public:
    // How the window system is asked to move a window; true when it took it.
    using SystemMove = std::function<bool(QWindow &)>;

    // Watches `surface`; `area` is in the surface's logical pixels. The grip
    // is a child of the surface.
    WindowMoveGrip(QWidget *surface, const QRect &area);

    // Replaces the request to the window system (tests observe it so).
    void setSystemMove(SystemMove move);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pressed(const QMouseEvent &event);
    void moved(const QMouseEvent &event);

    QWidget *surface;
    QRect area;
    SystemMove systemMove;
    // Where the left button went down on the area, in global pixels, until
    // the drag begins or the button comes up.
    std::optional<QPoint> pressAt;
    // While the grip moves the window itself: the pointer's place relative
    // to the window's top-left corner.
    std::optional<QPoint> heldAt;
};
