#pragma once

#include <QAccessibleWidget>

class DrillSurface;

// The drill surface for assistive tools. Its name and description are what
// the window tells it (see DrillNarrator); its children are the controls on
// it that mean something by themselves, and the drill's announcer: those
// with no role (outlines, rules, the problem's slot pictures, which the
// surface speaks for) are left out.
class DrillSurfaceAccessible final : public QAccessibleWidget {
public:
    explicit DrillSurfaceAccessible(DrillSurface *surface);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QAccessibleInterface *> shownChildren() const;
};
