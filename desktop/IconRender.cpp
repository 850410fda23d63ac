// Renders the program's vector icon to the square PNG sizes a desktop's
// icon theme looks for: icon-render SOURCE.svg OUTDIR SIZE...
// writes OUTDIR/SIZExSIZE/org.abacuro.Abacuro.png for each size.

#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon-render SOURCE.svg OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "icon-render: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        // toInt gives 0 for text that is not a whole number, so "abc", "0" and "-16" are all
        // refused by the one check below. Icons of sizes given earlier are already written by then
        // and stay.
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "icon-render: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show wherever the drawing leaves the
        // background open.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // The painter must let go of the image before it is saved.
        painter.end();
        // Both %2 take the size, so 48 gives OUTDIR/48x48.
        const QString dir = QStringLiteral("%1/%2x%2").arg(outDir).arg(size);
        QDir().mkpath(dir);
        if (!image.save(dir + QStringLiteral("/org.abacuro.Abacuro.png"))) {
            std::fprintf(stderr, "icon-render: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
