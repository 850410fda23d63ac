#pragma once

#include <QPixmap>
#include <QWidget>

// The picture area that fills the drill window: draws the background art
// unscaled from its top-left corner, holds the keyboard focus and reports
// each typed character as its character code. Key combinations that type no
// character for the drill (Alt with a letter among them) are left to the
// rest of the window, so the buttons' access keys still work.
class DrillSurface final : public QWidget {
    Q_OBJECT
public:
    explicit DrillSurface(QWidget *parent = nullptr);

    void setBackground(const QPixmap &picture);

Q_SIGNALS:
    void characterTyped(int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap background;
};
