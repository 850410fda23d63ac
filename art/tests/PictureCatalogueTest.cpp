/*
 * Checks the compiled-in art by loading it through PictureCatalogue and reading its sizes, roles
 * and pixels back. Slots with a _data twin run once for each row that twin adds, usually one row
 * per picture and ratio. Positions are kept in logical pixels and multiplied by the ratio before
 * an image is read, so the same numbers serve 1x and 2x. The slot that takes the art resource away
 * changes state the whole process shares; it counts on earlier slots having built a catalogue, and
 * puts the art back when it is done.
 */
#include "PictureCatalogue.h"

#include <algorithm>

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QResource>
#include <QTest>

namespace {

// Besides being the colour expected at the corners of flat pictures, this is the brightness that
// digits are measured against: its qGray is 206.
constexpr QRgb panelGround = qRgb(175, 223, 223);
constexpr QRgb titleBand = qRgb(112, 191, 208);

// The title tab in logical pixels: the stretch between its groove lines where the name stands,
// a plain column of it to compare with (its face shades only from top to bottom), and the
// stretch from the "®" on, where the window writes its own labels.
constexpr QRect nameSearchArea(101, 8, 199, 36);
// Lies to the right of the name's search area, which ends at x 299, and inside the labels area,
// which runs from x 212 to 441.
constexpr int plainTabColumn = 320;
constexpr QRect labelsArea(212, 7, 230, 37);

// Brings each pixmap to one format, so that two pictures can be compared with == on their pixels
// and alpha is read the same way from flat and cut-out ones.
QImage pixelsOf(const QPixmap &pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The last column and row are one less than the size: a 26 x 36 image has its far corner at 25,
// 35.
QList<QPoint> cornersOf(const QImage &image) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    return {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
}

// The caller must have declared exactly two int columns, the index first and the ratio second,
// because the values are streamed in that order. The ratio in the row name keeps the two rows of a
// picture apart, as in "digit 1 @2x".
void addRatioRows(int index, const QString &name) {
    for (int ratio : {1, 2}) {
        QTest::addRow("%s @%dx", qPrintable(name), ratio) << index << ratio;
    }
}

// The rows and columns, in logical pixels, of the background's pixels in the name's search area
// that are clearly lighter than the tab's face in the same row: the name's light letters.
QRect lightLetteringOf(const QImage &image, int ratio) {
    // Starts as a null rectangle, which |= replaces with the first pixel's cell. If nothing light
    // is found it stays null, with top 0 and bottom -1, and so fails the caller's range checks.
    QRect found;
    const QRect area(nameSearchArea.topLeft() * ratio, nameSearchArea.size() * ratio);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // The face is read again for each row because its shade changes from top to bottom; one
        // reference for the whole tab would misjudge the other rows.
        const int face = qGray(image.pixel(plainTabColumn * ratio, y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > face + 20) {
                // Dividing by the ratio turns image pixels back into logical ones: at 2x, columns
                // 216 and 217 both count as logical column 108.
                found |= QRect(x / ratio, y / ratio, 1, 1);
            }
        }
    }
    return found;
}

// The four pictures held by single controls, by a row number of their own.
QPixmap singlePicture(const PictureCatalogue &catalogue, int which) {
    // The numbers follow the rows of singlePicturesHaveTheirSize_data, and the cut-out test passes
    // them negated. Any number other than 0 to 2 gives the pencil, so a fifth picture needs a case
    // of its own.
    switch (which) {
    case 0:
        return catalogue.background();
    case 1:
        return catalogue.windowIcon();
    case 2:
        return catalogue.exitPicture();
    default:
        return catalogue.pencilPicture();
    }
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs each with the slot of
// the same name ending in _data, so a renamed test needs its twin renamed too.
class PictureCatalogueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureHasItsOwnSizeAtEitherRatio_data();
    void everyPictureHasItsOwnSizeAtEitherRatio();
    void singlePicturesHaveTheirSize_data();
    void singlePicturesHaveTheirSize();
    void rolesNameWhatEachPictureShows_data();
    void rolesNameWhatEachPictureShows();
    void digitZeroIsPictureTen();
    void lookupsOutsideTheListGiveNothing_data();
    void lookupsOutsideTheListGiveNothing();
    void otherRatiosGetTheNearestDrawnOne_data();
    void otherRatiosGetTheNearestDrawnOne();
    void flatPicturesAreOpaqueOnThePanelGround_data();
    void flatPicturesAreOpaqueOnThePanelGround();
    void cutOutPicturesAreTransparentAroundAFigure_data();
    void cutOutPicturesAreTransparentAroundAFigure();
    void backgroundHasThePanelAndTheTitleBand_data();
    void backgroundHasThePanelAndTheTitleBand();
    void nameStandsOnTheTabAtItsSize_data();
    void nameStandsOnTheTabAtItsSize();
    void tabIsPlainWhereTheWindowWritesItsLabels_data();
    void tabIsPlainWhereTheWindowWritesItsLabels();
    void digitsStandAsHighAsThePictureAllows_data();
    void digitsStandAsHighAsThePictureAllows();
    void sharpPicturesAreDrawnAnewNotEnlarged_data();
    void sharpPicturesAreDrawnAnewNotEnlarged();
    void noTwoPicturesOfTheListAreAlike();
    void aPictureThatCannotBeLoadedIsSaidOnce();
};

// Spells out the sizes instead of asking the catalogue, so a changed size in the manifest shows up
// here. The 14 digits and signs, 8 buttons and 13 rewards make 35 pictures, or 70 rows with both
// ratios.
void PictureCatalogueTest::everyPictureHasItsOwnSizeAtEitherRatio_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QSize>("size");
    const QSize digit1to3(26, 36), digit4and5(32, 36), button(46, 45), reward(32, 32);
    const QList<QPair<int, QSize>> table = {
        {1, digit1to3},      {2, digit1to3},      {3, digit1to3},      {4, digit4and5},
        {5, digit4and5},     {6, QSize(29, 36)},  {7, QSize(30, 36)},  {8, QSize(30, 36)},
        {9, QSize(29, 36)},  {10, QSize(32, 36)}, {11, QSize(29, 36)}, {12, QSize(27, 36)},
        {13, QSize(37, 36)}, {14, QSize(36, 36)},
    };
    QList<QPair<int, QSize>> all = table;
    for (int index = 15; index <= 22; ++index) {
        all.append({index, button});
    }
    for (int index = 23; index <= 35; ++index) {
        all.append({index, reward});
    }
    for (const auto &[index, size] : all) {
        for (int ratio : {1, 2}) {
            QTest::addRow("%d @%dx", index, ratio) << index << ratio << size;
        }
    }
}

