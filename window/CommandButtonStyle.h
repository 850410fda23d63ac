#pragma once

#include <QProxyStyle>

// The look of the drill window's command buttons, push buttons and the tool
// button alike: a flat face in the colour of the art's title band, black
// text, and a 2-pixel edge of the face's colour that is raised (lit along the
// top and left) and sinks in (lit along the bottom and right) while the button
// is held. A disabled push button's text is a dark shade of the face. The
// button with the keyboard focus has a navy ring inside its edge. Everything
// else (the icon, the text's mnemonic) is drawn by a style of the
// application's kind. Set it on the buttons with QWidget::setStyle; it has
// to outlive them.
class CommandButtonStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit CommandButtonStyle(QObject *parent = nullptr);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};
