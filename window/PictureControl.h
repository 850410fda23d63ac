#pragma once

#include <QLabel>

class QPixmap;

// A windowless picture control: shows its picture unscaled and takes the
// picture's logical size, keeping its left and top. Cleared, it shows
// nothing and keeps its size. It reports mouse presses and releases with
// their button, and a click: a press and a release of the left button, both
// over the control. A control that stands for a button can be given the Tab
// focus (Qt::TabFocus, never by the mouse); then Space or Enter clicks it,
// and the drill surface draws its focus mark around it. A control that stands
// for a choice says whether it is the chosen one, for assistive tools; the
// picture shows it to everyone else.
class PictureControl final : public QLabel {
    Q_OBJECT
public:
    explicit PictureControl(QWidget *parent = nullptr);

    // A null pixmap leaves the control as it was.
    void setPicture(const QPixmap &picture);
    void clearPicture();
    bool hasPicture() const;

    // A left click from the program, as an assistive tool's press asks: the
    // same press, release and click as the mouse's. A hidden or disabled
    // control takes no click, as with the mouse.
    void click();

    // Whether this is the chosen one of a set of options; a change is told
    // to assistive tools.
    void setChecked(bool checked);
    bool isChecked() const { return chosen; }

Q_SIGNALS:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A double click is one click: its second press and release click nothing.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Space, Enter and keypad Enter, with no other modifier, click.
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool leftHeld = false;
    bool chosen = false;
};
