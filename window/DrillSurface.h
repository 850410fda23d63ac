#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

// The picture area that fills the drill window: draws the background art
// unscaled from its top-left corner, holds the keyboard focus and reports
// each typed character as its character code. Key combinations that type no
// character for the drill (Alt with a letter among them) are left to the
// rest of the window, so the buttons' access keys still work.
//
// It also shows where the keyboard is: while it has the focus itself, a
// focus mark around its answer row; while one of its picture buttons has
// it, a mark around that picture. A mark is drawn on the art outside what
// it surrounds, and moves nothing.
class DrillSurface final : public QWidget {
    Q_OBJECT
public:
    explicit DrillSurface(QWidget *parent = nullptr);

    void setBackground(const QPixmap &picture);
    // The area, in pixels, around which the surface's own focus mark is drawn.
    void setAnswerRow(const QRect &area);

    // The mark drawn around area, and how far it reaches outside it.
    static constexpr int focusMarkGap = 2;
    static constexpr int focusMarkWidth = 2;
    static QRect focusMarkAround(const QRect &area);

Q_SIGNALS:
    void characterTyped(int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The area the mark surrounds now, or an empty one.
    QRect markedArea() const;
    void focusMoved(QWidget *from, QWidget *to);

    QPixmap background;
    QRect answerRow;
};
