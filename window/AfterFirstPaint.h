#pragma once

#include <functional>

#include <QObject>

class QWidget;

// Runs a piece of work once a widget has been painted for the first time,
// from the event loop right after that paint, so that the window is on
// screen before the work begins (the practice journal's file is opened so).
class AfterFirstPaint final : public QObject {
    Q_OBJECT
public:
    // The watcher becomes a child of widget and goes when the work has run.
    static void run(QWidget *widget, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstPaint(QWidget *widget, std::function<void()> work);

    std::function<void()> work;
};
