#include "FirstPaintProbe.h"
#include "frmAbacuro.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Abacuro"));
    // The drill window is a tool window, which would not end the program by
    // closing; it ends the program itself.
    QApplication::setQuitOnLastWindowClosed(false);

    frmAbacuro window;
    // Start-up benchmarks set this to time the first painted frame.
    if (qEnvironmentVariableIsSet("ABACURO_BENCH_FIRST_PAINT")) {
        FirstPaintProbe::watchApplication();
    }
    window.show();
    return application.exec();
}