// The same picture must have more pixels but an unchanged logical size: digit 1 at 2x is 52 x 72
// pixels with a ratio of 2, and so still reports 26 x 36.
void PictureCatalogueTest::everyPictureHasItsOwnSizeAtEitherRatio() {
    QFETCH(int, index);
    QFETCH(int, ratio);
    QFETCH(QSize, size);
    const PictureCatalogue catalogue(ratio);
    QCOMPARE(PictureCatalogue::logicalSize(index), size);
    const QPixmap pixmap = catalogue.picture(index);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(pixmap.size(), size * ratio);
    QCOMPARE(pixmap.devicePixelRatio(), qreal(ratio));
}

// The position of a name in this list is the number handed to singlePicture, so the two must keep
// the same order; only row 0, the background, is larger than an icon.
void PictureCatalogueTest::singlePicturesHaveTheirSize_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QSize>("size");
    const QStringList names = {QStringLiteral("background"), QStringLiteral("window icon"),
                               QStringLiteral("exit picture"), QStringLiteral("pencil")};
    for (int which = 0; which < names.size(); ++which) {
        const QSize size = which == 0 ? QSize(541, 430) : QSize(32, 32);
        for (int ratio : {1, 2}) {
            QTest::addRow("%s @%dx", qPrintable(names[which]), ratio) << which << ratio << size;
        }
    }
}

