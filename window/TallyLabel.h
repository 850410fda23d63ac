#pragma once

#include <QLabel>

// One count of the scoreboard: a label that shows a whole number, or nothing
// while the count is 0. Assistive tools read it as a value (see
// TallyAccessible), named with its box and row.
class TallyLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The number shown; 0 when blank.
    int count() const;
    // Tells assistive tools that the count may have changed, once the text is set.
    void countShown();
};
