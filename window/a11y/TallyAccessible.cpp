/*
 * Presents a scoreboard label both as static text and as a numeric value. The name, the value text
 * and the value interface all read the label's count at the time of the call, so they cannot
 * disagree.
 */
#include "TallyAccessible.h"

#include "TallyLabel.h"

#include <cstdint>
#include <limits>

#include <QCoreApplication>

TallyAccessible::TallyAccessible(TallyLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

const TallyLabel *TallyAccessible::label() const {
    return static_cast<const TallyLabel *>(widget());
}

QString TallyAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return QString::number(label()->count());
    }
    if (t == QAccessible::Name) {
        // The base class supplies the label's own name: "Add, Correct" with a count of 3 becomes
        // "Add, Correct: 3".
        return QCoreApplication::translate("TallyAccessible", "%1: %2")
            .arg(QAccessibleWidget::text(t))
            .arg(label()->count());
    }
    return QAccessibleWidget::text(t);
}

void *TallyAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The cast to the second base must come before the pointer turns into void*, as that base
        // lies at a different address within the object.
        return static_cast<QAccessibleValueInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant TallyAccessible::currentValue() const {
    return label()->count();
}

void TallyAccessible::setCurrentValue(const QVariant &) {
    // Only the drill counts.
}

QVariant TallyAccessible::maximumValue() const {
    // The engine's counters are 16-bit.
    return static_cast<int>(std::numeric_limits<std::int16_t>::max());
}

QVariant TallyAccessible::minimumValue() const {
    return 0;
}

QVariant TallyAccessible::minimumStepSize() const {
    return 1;
}
