/*
 * Polls from the event loop with zero-length timers, rearming until a visible modal window exists,
 * then acts once.
 */
#include "WhenModal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void whenModal(const std::function<void(QWidget *)> &action) {
    QTimer::singleShot(0, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            whenModal(action);
            return;
        }
        action(modal);
    });
}
