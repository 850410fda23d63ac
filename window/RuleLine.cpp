/*
 * Fills the whole widget with its colour, so the rule is as long and thick as the widget.
 */
#include "RuleLine.h"

#include <QPainter>

RuleLine::RuleLine(const QColor &lineColour, QWidget *parent)
    : QWidget(parent), colour(lineColour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void RuleLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), colour);
}
