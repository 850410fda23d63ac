#include "FirstPaintProbe.h"
#include "WindowFonts.h"
#include "frmAbacuro.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Abacuro"));
    // The drill window is a tool window, which would not end the program by
    // closing; it ends the program itself.
    QApplication::setQuitOnLastWindowClosed(false);
    // Dialogs and message boxes draw with the window's face too.
    QApplication::setFont(WindowFonts::font());

    frmAbacuro window;
    // Start-up benchmarks set this to time the first painted frame.
    if (qEnvironmentVariableIsSet("ABACURO_BENCH_FIRST_PAINT")) {
        FirstPaintProbe::watchApplication();
    }
    window.show();
    return application.exec();
}
