/*
 * Reads the count back from the label's text, blank giving 0.
 */
#include "TallyLabel.h"

#include <QAccessible>

int TallyLabel::count() const {
    return text().trimmed().toInt();
}

void TallyLabel::countShown() {
    QAccessibleValueChangeEvent event(this, count());
    QAccessible::updateAccessibility(&event);
}
