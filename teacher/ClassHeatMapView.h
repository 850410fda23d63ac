#pragma once

#include "ClassFigures.h"
#include "FactGridView.h"

#include <QColor>

// One operation's fact grid of a class: each fact coloured by how many of the class's
// children are fluent in it, in five steps from none (grey) to nearly all (deep teal),
// read by a screen reader as "7 times 8: 12 of 25 children fluent". The grid's keys,
// sizes and table for screen readers are FactGridView's.
class ClassHeatMapView : public FactGridView {
    Q_OBJECT

public:
    static constexpr int steps = 5; // none, then each quarter of the class

    explicit ClassHeatMapView(const ClassFigures::FactMap &map, QWidget *parent = nullptr);

    void setMap(const ClassFigures::FactMap &map);
    const ClassFigures::FactMap &map() const { return counts; }

    QString factWords(int a, int b) const override;

    // The step of a count of children fluent out of a class's children: 0 for none, else
    // 1 to 4 by the quarter of the class it reaches into.
    static int stepOf(int fluent, int children);
    static QColor stepColour(int step);
    // A legend of the steps, with the counts of children each stands for in a class of
    // that many; a step that stands for no count is left out.
    static QWidget *legend(int children, QWidget *parent);

protected:
    QColor cellColour(int a, int b) const override;

private:
    ClassFigures::FactMap counts;
};
