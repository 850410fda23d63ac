#include "DrillAnnouncer.h"

#include <QAccessible>

DrillAnnouncer::DrillAnnouncer(QObject *parent) : QObject(parent) {}

void DrillAnnouncer::announce(const QString &words) {
    latest = words;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // Shown again, as a new notice: what screen readers speak.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
