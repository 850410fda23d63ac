/*
 * Answers the track-click hint itself and passes other hints to the base style, and draws a focus
 * outline on top of the scroll bar the base style has just painted.
 */
#include "PagingScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionComplex>

PagingScrollBarStyle::PagingScrollBarStyle(QObject *owner)
    : QProxyStyle(QApplication::style()->name()) {
    setParent(owner);
}

int PagingScrollBarStyle::styleHint(StyleHint hint, const QStyleOption *option,
                                    const QWidget *widget, QStyleHintReturn *returnData) const {
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void PagingScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex *option, QPainter *painter,
                                              const QWidget *widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !(option->state & State_HasFocus)) {
        return;
    }
    constexpr int width = 2;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), width));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the line it follows, so each side moves in by half the width, 2 / 2.0
    // = 1, to keep the whole stroke inside the bar's rectangle.
    painter->drawRect(
        QRectF(option->rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    painter->restore();
}
