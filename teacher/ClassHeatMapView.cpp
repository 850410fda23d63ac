#include "ClassHeatMapView.h"

#include "DrillSpeech.h"
#include "Fluency.h"
#include "ProgressWords.h"

#include <QHBoxLayout>
#include <QLabel>

ClassHeatMapView::ClassHeatMapView(const ClassFigures::FactMap &map, QWidget *parent)
    : FactGridView(parent) {
    setMap(map);
}

void ClassHeatMapView::setMap(const ClassFigures::FactMap &map) {
    counts = map;
    FactGrid grid;
    grid.op = map.op;
    setGrid(grid); // repaints
    setAccessibleName(tr("%1 facts of the class").arg(ProgressWords::operationName(map.op)));
}

int ClassHeatMapView::stepOf(int fluent, int children) {
    if (fluent <= 0 || children <= 0) {
        return 0;
    }
    // The quarter reached into, rounded up: in a class of 25, 1 to 6 children is the first.
    return std::min(steps - 1, ((steps - 1) * fluent + children - 1) / children);
}

QColor ClassHeatMapView::stepColour(int step) {
    // From the grid's grey for a fact nobody is fluent in to a deep teal.
    const QColor none = fluencyColour(Fluency::NotMet);
    const QColor all(30, 110, 130);
    const double t = static_cast<double>(step) / (steps - 1);
    return QColor::fromRgbF(static_cast<float>(none.redF() + t * (all.redF() - none.redF())),
                            static_cast<float>(none.greenF() + t * (all.greenF() - none.greenF())),
                            static_cast<float>(none.blueF() + t * (all.blueF() - none.blueF())));
}

QColor ClassHeatMapView::cellColour(int a, int b) const {
    return stepColour(stepOf(counts.at(a, b), counts.children));
}

QString ClassHeatMapView::factWords(int a, int b) const {
    //: A cell of the class's fact table as a screen reader reads it: the fact, then how
    //: many of the class's children are fluent in it ("7 times 8: 12 of 25 children fluent").
    return tr("%1: %2 of %n children fluent", nullptr, counts.children)
        .arg(DrillSpeech::expression(a, counts.op, b))
        .arg(counts.at(a, b));
}

QWidget *ClassHeatMapView::legend(int children, QWidget *parent) {
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    //: Before the colours of the class's fact tables, each followed by its counts.
    auto *heading = new QLabel(tr("Children fluent:"), box);
    row->addWidget(heading);
    QStringList words;
    for (int step = 0; step < steps; ++step) {
        // The counts of this step: the lowest and the highest with it.
        int low = -1;
        int high = -1;
        for (int fluent = 0; fluent <= children; ++fluent) {
            if (stepOf(fluent, children) == step) {
                low = low < 0 ? fluent : low;
                high = fluent;
            }
        }
        if (low < 0) {
            continue;
        }
        auto *swatch = new QLabel(box);
        const int side = swatch->fontMetrics().height();
        swatch->setFixedSize(side, side);
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;")
                                  .arg(stepColour(step).name()));
        const QString counts =
            low == high ? QString::number(low) : QStringLiteral("%1–%2").arg(low).arg(high);
        auto *label = new QLabel(counts, box);
        row->addSpacing(side / 2);
        row->addWidget(swatch);
        row->addWidget(label);
        words << counts;
    }
    row->addStretch(1);
    box->setAccessibleName(heading->text() + QLatin1Char(' ') + words.join(QStringLiteral(", ")));
    return box;
}
