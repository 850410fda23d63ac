#pragma once

#include <QObject>

class QWidget;

// Counts paint events as an event filter: installed on one widget, that widget's paints;
// given a window and installed on the application, the paints of that window and of
// everything in it, wherever the repaint of a change lands (an opaque child may cover all
// that changed).
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(const QWidget *window = nullptr) : window(window) {}
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QWidget *window;
};
