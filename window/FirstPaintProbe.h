#pragma once

#include <QObject>

// For start-up measurements only: watches every widget of the application
// and, once the first paint has been handled, writes the wall-clock time in
// microseconds since the epoch and the peak memory so far to standard output,
// and ends the program.
class FirstPaintProbe final : public QObject {
    Q_OBJECT
public:
    // Needs the application object; the probe becomes its child.
    static void watchApplication();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstPaintProbe(QObject *parent) : QObject(parent) {}

    bool seen = false;
};
