#include "ProgressCharts.h"

#include "DayChartView.h"
#include "FactGridView.h"
#include "Fluency.h"
#include "ProgressWords.h"

#include <QColor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QStringList>
#include <QValueAxis>
#include <QtCharts/QChart>

#include <algorithm>

namespace {

const QColor teal(112, 191, 208);
const QColor navy(0, 0, 128);

// Where each day's figures stand on a chart's time axis: noon, local time.
std::vector<qreal> dayPlaces(const std::vector<ProgressSummary::DayFigures> &days) {
    std::vector<qreal> places;
    places.reserve(days.size());
    for (const auto &day : days) {
        places.push_back(static_cast<qreal>(QDateTime(day.day, QTime(12, 0)).toMSecsSinceEpoch()));
    }
    return places;
}

} // namespace

std::vector<DayChartView *>
ProgressCharts::ofDays(const std::vector<ProgressSummary::DayFigures> &days) {
    using Day = ProgressSummary::DayFigures;
    const std::vector<qreal> places = dayPlaces(days);
    // A braced list is made in its order, left to right.
    return {
        dayChart(tr("Problems done"), days, places,
                 [](const Day &d) -> std::optional<double> { return d.problemsDone; }),
        dayChart(
            tr("Right answers (%)"), days, places, [](const Day &d) { return d.accuracy(); }, true),
        dayChart(tr("Median answer time (s)"), days, places,
                 [](const Day &d) -> std::optional<double> {
                     if (!d.medianCorrectMs) {
                         return std::nullopt;
                     }
                     return static_cast<double>(*d.medianCorrectMs) / 1000.0;
                 })};
}

FactGridView *ProgressCharts::ofFacts(const FactGrid &grid, QWidget *parent) {
    auto *view = new FactGridView(parent);
    view->setGrid(grid);
    QStringList counts;
    for (const Fluency fluency : fluencies) {
        int facts = 0;
        for (int a = 1; a <= FactGrid::size; ++a) {
            for (int b = a; b <= FactGrid::size; ++b) {
                facts += grid.at(a, b) == fluency ? 1 : 0;
            }
        }
        counts << QStringLiteral("%1: %2").arg(fluencyName(fluency)).arg(facts);
    }
    view->setAccessibleName(tr("%1 facts").arg(ProgressWords::operationName(grid.op)));
    view->setAccessibleDescription(counts.join(QStringLiteral(", ")));
    return view;
}

DayChartView *ProgressCharts::dayChart(const QString &title,
                                       const std::vector<ProgressSummary::DayFigures> &days,
                                       const std::vector<qreal> &places, const DayFigure &value,
                                       bool percent) {
    auto *chart = new QChart;
    // The axes' numbers and days in the language shown.
    chart->setLocale(ProgressWords::locale());
    chart->setLocalizeNumbers(true);
    chart->setTitle(title);
    chart->setTitleBrush(navy);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto *line = new QLineSeries;
    line->setColor(teal.darker(130));
    line->setPointsVisible(true);
    line->setMarkerSize(4); // a day on its own is a point, and must be seen
    double top = 1.0;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(days.size()));
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (const auto v = value(days[i])) {
            points.append({places[i], *v});
            top = std::max(top, *v);
        }
    }
    // All at once: a point appended alone is announced and laid out alone.
    line->replace(points);
    chart->addSeries(line);
    auto *axisX = new QDateTimeAxis;
    //: The days under a chart, as QDate::toString reads the pattern: "4 Dec". MMM is
    //: the short month name in the language shown.
    axisX->setFormat(tr("d MMM"));
    axisX->setTickCount(std::clamp(static_cast<int>(days.size()), 2, 4));
    // A span over the turn of a year carries the years, on fewer ticks to make room.
    if (!days.empty() && days.front().day.year() != days.back().day.year()) {
        axisX->setFormat(axisX->format() + QStringLiteral(" yyyy"));
        axisX->setTickCount(std::min(axisX->tickCount(), 3));
    }
    if (!days.empty()) {
        // A single day stands in the middle, between the days either side.
        const bool oneDay = days.front().day == days.back().day;
        axisX->setRange(QDateTime(days.front().day.addDays(oneDay ? -1 : 0), QTime(0, 0)),
                        QDateTime(days.back().day.addDays(oneDay ? 1 : 0), QTime(23, 59)));
        if (oneDay) {
            axisX->setTickCount(3);
        }
    }
    auto *axisY = new QValueAxis;
    if (percent) {
        axisY->setRange(0, 100);
    } else {
        axisY->setRange(0, top * 1.1);
        axisY->applyNiceNumbers();
    }
    // With the numbers localized, the format must give its precision: printf's %g is %.6g.
    axisY->setLabelFormat(QStringLiteral("%.6g"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    line->attachAxis(axisX);
    line->attachAxis(axisY);
    auto *view = new DayChartView(chart, points);
    view->setMinimumSize(260, 200);
    view->setAccessibleName(tr("%1 chart").arg(title));
    view->setAccessibleDescription(view->allDaysWords());
    return view;
}
