/*
 * Paints a multiplication-style table of facts coloured by how well each is known, and lets facts
 * be ticked when that is switched on. One current cell is shared by the keys, the mouse, the frame
 * and the announcements; ticks are kept in a set under the larger operand first, so both orders of
 * a fact are one entry. Key and mouse events move the current cell, and a click or Space then goes
 * through toggleCurrent, which changes the set and signals it. Setters only store and repaint.
 */
#include "FactGridView.h"

#include "DrillSpeech.h"
#include "ProgressWords.h"
#include "WordTableAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

FactGridView::FactGridView(QWidget *parent) : QWidget(parent) {
    WordTableAccessible::install();
    // Holds the widget at its size hint, which the cell geometry is based on.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
}

// Copies the grid; the current cell and the ticks stay as they are.
void FactGridView::setGrid(const FactGrid &grid) {
    facts = grid;
    update();
}

// The one measure that painting, size hint and hit testing share, so all three follow the font
// together.
int FactGridView::cellSize() const {
    return fontMetrics().height() + 8;
}

// a chooses the row and b the column, and 0 is the header line. With cells of 24 pixels,
// cellRect(7, 8) starts at x = 192, y = 168 and is 23 wide and high; the missing pixel is the gap
// between cells.
QRect FactGridView::cellRect(int a, int b) const {
    const int c = cellSize();
    return QRect(b * c, a * c, c - 1, c - 1);
}

QString FactGridView::factWords(int a, int b) const {
    //: A cell of a fact table as a screen reader reads it: the fact, then how well
    //: it is known ("7 times 8: Correct and quick").
    const QString words =
        tr("%1: %2").arg(DrillSpeech::expression(a, facts.op, b), fluencyName(facts.at(a, b)));
    if (!ticking) {
        return words;
    }
    // Cover is tested before the tick, so a fact that has both reads as covered, matching the grey
    // tick it is painted with.
    if (isCovered(a, b)) {
        //: A fact in a table the parent ticks, that a whole table picked covers.
        return tr("%1, picked with its table").arg(words);
    }
    //: A fact in a table the parent ticks: "7 times 8: Correct and quick, ticked".
    return tickedCells.contains(cellOf(a, b)) ? tr("%1, ticked").arg(words)
                                              : tr("%1, not ticked").arg(words);
}

void FactGridView::setTickable(bool on) {
    ticking = on;
    update();
}

// Each pair must have the larger operand first, as cellOf makes it: (7, 8) would not be found for
// either order. No signal is sent, so calling this from a handler of tickedChanged does not loop.
void FactGridView::setTicked(const std::set<Cell> &cells) {
    tickedCells = cells;
    update();
}

// The function is kept and asked again for each cell at every painting with ticks on, so what it
// refers to must live as long as the view, and it should be quick.
void FactGridView::setCovered(std::function<bool(int a, int b)> covered) {
    covers = std::move(covered);
    update();
}

void FactGridView::toggleCurrent() {
    if (!ticking || isCovered(current.first, current.second)) {
        return;
    }
    const Cell cell = cellOf(current.first, current.second);
    // erase returns how many it removed: 0 means the fact was not ticked, so it is ticked now. 7
    // by 8 and 8 by 7 both reach the entry (8, 7).
    if (!tickedCells.erase(cell)) {
        tickedCells.insert(cell);
    }
    update();
    // Sent after the set has changed, so a listener that calls ticked() gets the new state.
    Q_EMIT tickedChanged();
    WordTableAccessible::announceCurrent(this, *this);
}

QColor FactGridView::cellColour(int a, int b) const {
    return fluencyColour(facts.at(a, b));
}

QSize FactGridView::sizeHint() const {
    const int c = cellSize();
    // Twelve cells and one header line each way: 13 * 24 = 312 pixels for cells of 24.
    return QSize((FactGrid::size + 1) * c, (FactGrid::size + 1) * c);
}

void FactGridView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Faded while it cannot be used, as the dialog's other controls are.
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    const int c = cellSize();
    const QString sign = ProgressWords::sign(facts.op);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QRect(0, 0, c, c), Qt::AlignCenter, sign);
    for (int n = 1; n <= FactGrid::size; ++n) {
        painter.drawText(QRect(n * c, 0, c, c), Qt::AlignCenter, QString::number(n));
        painter.drawText(QRect(0, n * c, c, c), Qt::AlignCenter, QString::number(n));
    }
    for (int a = 1; a <= FactGrid::size; ++a) {
        for (int b = 1; b <= FactGrid::size; ++b) {
            painter.fillRect(cellRect(a, b), cellColour(a, b));
        }
    }
    // Drawn after all the fills, which would otherwise paint over the ticks.
    if (ticking) {
        // A tick in the game's navy; grey where a whole table picks the fact.
        for (int a = 1; a <= FactGrid::size; ++a) {
            for (int b = 1; b <= FactGrid::size; ++b) {
                const bool covered = isCovered(a, b);
                if (covered || tickedCells.contains(cellOf(a, b))) {
                    painter.setPen(covered ? QColor(110, 110, 110) : QColor(0, 0, 128));
                    painter.drawText(cellRect(a, b), Qt::AlignCenter, QStringLiteral("✓"));
                }
            }
        }
    }
    if (hasFocus()) {
        // The current cell framed in the game's navy, inside the cell.
        painter.setPen(QPen(QColor(0, 0, 128), 2));
        painter.setBrush(Qt::NoBrush);
        // The pen is two pixels wide and straddles the outline, so the rectangle is drawn one
        // pixel in to keep the frame within its cell.
        painter.drawRect(cellRect(currentA(), currentB()).adjusted(1, 1, -1, -1));
    }
}

// Works on copies of a and b and clamps them once at the end. Home and End move within the row
// only.
void FactGridView::keyPressEvent(QKeyEvent *event) {
    int a = current.first;
    int b = current.second;
    switch (event->key()) {
    case Qt::Key_Up:
        --a;
        break;
    case Qt::Key_Down:
        ++a;
        break;
    case Qt::Key_Left:
        --b;
        break;
    case Qt::Key_Right:
        ++b;
        break;
    case Qt::Key_Home:
        b = 1;
        break;
    case Qt::Key_End:
        b = FactGrid::size;
        break;
    case Qt::Key_Space:
        if (ticking) {
            toggleCurrent();
            return;
        }
        // Without ticking, Space means nothing here and is passed on, so a parent widget may use
        // it.
        QWidget::keyPressEvent(event);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Moves stop at the edge instead of wrapping: Right from b = 12 gives 13, which is brought
    // back to 12.
    current = {std::clamp(a, 1, FactGrid::size), std::clamp(b, 1, FactGrid::size)};
    update();
    WordTableAccessible::announceCurrent(this, *this);
}

void FactGridView::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    update();
    WordTableAccessible::announceCurrentOnFocus(this, *this);
}

void FactGridView::mousePressEvent(QMouseEvent *event) {
    const int c = cellSize();
    const QPoint at = event->position().toPoint();
    // Whole cells from the top left: with cells of 24, a click at x = 200, y = 170 gives a = 7, b
    // = 8. A result of 0 is a header, which the test below turns away.
    const int a = at.y() / c;
    const int b = at.x() / c;
    if (!ticking || event->button() != Qt::LeftButton || a < 1 || b < 1 || a > FactGrid::size ||
        b > FactGrid::size) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // Set before the toggle, which acts on the current cell and takes no arguments.
    current = {a, b};
    toggleCurrent();
}

void FactGridView::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    // Repaints so that the frame goes with the focus.
    update();
}