// A picture that failed to load would be a null pixmap of size 0 x 0, so the size comparisons
// catch that as well.
void PictureCatalogueTest::singlePicturesHaveTheirSize() {
    QFETCH(int, which);
    QFETCH(int, ratio);
    QFETCH(QSize, size);
    const PictureCatalogue catalogue(ratio);
    const QPixmap pixmap = singlePicture(catalogue, which);
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(pixmap.size(), size * ratio);
}

// Digits 1 to 9 have their own value as index, while 0 comes after 9 at index 10. Rewards count
// from 1, so index 23 is "reward 1" and index 35 is "reward 13".
void PictureCatalogueTest::rolesNameWhatEachPictureShows_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("role");
    for (int digit = 1; digit <= 9; ++digit) {
        QTest::addRow("%d", digit) << digit << QStringLiteral("digit %1").arg(digit);
    }
    QTest::newRow("10") << 10 << QStringLiteral("digit 0");
    QTest::newRow("11") << 11 << QStringLiteral("plus sign");
    QTest::newRow("12") << 12 << QStringLiteral("minus sign");
    QTest::newRow("13") << 13 << QStringLiteral("times sign");
    QTest::newRow("14") << 14 << QStringLiteral("equals sign");
    QTest::newRow("15") << 15 << QStringLiteral("Plus button, raised");
    QTest::newRow("16") << 16 << QStringLiteral("Plus button, pressed");
    QTest::newRow("17") << 17 << QStringLiteral("Minus button, raised");
    QTest::newRow("18") << 18 << QStringLiteral("Minus button, pressed");
    QTest::newRow("19") << 19 << QStringLiteral("Multiply button, raised");
    QTest::newRow("20") << 20 << QStringLiteral("Multiply button, pressed");
    QTest::newRow("21") << 21 << QStringLiteral("Go button, up");
    QTest::newRow("22") << 22 << QStringLiteral("Go button, down");
    for (int index = 23; index <= 35; ++index) {
        QTest::addRow("%d", index) << index << QStringLiteral("reward %1").arg(index - 22);
    }
}

// Roles come straight from the manifest entry through a static function, so no catalogue is built
// and no picture is loaded.
void PictureCatalogueTest::rolesNameWhatEachPictureShows() {
    QFETCH(int, index);
    QFETCH(QString, role);
    QCOMPARE(PictureCatalogue::role(index), role);
}

// Guards against using a digit's value as its index without a special case for zero: index 0 is no
// picture at all, and the zero is found at 10.
void PictureCatalogueTest::digitZeroIsPictureTen() {
    const PictureCatalogue catalogue;
    QCOMPARE(PictureCatalogue::role(10), QStringLiteral("digit 0"));
    // The default catalogue has ratio 1, so the width in pixels is also the logical width.
    QCOMPARE(catalogue.picture(10).width(), 32);
    QVERIFY(catalogue.picture(0).isNull());
}

// 0 and 36 are the nearest neighbours of the valid range 1 to 35, where an off-by-one error would
// show.
void PictureCatalogueTest::lookupsOutsideTheListGiveNothing_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("0") << 0;
    QTest::newRow("36") << 36;
    QTest::newRow("-1") << -1;
}

// All three lookups must give an empty value instead of reaching into the slot array; picture()
// returns before it computes a slot number when the manifest has no entry.
void PictureCatalogueTest::lookupsOutsideTheListGiveNothing() {
    QFETCH(int, index);
    const PictureCatalogue catalogue;
    QVERIFY(catalogue.picture(index).isNull());
    QVERIFY(!PictureCatalogue::logicalSize(index).isValid());
    QVERIFY(PictureCatalogue::role(index).isEmpty());
}

// The catalogue switches to 2x art from a ratio of 1.5 up, so 1.25 falls back to 1 and 1.75 goes
// up to 2. Ratios below 1 or above 2 get the nearer end.
void PictureCatalogueTest::otherRatiosGetTheNearestDrawnOne_data() {
    QTest::addColumn<qreal>("asked");
    QTest::addColumn<qreal>("drawn");
    QTest::newRow("0.5") << 0.5 << 1.0;
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("1.25") << 1.25 << 1.0;
    QTest::newRow("1.75") << 1.75 << 2.0;
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("3") << 3.0 << 2.0;
}

