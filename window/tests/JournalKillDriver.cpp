// The drill window in a process of its own, ended by SIGKILL right after the
// journal has committed its N-th answer, for the test that then opens the file.
//
//   window_journal_kill_driver N
//       Shows the window, answers N additions with real key events (wrong
//       and right in turn), waits until the journal reports the N-th answer
//       written, prints "written N" and kills itself. Exits 1 if the journal
//       does not get there.

#include "DrillWindowDriver.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(historyApplicationName);
    const int count = argc > 1 ? std::atoi(argv[1]) : 0;

    frmAbacuro window;
    if (count < 1 || !DrillWindowDriver::showAndOpenJournal(window)) {
        std::fprintf(stderr, "usage: window_journal_kill_driver N, with a window on screen\n");
        return 1;
    }
    DrillWindowDriver::startAdding(window, 1, 9);
    for (int n = 0; n < count; ++n) {
        DrillWindowDriver::type(window, DrillWindowDriver::answerDigits(window, n % 2 == 1) + "\r");
    }
    if (!DrillWindowDriver::waitForAnswersWritten(window, count)) {
        std::fprintf(stderr, "the journal wrote %lld of %d answers\n",
                     static_cast<long long>(window.journalWriter().answersWritten()), count);
        return 1;
    }
    std::printf("written %d\n", count);
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 1;
}
