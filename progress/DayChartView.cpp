/*
 * Lets a chart of daily figures be walked with the keys and read out in words. The list of points
 * and the current row are the shared state: the wording methods turn a row into text, the key
 * handler moves the row, repaints and announces it, and drawForeground rings its point while the
 * view has the focus. A row number is an index into the points, in the order they were given.
 */
#include "DayChartView.h"

#include "ProgressWords.h"
#include "WordTableAccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QtCharts/QChart>

#include <algorithm>

DayChartView::DayChartView(QChart *chart, const QList<QPointF> &points)
    : QChartView(chart), days(points) {
    WordTableAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setRenderHint(QPainter::Antialiasing);
}

QString DayChartView::dayName(int row) const {
    // x holds milliseconds in a double, as the chart needs it; the cast gives the whole number
    // QDateTime takes, and the date comes out in local time.
    const QDate day = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(days[row].x())).date();
    return ProgressWords::locale().toString(
        day,
        //: A day a screen reader reads out, as QDate::toString reads the
        //: pattern: "4 December".
        QCoreApplication::translate("ProgressWindow", "d MMMM"));
}

QString DayChartView::figureName(int row) const {
    // At most four significant digits, with the locale's decimal sign: 11.0 reads "11" and 12.3456
    // reads "12.35" where a point is used.
    return ProgressWords::locale().toString(days[row].y(), 'g', 4);
}

QString DayChartView::dayWords(int row) const {
    return QStringLiteral("%1: %2").arg(dayName(row), figureName(row));
}

QString DayChartView::allDaysWords() const {
    QStringList words;
    for (int row = 0; row < tableRows(); ++row) {
        words << dayWords(row);
    }
    return words.join(QStringLiteral("; "));
}

// The column is ignored because the table has only one; day and figure share its cell.
QString DayChartView::cellWords(int row, int) const {
    return dayWords(row);
}

QString DayChartView::columnHeaderWords(int) const {
    return chart()->title();
}

QRect DayChartView::cellArea(int row, int column) const {
    if (row < 0 || column < 0 || days.isEmpty() || chart()->series().isEmpty()) {
        return QRect();
    }
    // The point goes from the chart to the viewport, and the last step shifts it to the view's own
    // coordinates. A point at (100, 50) in the viewport gives a 16 by 16 square whose corner is
    // (92, 42) before that shift.
    const QPoint centre =
        mapFromScene(chart()->mapToPosition(days[row], chart()->series().front()));
    return QRect(centre - QPoint(8, 8), QSize(16, 16)).translated(viewport()->pos());
}

void DayChartView::keyPressEvent(QKeyEvent *event) {
    int row = current;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = tableRows() - 1;
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    // Must come before the clamp: with no days its upper bound would be -1, below the lower one,
    // which std::clamp does not allow.
    if (days.isEmpty()) {
        return;
    }
    // Stepping past an end stays there: with five days, Right on row 4 gives 5, which becomes 4
    // again.
    current = std::clamp(row, 0, tableRows() - 1);
    // The scene is painted on the viewport, so that is the widget to repaint for the ring to move.
    viewport()->update();
    WordTableAccessible::announceCurrent(this, *this);
}

void DayChartView::focusInEvent(QFocusEvent *event) {
    QChartView::focusInEvent(event);
    viewport()->update();
    WordTableAccessible::announceCurrentOnFocus(this, *this);
}

void DayChartView::focusOutEvent(QFocusEvent *event) {
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void DayChartView::drawForeground(QPainter *painter, const QRectF &rect) {
    QChartView::drawForeground(painter, rect);
    // The series is needed to turn a day into a position, and the ring belongs to the focus, so it
    // goes when the focus does.
    if (!hasFocus() || days.isEmpty() || chart()->series().isEmpty()) {
        return;
    }
    // The current day's point ringed in the game's navy.
    const QPointF centre = chart()->mapToPosition(days[current], chart()->series().front());
    // The painter is shared with the rest of the view's drawing, so its pen and brush are put back
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0, 0, 128), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, 7.0, 7.0);
    painter->restore();
}
