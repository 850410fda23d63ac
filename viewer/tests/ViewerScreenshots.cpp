// Pictures of the viewer for a look by eye: with a report and with the help text, opened by a
// program with the platform's default font and by one with a large serif font (as the
// progress window may have); the viewer draws in the game's face in both. The pixel ratio is
// the screen's (QT_SCALE_FACTOR=2 gives the 2x set); the files are named after it, e.g.
// report@2x.png.
// Usage: viewer_screenshots OUTPUT_FOLDER
#include "BuildReport.h"
#include "HelpText.h"
#include "SavedPicture.h"
#include "TestText.h"
#include "frmReport.h"

#include <chrono>
#include <cstdio>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPixmap>

namespace {

QString sampleReport() {
    std::string log;
    const char *const lines[] = {
        "12 + 7 = 19\t\t - Correct\t\t Time: 00.05",
        "305 - 47 = 268\t\t - Correct\t\t Time: 00.21",
        "305 - 47 = 258\t\t - Wrong\t\t Time: 00.14",
        "999 x 999 = 998001\t\t - Correct\t\t Time: 01.40",
        "6 x 7 = 42\t\t - Correct\t\t Time: 01.46",
        "48 + 53 = 101\t\t - Correct\t\t Time: 01.58",
    };
    for (int round = 0; round < 5; ++round) {
        for (const char *line : lines) {
            log += line;
            log += "\r\n";
        }
    }
    return QString::fromStdString(
        BuildReport(std::chrono::year_month_day{std::chrono::year{2001}, std::chrono::month{3},
                                                std::chrono::day{5}},
                    log, 31, 25, 5, "83 %", "01.58"));
}

bool shoot(const QString &text, const QString &caption, const QString &fileName) {
    frmReport viewer;
    viewer.setText(text);
    if (!caption.isEmpty()) {
        viewer.setWindowTitle(caption);
    }
    viewer.show();
    QApplication::processEvents();
    const QPixmap picture = viewer.grab();
    const QString name = QStringLiteral("%1@%2x.png").arg(fileName).arg(picture.devicePixelRatio());
    const bool saved = SavedPicture::saveGrab(picture, name, viewer);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(name));
    return saved;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: viewer_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QString help = TestText::fromUtf8(englishHelpText());
    const QString helpCaption = QStringLiteral("How to use Abacuro");

    bool ok = shoot(sampleReport(), {}, folder.filePath(QStringLiteral("report")));
    ok = shoot(help, helpCaption, folder.filePath(QStringLiteral("help"))) && ok;

    QFont host(QStringLiteral("DejaVu Serif"));
    host.setPointSizeF(14);
    QApplication::setFont(host);
    ok = shoot(sampleReport(), {}, folder.filePath(QStringLiteral("report-large-host-font"))) && ok;
    ok = shoot(help, helpCaption, folder.filePath(QStringLiteral("help-large-host-font"))) && ok;
    return ok ? 0 : 1;
}
