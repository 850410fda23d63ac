/*
 * Describes an announcer to a screen reader by reading its current words on each call; nothing is
 * kept here, so role and name follow the words at once.
 */
#include "DrillAnnouncerAccessible.h"

#include "DrillAnnouncer.h"

DrillAnnouncerAccessible::DrillAnnouncerAccessible(DrillAnnouncer *announcer)
    : QAccessibleObject(announcer) {}

QAccessible::Role DrillAnnouncerAccessible::role() const {
    // Out of the tree until it has said something.
    return static_cast<const DrillAnnouncer *>(object())->words().isEmpty()
               ? QAccessible::NoRole
               : QAccessible::Notification;
}

QAccessible::State DrillAnnouncerAccessible::state() const {
    return {};
}

QString DrillAnnouncerAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? static_cast<const DrillAnnouncer *>(object())->words()
                                  : QString();
}

QAccessibleInterface *DrillAnnouncerAccessible::parent() const {
    // The announcer is not a widget, so its place in the tree comes from its QObject parent: the
    // drill surface, whose child list leads back down to it.
    return QAccessible::queryAccessibleInterface(object()->parent());
}

QAccessibleInterface *DrillAnnouncerAccessible::child(int) const {
    return nullptr;
}

int DrillAnnouncerAccessible::childCount() const {
    return 0;
}

int DrillAnnouncerAccessible::indexOfChild(const QAccessibleInterface *) const {
    return -1;
}
