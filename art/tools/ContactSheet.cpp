// Writes one PNG showing the whole art set for review: every indexed picture at 1x, at 2x and
// enlarged three times from 1x (pixel by pixel, to judge the small sizes), with its index and
// role, then the three icons and the background at full size.

#include "PictureCatalogue.h"
#include "SavedPicture.h"

#include <cstdio>
#include <functional>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

constexpr QColor panelColour{175, 223, 223};
constexpr QColor sheetColour{236, 242, 242};
constexpr int tileWidth = 330;
constexpr int tileHeight = 150;
constexpr int columns = 6;
// Widths and heights here are in sheet pixels. A 32-pixel picture that is 64 pixels wide at 2x
// starts at 8, its 2x copy at 48 and the enlargement at 120, ending at 216 of the tile's 330.
constexpr int margin = 16;

// Draws a pixmap with one image pixel per sheet pixel, whatever its device pixel ratio.
void drawPixels(QPainter &painter, QPoint topLeft, const QPixmap &pixmap, int zoom = 1) {
    // Drawing into a target rectangle stretches the pixmap to it. The rectangle comes from size(),
    // which counts device pixels, so a 2x pixmap keeps its full pixels; drawn at a bare point it
    // would shrink to half.
    painter.drawPixmap(QRect(topLeft, pixmap.size() * zoom), pixmap);
}

void drawTile(QPainter &painter, QRect tile, const QString &caption, const QPixmap &normal,
              const QPixmap &sharp) {
    // The inset of 2 on both sides leaves a gap of 4 between neighbouring panels.
    painter.fillRect(tile.adjusted(2, 2, -2, -2), panelColour);
    const QImage normalImage = normal.toImage();
    // The fast transformation repeats pixels without blending, so one pixel becomes a block of 3
    // by 3 and stays judgeable.
    const QPixmap enlarged = QPixmap::fromImage(
        normalImage.scaled(normalImage.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    int x = tile.left() + 8;
    const int y = tile.top() + 8;
    drawPixels(painter, QPoint(x, y), normal);
    x += normal.width() + 8;
    drawPixels(painter, QPoint(x, y), sharp);
    x += sharp.width() + 8;
    drawPixels(painter, QPoint(x, y), enlarged);
    painter.setPen(Qt::black);
    // The caption box starts 109 below the tile's top, under a 32-pixel picture whose enlargement
    // ends at 104.
    painter.drawText(QRect(tile.left() + 6, tile.bottom() - 40, tile.width() - 12, 36),
                     Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, caption);
}

} // namespace

int main(int argc, char *argv[]) {
    // Qt reads the platform when the application object is made, so this comes first; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application is made, because Qt takes its own options out of argc.
    if (argc != 2) {
        std::fprintf(stderr, "usage: art_contact_sheet <output.png>\n");
        return 2;
    }
    const PictureCatalogue normal(1.0);
    const PictureCatalogue sharp(2.0);

    struct Single {
        QString caption;
        // Holds a member function, so one entry serves both catalogues.
        std::function<QPixmap(const PictureCatalogue &)> get;
    };
    const Single icons[] = {
        {QStringLiteral("window icon"), &PictureCatalogue::windowIcon},
        {QStringLiteral("exit picture"), &PictureCatalogue::exitPicture},
        {QStringLiteral("range dialog pencil"), &PictureCatalogue::pencilPicture},
    };

    const int pictureCount = PictureCatalogue::lastIndex - PictureCatalogue::firstIndex + 1;
    // The 3 must match the entries in icons, or the rows come out wrong.
    const int tiles = pictureCount + 3;
    // Rounds up: 20 tiles give (20 + 5) / 6 = 4 rows.
    const int rows = (tiles + columns - 1) / columns;
    const QPixmap background = normal.background();
    const QPixmap sharpBackground = sharp.background();
    const int width = margin * 2 + columns * tileWidth;
    const int height = margin * 3 + rows * tileHeight + sharpBackground.height() + 24;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(sheetColour);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    painter.setFont(font);

    auto tileRect = [](int slot) {
        // Slot 7 lies in column 1 of row 1, at x 346 and y 166.
        return QRect(margin + (slot % columns) * tileWidth, margin + (slot / columns) * tileHeight,
                     tileWidth, tileHeight);
    };
    for (int index = PictureCatalogue::firstIndex; index <= PictureCatalogue::lastIndex; ++index) {
        const QSize size = PictureCatalogue::logicalSize(index);
        const QString caption = QStringLiteral("%1  %2\n%3 x %4")
                                    .arg(index)
                                    .arg(PictureCatalogue::role(index))
                                    .arg(size.width())
                                    .arg(size.height());
        drawTile(painter, tileRect(index - PictureCatalogue::firstIndex), caption,
                 normal.picture(index), sharp.picture(index));
    }
    int slot = pictureCount;
    for (const Single &icon : icons) {
        drawTile(painter, tileRect(slot++), icon.caption + QStringLiteral("\n32 x 32"),
                 icon.get(normal), icon.get(sharp));
    }

    const int artTop = margin * 2 + rows * tileHeight;
    // The point is the text's baseline, so the words stand above artTop and the backgrounds start
    // 12 below it.
    painter.drawText(QPoint(margin, artTop), QStringLiteral("background, 541 x 430, at 1x and 2x"));
    drawPixels(painter, QPoint(margin, artTop + 12), background);
    drawPixels(painter, QPoint(margin * 2 + background.width(), artTop + 12), sharpBackground);
    painter.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "art_contact_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    // A successful save is not enough: the file is checked against the sheet's size, and a
    // non-empty answer fails the run.
    const QString problem =
        SavedPicture::problem(QString::fromLocal8Bit(argv[1]), QSize(width, height));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "art_contact_sheet: %s\n", qPrintable(problem));
        return 1;
    }
    return 0;
}
