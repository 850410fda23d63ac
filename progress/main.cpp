#include "HistoryStore.h"
#include "ProgressWindow.h"
#include "ScreenCentre.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    // The game's name, so that both programs find the same journal.
    QApplication::setApplicationName(historyApplicationName);
    Translations::installWanted(application);
    HistoryStore store;
    ProgressWindow window(store);
    centreOnScreen(&window);
    window.show();
    return application.exec();
}