// The ratio has to agree in three places: what the catalogue reports, what the pixmap carries, and
// the real pixel count. Asking for 3 gives a background of 1082 x 860 pixels, twice 541 x 430.
void PictureCatalogueTest::otherRatiosGetTheNearestDrawnOne() {
    QFETCH(qreal, asked);
    QFETCH(qreal, drawn);
    const PictureCatalogue catalogue(asked);
    QCOMPARE(catalogue.devicePixelRatio(), drawn);
    QCOMPARE(catalogue.picture(1).devicePixelRatio(), drawn);
    QCOMPARE(catalogue.background().size(), QSize(541, 430) * drawn);
}

// Indexes 1 to 22 are the digits, signs and buttons, which are drawn on the panel's own colour;
// the rewards from 23 on are cut out and have their own test.
void PictureCatalogueTest::flatPicturesAreOpaqueOnThePanelGround_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ratio");
    for (int index = 1; index <= 22; ++index) {
        addRatioRows(index, PictureCatalogue::role(index));
    }
}

void PictureCatalogueTest::flatPicturesAreOpaqueOnThePanelGround() {
    QFETCH(int, index);
    QFETCH(int, ratio);
    const QImage image = pixelsOf(PictureCatalogue(ratio).picture(index));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255) {
                // QFAIL leaves the test at the first bad pixel and names its place in image
                // pixels, which at 2x are twice the logical ones.
                QFAIL(qPrintable(QStringLiteral("see-through pixel at %1, %2").arg(x).arg(y)));
            }
        }
    }
    // The corners must match the panel colour exactly, or the picture's rectangle would show
    // against the panel around it.
    for (const QPoint &corner : cornersOf(image)) {
        QCOMPARE(QColor(image.pixel(corner)), QColor(panelGround));
    }
}

// The single pictures use negative numbers so that they cannot be mistaken for an index in the
// same column. The background is left out, since it is not a cut-out picture.
void PictureCatalogueTest::cutOutPicturesAreTransparentAroundAFigure_data() {
    QTest::addColumn<int>("which"); // an index, or -1..-3 for the window icon, exit and pencil
    QTest::addColumn<int>("ratio");
    for (int index = 23; index <= 35; ++index) {
        addRatioRows(index, PictureCatalogue::role(index));
    }
    addRatioRows(-1, QStringLiteral("window icon"));
    addRatioRows(-2, QStringLiteral("exit picture"));
    addRatioRows(-3, QStringLiteral("pencil"));
}

void PictureCatalogueTest::cutOutPicturesAreTransparentAroundAFigure() {
    QFETCH(int, which);
    QFETCH(int, ratio);
    const PictureCatalogue catalogue(ratio);
    // Negating turns -1, -2 and -3 into singlePicture's 1, 2 and 3.
    const QImage image =
        pixelsOf(which > 0 ? catalogue.picture(which) : singlePicture(catalogue, -which));
    for (const QPoint &corner : cornersOf(image)) {
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }
    // The middle half of the picture is mostly covered by the figure.
    const QRect middle(image.width() / 4, image.height() / 4, image.width() / 2,
                       image.height() / 2);
    // Counts pixels with an alpha above 200, so soft edges and faint shadows do not pass for the
    // figure. At 1x a 32 x 32 picture has a middle of 16 x 16, or 256 pixels, and more than 128 of
    // them must be covered.
    int covered = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            covered += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
        }
    }
    QVERIFY2(covered * 2 > middle.width() * middle.height(),
             qPrintable(QStringLiteral("only %1 covered pixels").arg(covered)));
}

void PictureCatalogueTest::backgroundHasThePanelAndTheTitleBand_data() {
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRgb>("colour");
    // The panel points are the middle and four places near the corners, so a panel that is shifted
    // or too small misses at least one of them.
    const QList<QPoint> panel = {{20, 58}, {270, 230}, {519, 407}, {20, 407}, {519, 58}};
    const QList<QPoint> band = {{30, 26}, {510, 26}, {30, 44}};
    for (int ratio : {1, 2}) {
        for (const QPoint &point : panel) {
            QTest::addRow("panel %d,%d @%dx", point.x(), point.y(), ratio)
                << ratio << point << panelGround;
        }
        for (const QPoint &point : band) {
            QTest::addRow("band %d,%d @%dx", point.x(), point.y(), ratio)
                << ratio << point << titleBand;
        }
    }
}

