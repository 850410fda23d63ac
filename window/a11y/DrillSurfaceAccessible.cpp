/*
 * Offers assistive tools only those children of the surface that have a role. The list is built
 * afresh on each call and count, child and index all come from it, so they agree, and an announcer
 * joins once it has words.
 */
#include "DrillSurfaceAccessible.h"

#include "DrillSurface.h"

DrillSurfaceAccessible::DrillSurfaceAccessible(DrillSurface *surface)
    : QAccessibleWidget(surface, QAccessible::Client) {}

QList<QAccessibleInterface *> DrillSurfaceAccessible::shownChildren() const {
    QList<QAccessibleInterface *> shown;
    for (QObject *child : widget()->children()) {
        // Child windows (dialogs) are windows of their own; plain objects have
        // no interface, but for the drill's announcer.
        if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow()) {
            continue;
        }
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child);
        // Visibility is not tested: a hidden control with a role still counts.
        if (face && face->role() != QAccessible::NoRole) {
            shown << face;
        }
    }
    return shown;
}

int DrillSurfaceAccessible::childCount() const {
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface *DrillSurfaceAccessible::child(int index) const {
    const QList<QAccessibleInterface *> shown = shownChildren();
    return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
}

int DrillSurfaceAccessible::indexOfChild(const QAccessibleInterface *child) const {
    // A child that was left out gives -1, as indexOf finds nothing.
    return static_cast<int>(shownChildren().indexOf(child));
}
