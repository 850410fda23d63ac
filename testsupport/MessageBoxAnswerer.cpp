/*
 * Polls for an active message box every 10 ms. The timer also fires inside the event loop of a
 * box's exec(), so a box is answered while the code that opened it still waits.
 */
#include "MessageBoxAnswerer.h"

#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

MessageBoxAnswerer::MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers)
    : answers(std::move(answers)) {
    connect(&timer, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
    timer.start(10);
}

bool MessageBoxAnswerer::waitForBoxes(int count, int timeoutMs) {
    return QTest::qWaitFor([this, count] { return boxes.size() >= count; }, timeoutMs);
}

void MessageBoxAnswerer::poll() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A box stays active for a while after its click; this keeps it from being recorded twice.
    if (box == nullptr || box == answering || !box->isVisible()) {
        return;
    }
    answering = box;

    // Recorded before the click, which may close the box.
    Seen seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    if (QPushButton *button = box->defaultButton(); button != nullptr) {
        seen.defaultButton = box->standardButton(button);
    }
    seen.parent = box->parentWidget();
    seen.parentVisible = seen.parent != nullptr && seen.parent->isVisible();
    boxes.append(seen);

    QAbstractButton *button = nullptr;
    if (!answers.isEmpty()) {
        // An answer is used up even if the box lacks that button; the default, then the first
        // button, steps in.
        button = box->button(answers.takeFirst());
    }
    if (button == nullptr) {
        button = box->defaultButton();
    }
    if (button == nullptr && !box->buttons().isEmpty()) {
        button = box->buttons().first();
    }
    if (button != nullptr) {
        button->click();
    }
}
