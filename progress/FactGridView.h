#pragma once

#include "FactGrid.h"

#include <QWidget>

// Paints one fact grid: a header row and column of 1..12 and a coloured cell per fact.
// Sizes are in logical pixels and follow the font.
class FactGridView : public QWidget {
    Q_OBJECT

public:
    explicit FactGridView(QWidget *parent = nullptr);

    void setGrid(const FactGrid &grid);
    const FactGrid &grid() const { return facts; }
    // The cell of a and b (each 1..12) in widget coordinates.
    QRect cellRect(int a, int b) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int cellSize() const;

    FactGrid facts;
};