void PictureCatalogueTest::backgroundHasThePanelAndTheTitleBand() {
    QFETCH(int, ratio);
    QFETCH(QPoint, point);
    QFETCH(QRgb, colour);
    const QImage image = pixelsOf(PictureCatalogue(ratio).background());
    // Every image pixel under the logical point has the colour.
    for (int dy = 0; dy < ratio; ++dy) {
        for (int dx = 0; dx < ratio; ++dx) {
            // At 2x the logical point 20, 58 covers the four image pixels from 40, 116 to 41, 117.
            QCOMPARE(QColor(image.pixel(point * ratio + QPoint(dx, dy))), QColor(colour));
        }
    }
}

void PictureCatalogueTest::nameStandsOnTheTabAtItsSize_data() {
    QTest::addColumn<int>("ratio");
    QTest::newRow("@1x") << 1;
    QTest::newRow("@2x") << 2;
}

// Each bound allows one logical pixel either way around the expected place, which leaves room for
// differences in edge smoothing between the two ratios.
void PictureCatalogueTest::nameStandsOnTheTabAtItsSize() {
    QFETCH(int, ratio);
    // About 19 pixels high on rows 13 to 31, from about x 108 and clear of the "®" at x 212.
    const QRect name = lightLetteringOf(pixelsOf(PictureCatalogue(ratio).background()), ratio);
    const QString where = QStringLiteral("light letters on rows %1 to %2, columns %3 to %4")
                              .arg(name.top())
                              .arg(name.bottom())
                              .arg(name.left())
                              .arg(name.right());
    QVERIFY2(name.top() >= 12 && name.top() <= 14, qPrintable(where));
    QVERIFY2(name.bottom() >= 30 && name.bottom() <= 32, qPrintable(where));
    QVERIFY2(name.height() >= 18 && name.height() <= 20, qPrintable(where));
    QVERIFY2(name.left() >= 107 && name.left() <= 109, qPrintable(where));
    // The search area goes on to x 299, so lettering that runs too far to the right is still found
    // and fails here.
    QVERIFY2(name.right() <= 210, qPrintable(where));
}

void PictureCatalogueTest::tabIsPlainWhereTheWindowWritesItsLabels_data() {
    QTest::addColumn<int>("ratio");
    QTest::newRow("@1x") << 1;
    QTest::newRow("@2x") << 2;
}

// Each pixel must equal the plain column of its own row exactly, with no margin, since the
// window's labels are written over this stretch. At 2x the area covers image columns 424 to 883
// and rows 14 to 87.
void PictureCatalogueTest::tabIsPlainWhereTheWindowWritesItsLabels() {
    QFETCH(int, ratio);
    const QImage image = pixelsOf(PictureCatalogue(ratio).background());
    const QRect area(labelsArea.topLeft() * ratio, labelsArea.size() * ratio);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb face = image.pixel(plainTabColumn * ratio, y);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != face) {
                QFAIL(qPrintable(
                    QStringLiteral("art on the tab at %1, %2 (image pixels)").arg(x).arg(y)));
            }
        }
    }
}

void PictureCatalogueTest::digitsStandAsHighAsThePictureAllows_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ratio");
    for (int index = 1; index <= 10; ++index) {
        addRatioRows(index, PictureCatalogue::role(index));
    }
}

