#include "CentredMessageBox.h"

#include "ScreenCentre.h"

#include <QShowEvent>

void CentredMessageBox::showEvent(QShowEvent *event) {
    // The box takes its size here; the window system shows it afterwards,
    // where it was put last.
    QMessageBox::showEvent(event);
    if (!event->spontaneous()) {
        centreOnScreen(this);
    }
}
