/*
 * Takes items from the front until none remain.
 */
#include "ClearLayout.h"

#include <QLayout>
#include <QWidget>

void clearLayout(QLayout *layout) {
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Deleting the item would not delete its widget.
        delete item->widget();
        delete item;
    }
}
