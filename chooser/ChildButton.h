#pragma once

#include "Child.h"

#include <QColor>
#include <QPixmap>
#include <QPushButton>

// The navy of the drill window's headings: the chooser's question and the buttons' digits.
inline const QColor chooserNavy(0, 0, 128);

// One child's big button in the chooser: the key that chooses it (its digit,
// for the first nine), the child's picture unscaled and the name, wrapped
// where it must and set smaller when it would not fit otherwise. Screen
// readers read the child's name.
class ChildButton final : public QPushButton {
    Q_OBJECT
public:
    // `digit` is 1 to 9, or 0 for a child that no digit chooses.
    ChildButton(const Child &child, int digit, const QPixmap &picture, QWidget *parent);

    const Child &child() const { return who; }

    // Where the name is written, in the button's logical pixels.
    QRect nameArea() const;
    // How the name is written in nameArea(): the largest font from the design's size
    // down with which it fits, broken between words, or else anywhere.
    struct NameLayout {
        QFont font;
        int flags = 0;
    };
    NameLayout nameLayout() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Child who;
    int digit = 0;
    QPixmap picture;
};
