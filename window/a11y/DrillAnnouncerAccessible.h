#pragma once

#include <QAccessibleObject>

class DrillAnnouncer;

// The drill's announcements for assistive tools: a notification named with
// the latest words, a child of the drill surface with no place of its own;
// no role until it has words.
class DrillAnnouncerAccessible final : public QAccessibleObject {
public:
    explicit DrillAnnouncerAccessible(DrillAnnouncer *announcer);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};
