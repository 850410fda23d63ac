#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TallyLabel;

// A scoreboard count for assistive tools: a label named with its box, its row
// and its count ("Add, Correct: 3"), whose value is the count, 0 when the
// label is blank.
class TallyAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TallyAccessible(TallyLabel *label);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const TallyLabel *label() const;
};
