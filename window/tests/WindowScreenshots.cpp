// Writes pictures of the drill window as a user sees it: at start-up, with a
// three-digit problem and a typed answer, after a wrong answer, and with
// the keyboard focus on a command button. The
// pixel ratio is the screen's (QT_SCALE_FACTOR=2 gives the 2x set); the
// files are named after the state and the ratio, e.g. problem@2x.png.

#include "PrivateUserFolders.h"
#include "SavedPicture.h"
#include "frmAbacuro.h"

#include <string>

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

void type(QWidget *surface, const std::string &keys) {
    for (const char c : keys) {
        if (c == '\r') {
            QTest::keyClick(surface, Qt::Key_Return);
        } else {
            QTest::keyClick(surface, c);
        }
    }
}

} // namespace

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    const QString folder = SavedPicture::startProgram(application, argc, argv);
    if (folder.isEmpty()) {
        return 2;
    }

    frmAbacuro window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    auto *surface = window.findChild<QWidget *>(QStringLiteral("picMain"));
    bool written = SavedPicture::saveState(window, folder, QStringLiteral("start"));

    // Three-digit operands, so the answer slots start after the third digit.
    window.ranges().addLow = 100;
    window.ranges().addHigh = 999;
    QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("imgOper_15")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("imgGo")), Qt::LeftButton);
    const DrillSession &session = window.engine().session();
    const int sum = session.num1 + session.num2;
    type(surface, std::to_string(sum));
    written = SavedPicture::saveState(window, folder, QStringLiteral("problem")) && written;

    type(surface, "\b\b\b\b" + std::to_string(sum + 1) + "\r");
    written = SavedPicture::saveState(window, folder, QStringLiteral("wrong")) && written;

    // Tab takes the focus from picMain to Plus, which the surface marks; on
    // to Go, then to a command button, which shows it itself.
    QTest::keyClick(surface, Qt::Key_Tab);
    written = SavedPicture::saveState(window, folder, QStringLiteral("focused")) && written;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    written = SavedPicture::saveState(window, folder, QStringLiteral("focused-go")) && written;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    written = SavedPicture::saveState(window, folder, QStringLiteral("focused-button")) && written;
    return written ? 0 : 1;
}
