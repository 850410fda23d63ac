/*
 * Counts paint events as they pass and lets them through, so the watched widgets still draw.
 */
#include "PaintCounter.h"

#include <QEvent>
#include <QWidget>

bool PaintCounter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint &&
        (!window ||
         (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window))) {
        ++paints;
    }
    return QObject::eventFilter(watched, event);
}
