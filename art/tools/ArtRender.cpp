// Build-time renderer: draws every picture of the art set from its SVG source at 1x and 2x and
// writes their pixels, a resource file listing them, and a PNG of each for people to look at.
// A picture's drawing is the element whose id is the picture's name; its cell is the rectangle
// "<name>-frame", which must be exactly the picture's size, so a cell that was resized by mistake
// stops the build instead of shipping a stretched or cropped picture.

#include "ArtManifest.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

namespace {

// Passes the length along because a string_view need not end in a null character.
QString toQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Does not return, and main relies on that: it goes on to use the renderer, element or file it has
// just checked without another test. The exit status of 1 is what stops the build.
void fail(const QString &message) {
    std::fprintf(stderr, "art_render: %s\n", qPrintable(message));
    std::exit(1);
}

} // namespace

int main(int argc, char *argv[]) {
    // Must be set before the application object is created, since the platform plugin is chosen
    // there; offscreen lets the tool run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application is built because QGuiApplication takes its own options out of
    // argc and argv.
    if (argc != 3) {
        std::fprintf(stderr, "usage: art_render <svg folder> <output folder>\n");
        return 2;
    }
    const QDir sourceDir(QString::fromLocal8Bit(argv[1]));
    const QDir outputDir(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(outputDir.filePath(QStringLiteral("png")))) {
        fail(QStringLiteral("cannot create %1").arg(outputDir.path()));
    }

    // Keeps one renderer per SVG file, so a file that holds many pictures is parsed only once.
    std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    QString qrc = QStringLiteral(
        "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/abacuro/art\">\n");

    for (const ArtEntry &entry : ArtManifest::all()) {
        const QString source = sourceDir.filePath(toQString(entry.source));
        // The lookup inserts a null pointer for a new source, and the reference lets the block
        // below fill it in place.
        auto &renderer = renderers[source];
        if (!renderer) {
            renderer = std::make_unique<QSvgRenderer>(source);
            if (!renderer->isValid()) {
                fail(QStringLiteral("cannot read %1").arg(source));
            }
        }
        const QString id = toQString(entry.name);
        if (!renderer->elementExists(id)) {
            fail(QStringLiteral("%1 has no element %2").arg(source, id));
        }
        const QString frameId = id + QStringLiteral("-frame");
        if (!renderer->elementExists(frameId)) {
            fail(QStringLiteral("%1 has no element %2").arg(source, frameId));
        }
        // The bounds leave out the transformations of parent elements, so they are mapped through
        // the element's matrix to get the cell in document coordinates, which the view box needs.
        const QRectF cell =
            renderer->transformForElement(frameId).mapRect(renderer->boundsOnElement(frameId));
        if (cell.size() != QSizeF(entry.size)) {
            fail(QStringLiteral("%1 in %2 is %3 x %4, expected %5 x %6")
                     .arg(id, source)
                     .arg(cell.width())
                     .arg(cell.height())
                     .arg(entry.size.width())
                     .arg(entry.size.height()));
        }
        // Rendering draws whatever lies within the view box, not only the element checked above.
        // The box stays set on the shared renderer, so it has to be set for each entry before
        // drawing.
        renderer->setViewBox(cell);
        for (int ratio : {1, 2}) {
            QImage image(entry.size * ratio, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined pixels, so it is cleared before anything is painted over
            // it.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
            // The painter must let go of the image before the image is replaced by its converted
            // copy.
            painter.end();
            // From here on the pixels are in the format that PictureCatalogue assumes when it
            // loads them, since both sides ask pixelFormat.
            image = image.convertToFormat(ArtManifest::pixelFormat(entry));
            const QString pngName = QStringLiteral("png/") + ArtManifest::baseName(entry, ratio) +
                                    QStringLiteral(".png");
            if (!image.save(outputDir.filePath(pngName), "PNG")) {
                fail(QStringLiteral("cannot write %1").arg(pngName));
            }
            const QString pixelName = ArtManifest::pixelFileName(entry, ratio);
            QFile pixels(outputDir.filePath(pixelName));
            const auto bytes = reinterpret_cast<const char *>(image.constBits());
            // The loader expects exactly width x 4 bytes per row and no header, so padded rows are
            // refused. A 26 x 36 picture at 2x makes 52 x 72 x 4 = 14976 bytes.
            if (image.bytesPerLine() != image.width() * 4 || !pixels.open(QIODevice::WriteOnly) ||
                pixels.write(bytes, image.sizeInBytes()) != image.sizeInBytes()) {
                fail(QStringLiteral("cannot write %1").arg(pixelName));
            }
            // Only the pixel files are listed, so the PNGs stay out of the program. The path is
            // relative to art.qrc, which is written to the same output folder.
            qrc += QStringLiteral("  <file>%1</file>\n").arg(pixelName);
        }
    }

    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QFile qrcFile(outputDir.filePath(QStringLiteral("art.qrc")));
    if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        qrcFile.write(qrc.toUtf8()) < 0) {
        fail(QStringLiteral("cannot write art.qrc"));
    }
    return 0;
}
