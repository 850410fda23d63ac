#pragma once

#include "WordTable.h"

#include <QList>
#include <QPointF>
#include <QtCharts/QChartView>

// A chart of one figure per day that can be read without seeing it: with the focus,
// the arrow keys move from day to day, the day shown by a ring around its point, and a
// screen reader reads it as a table of one column under the chart's title, a row for
// each day with a figure, read as "4 December: 11" (a row of a day and a figure in two
// cells is read as two, the day left out when the row number stays).
class DayChartView : public QChartView, public WordTable {
    Q_OBJECT

public:
    // points are the chart's days (milliseconds since the epoch, noon local time) and
    // figures, as its line shows them; the view takes the chart.
    DayChartView(QChart *chart, const QList<QPointF> &points);

    // A day's figure in words: "4 December: 11".
    QString dayWords(int row) const;
    // Every day's figure in words, one after the other.
    QString allDaysWords() const;

    int tableRows() const override { return static_cast<int>(days.size()); }
    int tableColumns() const override { return 1; }
    QString cellWords(int row, int column) const override;
    QString columnHeaderWords(int column) const override;
    bool hasRowHeaders() const override { return false; }
    QString rowHeaderWords(int) const override { return QString(); }
    QRect cellArea(int row, int column) const override;
    int currentRow() const override { return current; }
    int currentColumn() const override { return 0; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    QString dayName(int row) const;
    QString figureName(int row) const;

    QList<QPointF> days;
    int current = 0;
};
