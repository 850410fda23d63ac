/*
 * Grabs windows, saves the grabs and reads each saved file back to judge what was really written.
 * saveState handles pending events, grabs and names the file; saveGrab then writes it and asks the
 * widget form of problem, which works out the device pixels and hands over to the size form. An
 * empty string from problem means success, but from outputFolder and startProgram it means
 * failure.
 */
#include "SavedPicture.h"

#include "TestLanguage.h"

#include <cstdio>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QWidget>

namespace SavedPicture {

QString problem(const QString &file, QSize pixels) {
    QImage image(file);
    if (image.isNull()) {
        return QStringLiteral("%1: not a picture").arg(file);
    }
    if (image.size() != pixels) {
        return QStringLiteral("%1: %2 x %3 pixels, not %4 x %5")
            .arg(file)
            .arg(image.width())
            .arg(image.height())
            .arg(pixels.width())
            .arg(pixels.height());
    }
    // Four bytes a pixel let the scan lines below be read as QRgb, whatever format the file loaded
    // in.
    image.convertTo(QImage::Format_ARGB32);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != first) {
                // One differing pixel settles it, so only a flat picture is read to its end.
                return {};
            }
        }
    }
    return QStringLiteral("%1: one flat colour").arg(file);
}

QString problem(const QString &file, const QWidget &widget) {
    // Rounded to whole pixels: 65 x 48 at a ratio of 1.5 gives 97.5 x 72, so 98 x 72 is expected.
    return problem(file, (QSizeF(widget.size()) * widget.devicePixelRatioF()).toSize());
}

bool saveGrab(const QPixmap &picture, const QString &file, const QWidget &widget) {
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    const QString found = problem(file, widget);
    if (!found.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(found));
    }
    return found.isEmpty();
}

QString outputFolder(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "screenshots");
        return {};
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir(folder).mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return {};
    }
    return folder;
}

bool saveState(QWidget &window, const QString &folder, const QString &state) {
    QCoreApplication::processEvents();
    const QPixmap picture = window.grab();
    const QString file = QDir(folder).filePath(
        QStringLiteral("%1@%2x.png").arg(state).arg(picture.devicePixelRatio()));
    if (!saveGrab(picture, file, window)) {
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

QString startProgram(QApplication &application, int argc, char *argv[]) {
    // A language that fails to install stops here, before any folder is made.
    return TestLanguage::install(application) ? outputFolder(argc, argv) : QString();
}

} // namespace SavedPicture