void PictureCatalogueTest::digitsStandAsHighAsThePictureAllows() {
    QFETCH(int, index);
    QFETCH(int, ratio);
    const QImage image = pixelsOf(PictureCatalogue(ratio).picture(index));
    // Rows where the glyph itself is drawn: clearly darker than the ground, not just shadow.
    int top = image.height();
    // With top starting at the height and bottom at -1, a picture without any dark pixel gives a
    // negative span and fails the check below.
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The ground's grey is 206, so only pixels darker than 146 count as glyph.
            if (qGray(image.pixel(x, y)) < qGray(panelGround) - 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Multiplying before dividing keeps the integer result close to 80 percent: at least 28 of 36
    // rows at 1x and 57 of 72 at 2x.
    QVERIFY2(bottom - top + 1 >= image.height() * 8 / 10,
             qPrintable(QStringLiteral("glyph spans rows %1 to %2").arg(top).arg(bottom)));
}

void PictureCatalogueTest::sharpPicturesAreDrawnAnewNotEnlarged_data() {
    QTest::addColumn<int>("index");
    for (int index = PictureCatalogue::firstIndex; index <= PictureCatalogue::lastIndex; ++index) {
        QTest::addRow("%d", index) << index;
    }
}

// Fast scaling repeats each pixel as a 2 x 2 block, which is just what 2x art made by enlarging
// the 1x picture would look like. One differing pixel is enough to pass.
void PictureCatalogueTest::sharpPicturesAreDrawnAnewNotEnlarged() {
    QFETCH(int, index);
    const QImage normal = pixelsOf(PictureCatalogue(1.0).picture(index));
    const QImage sharp = pixelsOf(PictureCatalogue(2.0).picture(index));
    const QImage enlarged =
        normal.scaled(normal.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(sharp != enlarged);
}

// Compares each pair once by starting b after a. The catalogue keeps the pictures it has made, so
// the inner loop does not load them again.
void PictureCatalogueTest::noTwoPicturesOfTheListAreAlike() {
    const PictureCatalogue catalogue;
    for (int a = PictureCatalogue::firstIndex; a <= PictureCatalogue::lastIndex; ++a) {
        const QImage first = pixelsOf(catalogue.picture(a));
        for (int b = a + 1; b <= PictureCatalogue::lastIndex; ++b) {
            if (first == pixelsOf(catalogue.picture(b))) {
                QFAIL(qPrintable(QStringLiteral("pictures %1 and %2 are the same").arg(a).arg(b)));
            }
        }
    }
}

// A QVERIFY that fails returns before the art is registered again, so slots run afterwards would
// find it missing; keep this one last.
void PictureCatalogueTest::aPictureThatCannotBeLoadedIsSaidOnce() {
    // Without the compiled-in art no picture can be made. The art is registered more than
    // once (at load and by the catalogue), so it takes as many removals to be gone.
    const QResource probe(QStringLiteral(":/abacuro/art/digit-7.pixels"));
    int removed = 0;
    // Each round looks the file up by name with a new QResource, and the limit of 8 ends the loop
    // if the art never goes away. The count is kept for the restore at the end.
    for (; QResource(probe.fileName()).isValid() && removed < 8; ++removed) {
        Q_CLEANUP_RESOURCE(abacuro_art);
    }
    QVERIFY(!QResource(probe.fileName()).isValid());
    // Registration runs once per process, in the first catalogue built. Earlier slots have built
    // one, so this constructor does not bring the art back.
    const PictureCatalogue pictures(1.0);
    // Each ignoreMessage accepts a single warning and fails the test if it never comes. A second
    // one for the same picture falls through to failOnWarning, so three attempts must warn exactly
    // once. The background reports index 0.
    QTest::ignoreMessage(QtWarningMsg, "Abacuro: picture 7 (digit 7) could not be loaded");
    QTest::ignoreMessage(QtWarningMsg, "Abacuro: picture 0 (background) could not be loaded");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("could not be loaded")));
    for (int attempt = 0; attempt < 3; ++attempt) {
        QVERIFY(pictures.picture(7).isNull());
        QVERIFY(pictures.background().isNull());
    }
    // Registers the art as many times as it was removed, which restores the earlier state.
    for (; removed > 0; --removed) {
        Q_INIT_RESOURCE(abacuro_art);
    }
    // Needs a new catalogue, because the old one remembers that picture 7 was tried and would go
    // on returning a null pixmap.
    QVERIFY(!PictureCatalogue(1.0).picture(7).isNull());
}

// Supplies main with the application object that QPixmap needs. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(PictureCatalogueTest)
#include "PictureCatalogueTest.moc"
