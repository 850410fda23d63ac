#pragma once

#include "FactGrid.h"
#include "WordTable.h"

#include <QString>
#include <QWidget>

// Paints one fact grid: a header row and column of 1..12 and a coloured cell per fact.
// Sizes are in logical pixels and follow the font. With the focus, the arrow keys move a
// current cell, marked by a frame. A screen reader reads it as a table of 12 by 12 facts
// under the numbers 1 to 12 as row and column headers.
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

protected:
    // The colour of the cell of a and b: how well the fact is known.
    virtual QColor cellColour(int a, int b) const;

private:
    int cellSize() const;
    FactGrid facts;
    std::pair<int, int> current{1, 1};
};
