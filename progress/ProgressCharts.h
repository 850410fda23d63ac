#pragma once

#include "FactGrid.h"
#include "ProgressSummary.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class DayChartView;
class FactGridView;
class QWidget;

// What the progress window draws rather than writes, each named for screen readers as it
// is made: a chart by its title, with its days and figures in words as its description,
// and a fact grid by its operation, with how many facts are known how well (a + b and
// b + a are one fact). Its texts are the window's in the translations.
class ProgressCharts {
    Q_DECLARE_TR_FUNCTIONS(ProgressWindow)

public:
    // The charts of the days practised (oldest first, as the summary gives them): problems
    // done, right answers and the median answer time, in that order; the caller takes them.
    static std::vector<DayChartView *> ofDays(const std::vector<ProgressSummary::DayFigures> &days);

    // The view of one operation's fact grid, in parent.
    static FactGridView *ofFacts(const FactGrid &grid, QWidget *parent);

private:
    using DayFigure = std::function<std::optional<double>(const ProgressSummary::DayFigures &)>;

    // A chart of one figure per day practised, in the game's colours; places are where
    // each day stands on its time axis.
    static DayChartView *dayChart(const QString &title,
                                  const std::vector<ProgressSummary::DayFigures> &days,
                                  const std::vector<qreal> &places, const DayFigure &value,
                                  bool percent = false);
};
