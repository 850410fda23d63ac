#pragma once

#include "frmAbacuro.h"

#include <string>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTest>

// Drives the drill window with real mouse and key events, for the journal's
// tests, the program the kill test ends and the Enter benchmark.
namespace DrillWindowDriver {

inline QWidget *picMain(const frmAbacuro &window) {
    return window.findChild<QWidget *>(QStringLiteral("picMain"));
}

// Shows the window and waits until the journal has opened its file, as it
// does after the first paint. False if either takes more than 10 s.
inline bool showAndOpenJournal(frmAbacuro &window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (!window.journalWriter().isOpened() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return window.journalWriter().isOpened();
}

// Waits until the journal has written count answers; false after timeoutMs.
inline bool waitForAnswersWritten(const frmAbacuro &window, qint64 count, int timeoutMs = 10000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (window.journalWriter().answersWritten() < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return window.journalWriter().answersWritten() >= count;
}

// Chooses the operation with its button and draws a problem with Go.
inline void chooseAndGo(frmAbacuro &window, OpType op) {
    auto *button =
        window.findChild<QLabel *>(QStringLiteral("imgOper_%1").arg(operButtonIndex(op)));
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("imgGo")), Qt::LeftButton);
}

// Chooses addition of low to high with the plus button and draws a problem with Go.
inline void startAdding(frmAbacuro &window, std::int16_t low, std::int16_t high) {
    window.ranges().addLow = low;
    window.ranges().addHigh = high;
    chooseAndGo(window, OpType::Add);
}

// The digits of the answer to the addition on screen, right or one too many.
inline std::string answerDigits(const frmAbacuro &window, bool right) {
    const DrillSession &session = window.engine().session();
    return std::to_string(session.num1 + session.num2 + (right ? 0 : 1));
}

// Types each character on picMain; '\r' is Enter.
inline void type(const frmAbacuro &window, const std::string &keys) {
    QWidget *surface = picMain(window);
    for (const char c : keys) {
        if (c == '\r') {
            QTest::keyClick(surface, Qt::Key_Return);
        } else {
            QTest::keyClick(surface, c);
        }
    }
}

} // namespace DrillWindowDriver
