#pragma once

#include <QColor>
#include <QWidget>

// An unfilled rounded rectangle with a one-pixel border along the edge of
// the widget. It does not react to the mouse.
class RoundedFrame final : public QWidget {
    Q_OBJECT
public:
    explicit RoundedFrame(const QColor &borderColour, QWidget *parent = nullptr);

    QColor borderColour() const { return colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour;
};
