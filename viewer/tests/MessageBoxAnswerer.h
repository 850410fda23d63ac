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
    };

    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers = {});

    const QList<Seen> &seen() const { return boxes; }

private:
    void poll();

    QList<QMessageBox::StandardButton> answers;
    QList<Seen> boxes;
    QPointer<QMessageBox> answering;
    QTimer timer;
};
