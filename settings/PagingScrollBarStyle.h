#pragma once

#include <QProxyStyle>

// The look of the application's style for the range dialog's scroll bars, with one rule
// of their own: a left click in a bar's track moves it by its large change, never to the
// place clicked, whatever the style or the desktop's "jump to the clicked place" setting
// says. A bar that has the keyboard focus shows it with an outline just inside its edge,
// in the palette's highlight colour, which the application's style may not draw.
class PagingScrollBarStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Based on a new instance of the application's style (of the desktop's style when the
    // application's has no name to make one by); owner deletes it.
    explicit PagingScrollBarStyle(QObject *owner);

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
};
