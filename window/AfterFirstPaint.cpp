/*
 * Watches a widget through an event filter and, at its first Paint event, queues the work for the
 * event loop.
 */
#include "AfterFirstPaint.h"

#include <utility>

#include <QEvent>
#include <QTimer>
#include <QWidget>

void AfterFirstPaint::run(QWidget *widget, std::function<void()> work) {
    widget->installEventFilter(new AfterFirstPaint(widget, std::move(work)));
}

AfterFirstPaint::AfterFirstPaint(QWidget *widget, std::function<void()> work)
    : QObject(widget), work(std::move(work)) {}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The filter sees the event before the widget does, hence the queued call.
        QTimer::singleShot(0, this, [this] {
            work();
            deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}
