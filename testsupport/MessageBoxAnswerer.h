#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

// Answers the real message boxes a test opens: while it lives, each QMessageBox that becomes
// the active modal widget is recorded and answered with the next button of the list (with
// its default button once the list is used up).
//
// A box that a click opens and waits on is answered before the click returns, so seen()
// right after the action tells whether one came; waitForBoxes() waits for boxes that open
// later (after a timer or an animated click).
class MessageBoxAnswerer : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QWidget *parent = nullptr;
        bool parentVisible = false; // whether the parent was on screen while the box was
    };

    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers = {});

    const QList<Seen> &seen() const { return boxes; }

    // Lets events run until count boxes in all have been answered or timeoutMs have
    // passed; false when fewer came.
    bool waitForBoxes(int count, int timeoutMs);

private:
    void poll();

    QList<QMessageBox::StandardButton> answers;
    QList<Seen> boxes;
    QPointer<QMessageBox> answering;
    QTimer timer;
};
