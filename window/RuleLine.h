#pragma once

#include <QColor>
#include <QWidget>

// A horizontal rule one pixel high, filled with one colour. It does not
// react to the mouse.
class RuleLine final : public QWidget {
    Q_OBJECT
public:
    explicit RuleLine(const QColor &lineColour, QWidget *parent = nullptr);

    QColor lineColour() const { return colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour;
};
