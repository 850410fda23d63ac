#include "ClassWindow.h"
#include "HistoryStore.h"
#include "ParentLock.h"
#include "PinPrompt.h"
#include "ProgressWindow.h"
#include "ScreenCentre.h"
#include "Translations.h"

#include <csignal>

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>

int main(int argc, char *argv[]) {
    // Past a cap on the size of files (ulimit -f), the journal's write is refused and
    // said, rather than the program ended.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    // The game's name, so that both programs find the same journal.
    QApplication::setApplicationName(historyApplicationName);
    Translations::installWanted(application);
    // With a parent's lock, the window opens only after its PIN; Cancel ends the program
    // with 1, as nothing was shown.
    const ParentLock lock;
    if (!PinPrompt::ask(
            nullptr, lock,
            QCoreApplication::translate("ProgressProgram",
                                        "Type the parent's PIN to see the practice progress."))) {
        return 1;
    }
    // --class SERVICE opens the teacher's view of that class instead (the game's own
    // parser has checked the command line).
    QCommandLineParser parser;
    const QCommandLineOption classOption(QStringLiteral("class"), QString(),
                                         QStringLiteral("service"));
    parser.addOption(classOption);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(classOption)) {
        ClassWindow window(parser.value(classOption));
        centreOnScreen(&window);
        window.show();
        return application.exec();
    }
    HistoryStore store;
    ProgressWindow window(store);
    window.setClassOpener([&window] { ClassWindow::askAndOpen(&window); });
    centreOnScreen(&window);
    window.show();
    return application.exec();
}
