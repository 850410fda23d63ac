#pragma once

#include "FactGrid.h"
#include "WordTable.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <set>
#include <utility>

// Paints one fact grid: a header row and column of 1..12 and a coloured cell per fact.
// Sizes are in logical pixels and follow the font. With the focus, the arrow keys move a
// current cell, marked by a frame. A screen reader reads it as a table of 12 by 12 facts
// under the numbers 1 to 12 as row and column headers.
//
// Made tickable, it is also where a parent picks facts: a click or Space ticks or
// unticks the fact of a cell (a + b and b + a together). Facts that a whole table
// picked elsewhere covers show a grey tick and are not changed by a click.
class FactGridView : public QWidget, public WordTable {
    Q_OBJECT

public:
    explicit FactGridView(QWidget *parent = nullptr);

    void setGrid(const FactGrid &grid);
    const FactGrid &grid() const { return facts; }
    // The cell of a and b (each 1..12) in widget coordinates.
    QRect cellRect(int a, int b) const;
    // A fact and how well it is known, in words: "7 times 8: Correct and quick".
    virtual QString factWords(int a, int b) const;

    // The current cell's a and b, each 1..12; (1, 1) until the arrow keys move it.
    int currentA() const { return current.first; }
    int currentB() const { return current.second; }

    // A fact of the grid as (larger, smaller) operand, each 1..12.
    using Cell = std::pair<int, int>;
    static Cell cellOf(int a, int b) { return a >= b ? Cell{a, b} : Cell{b, a}; }
    void setTickable(bool on);
    bool tickable() const { return ticking; }
    void setTicked(const std::set<Cell> &cells);
    const std::set<Cell> &ticked() const { return tickedCells; }
    // Which facts are picked already by a whole table; none until set.
    void setCovered(std::function<bool(int a, int b)> covered);

    int tableRows() const override { return FactGrid::size; }
    int tableColumns() const override { return FactGrid::size; }
    QString cellWords(int row, int column) const override { return factWords(row + 1, column + 1); }
    QString columnHeaderWords(int column) const override { return QString::number(column + 1); }
    bool hasRowHeaders() const override { return true; }
    QString rowHeaderWords(int row) const override { return QString::number(row + 1); }
    // A header stands in the grid's row 0 or column 0, before the cells.
    QRect cellArea(int row, int column) const override { return cellRect(row + 1, column + 1); }
    int currentRow() const override { return current.first - 1; }
    int currentColumn() const override { return current.second - 1; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

Q_SIGNALS:
    void tickedChanged();

protected:
    // The colour of the cell of a and b: how well the fact is known.
    virtual QColor cellColour(int a, int b) const;

private:
    int cellSize() const;
    bool isCovered(int a, int b) const { return covers && covers(a, b); }
    // Ticks or unticks the current fact, unless a table covers it.
    void toggleCurrent();
    bool ticking = false;
    std::set<Cell> tickedCells;
    std::function<bool(int, int)> covers;
    FactGrid facts;
    std::pair<int, int> current{1, 1};
};
