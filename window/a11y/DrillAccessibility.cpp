#include "DrillAccessibility.h"

#include "DrillAnnouncer.h"
#include "DrillAnnouncerAccessible.h"
#include "DrillSurface.h"
#include "DrillSurfaceAccessible.h"
#include "PictureControl.h"
#include "PictureControlAccessible.h"
#include "RoundedFrame.h"
#include "RuleLine.h"
#include "TallyAccessible.h"
#include "TallyLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QString>

namespace DrillAccessibility {

QAccessibleInterface *factory(const QString &className, QObject *object) {
    // The class name walks up the object's classes; only the exact one is ours.
    if (className == QLatin1String(object->metaObject()->className())) {
        if (auto *announcer = qobject_cast<DrillAnnouncer *>(object)) {
            return new DrillAnnouncerAccessible(announcer);
        }
        if (auto *surface = qobject_cast<DrillSurface *>(object)) {
            return new DrillSurfaceAccessible(surface);
        }
        if (auto *picture = qobject_cast<PictureControl *>(object)) {
            return new PictureControlAccessible(picture);
        }
        if (auto *tally = qobject_cast<TallyLabel *>(object)) {
            return new TallyAccessible(tally);
        }
        // Outlines and rules only draw; with no role, the surface leaves them out.
        if (qobject_cast<RoundedFrame *>(object) || qobject_cast<RuleLine *>(object)) {
            return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::NoRole);
        }
        // The clock's sunken box groups the clock; Qt's own role for a frame
        // would make it a window frame to screen readers.
        if (className == QLatin1String("QFrame") &&
            qobject_cast<DrillSurface *>(object->parent())) {
            return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
        }
        // The drill window is a window, though it is a plain widget.
        if (className == QLatin1String("frmAbacuro")) {
            return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
        }
    }
    return nullptr;
}

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace DrillAccessibility
