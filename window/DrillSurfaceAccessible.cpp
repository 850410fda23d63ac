/*
 * Shows assistive tools the drill surface as a container of just those child widgets that have a
 * role. Counting, fetching by index and finding an index each build the same filtered list afresh,
 * so they agree as long as the children and their roles stay the same.
 */
#include "DrillSurfaceAccessible.h"

#include "DrillSurface.h"

DrillSurfaceAccessible::DrillSurfaceAccessible(DrillSurface *surface)
    : QAccessibleWidget(surface, QAccessible::Client) {}

QList<QAccessibleInterface *> DrillSurfaceAccessible::shownChildren() const {
    QList<QAccessibleInterface *> shown;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow()) {
            continue;
        }
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child);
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
    // An index outside the filtered list gives null.
    return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
}

int DrillSurfaceAccessible::indexOfChild(const QAccessibleInterface *child) const {
    // A child that the filter leaves out gives -1.
    return static_cast<int>(shownChildren().indexOf(child));
}
