#pragma once

#include "FactGrid.h"

#include <QString>
#include <QWidget>

// Paints one fact grid: a header row and column of 1..12 and a coloured cell per fact.
// Sizes are in logical pixels and follow the font. With the focus, the arrow keys move a
// current cell, marked by a frame, which a screen reader reads (FactGridAccessible).
class FactGridView : public QWidget {
    Q_OBJECT

public:
    explicit FactGridView(QWidget *parent = nullptr);

    void setGrid(const FactGrid &grid);
    const FactGrid &grid() const { return facts; }
    // The cell of a and b (each 1..12) in widget coordinates.
    QRect cellRect(int a, int b) const;
    // A fact and how well it is known, in words: "7 times 8: Correct and quick".
    QString cellWords(int a, int b) const;

    // The current cell's a and b, each 1..12; (1, 1) until the arrow keys move it.
    int currentA() const { return current.first; }
    int currentB() const { return current.second; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int cellSize() const;
    // Tells a screen reader which cell is current.
    void announceCurrent();

    FactGrid facts;
    std::pair<int, int> current{1, 1};
};
