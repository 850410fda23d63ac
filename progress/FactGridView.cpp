#include "FactGridView.h"

#include "ProgressWords.h"

#include <QPainter>

FactGridView::FactGridView(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FactGridView::setGrid(const FactGrid &grid) {
    facts = grid;
    update();
}

int FactGridView::cellSize() const {
    return fontMetrics().height() + 8;
}

QRect FactGridView::cellRect(int a, int b) const {
    const int c = cellSize();
    return QRect(b * c, a * c, c - 1, c - 1);
}

QSize FactGridView::sizeHint() const {
    const int c = cellSize();
    return QSize((FactGrid::size + 1) * c, (FactGrid::size + 1) * c);
}

void FactGridView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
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
            painter.fillRect(cellRect(a, b), fluencyColour(facts.at(a, b)));
        }
    }
}
