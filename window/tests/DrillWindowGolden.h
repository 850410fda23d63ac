#pragma once

// The drill window's face as designed, one row a control: the places, sizes, captions,
// colours and fonts that the design test and the window tests both check, so that moving
// or restyling a control is one line here. Places are in twips, relative to picMain (the
// clock to the inside of its box), as designed; the tests compare them in pixels.

#include "Twips.h"
#include "WindowFonts.h"

#include <iterator>

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QTest>

namespace DrillWindowGolden {

// A colour of the design as 0xRRGGBB; systemText stands for the system's text colour.
inline constexpr int systemText = -1;
inline constexpr int navy = 0x000080;
inline constexpr int magenta = 0xC000C0;
inline constexpr int blue = 0x0000FF;
inline constexpr int darkRed = 0xC00000;
inline const QColor paleCyan(192, 255, 255);

inline constexpr Qt::Alignment left = Qt::AlignLeft;
inline constexpr Qt::Alignment centre = Qt::AlignHCenter;
inline constexpr Qt::Alignment right = Qt::AlignRight;

inline QRect pixels(int left, int top, int width, int height) {
    return {Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
            Twips::toPixels(height)};
}

struct LabelRow {
    const char *name;
    const char *caption; // as shown once the window is up (UTF-8)
    int left, top, width, height;
    int rgb;
    qreal points;
    bool bold;
    bool italic;
    Qt::Alignment align;

    QRect area() const { return pixels(left, top, width, height); }
};

// Every label on picMain. The score and the tallies are blank after start-up,
// which resets the session; their design texts never show.
// clang-format off
inline constexpr LabelRow labelRows[] = {
    {"lbl_9",        "\u00ae",                                                  3180,  180,  135,  135, 0x000000,   8.25, false, false, left},
    {"lbl_14",       "- having fun with Numbers!",                              3300,  240, 2595,  255, navy,       9.75, false, true,  left},
    {"lbl_17",       "Problem No.",                                             4560,  960, 1035,  195, magenta,    8.25, false, false, left},
    {"lbltotDone",   "0",                                                       4680, 1200,  555,  315, 0x0000C0,   12,   false, false, centre},
    {"Label2",       "Score",                                                   5580,  960,  795,  195, navy,       8.25, true,  false, centre},
    {"lblScore",     "",                                                        5640, 1200,  735,  255, magenta,    9.75, true,  false, centre},
    {"lbl_15",       "Time",                                                    6960,  960,  435,  195, navy,       8.25, true,  false, left},
    {"lblStartInfo", "What do you want to do today? Select One of the buttons",  360, 1800, 4215,  195, systemText, 8.25, false, false, left},
    {"lblInfo",      "",                                                        5040, 3120, 2655, 1395, magenta,    9.75, false, false, centre},
    {"lbl_3",        "The Scoreboard",                                          1620, 4560, 2115,  255, navy,       12,   true,  false, centre},
    // The scoreboard: a header, three captions and three tallies per box.
    {"lbl_4",        "Add",                                                      900, 4920,  495,  195, navy,       8.25, true,  false, left},
    {"lbl_0",        "Correct =",                                                480, 5280,  735,  195, navy,       8.25, false, false, right},
    {"lbl_1",        "Wrong =",                                                  480, 5520,  735,  195, navy,       8.25, false, false, right},
    {"lbl_2",        "Assisted =",                                               480, 5760,  735,  195, navy,       8.25, false, false, right},
    {"lblAdd_0",     "",                                                        1320, 5280,  375,  195, blue,       8.25, true,  false, left},
    {"lblAdd_1",     "",                                                        1320, 5520,  375,  195, darkRed,    8.25, true,  false, left},
    {"lblAdd_2",     "",                                                        1320, 5760,  375,  195, blue,       8.25, true,  false, left},
    {"lbl_5",        "Subtract",                                                2340, 4920,  855,  195, navy,       8.25, true,  false, left},
    {"lbl_6",        "Correct =",                                               2100, 5280,  735,  195, navy,       8.25, false, false, right},
    {"lbl_7",        "Wrong =",                                                 2100, 5520,  735,  195, navy,       8.25, false, false, right},
    {"lbl_8",        "Assisted =",                                              2100, 5760,  735,  195, navy,       8.25, false, false, right},
    {"lblMinus_0",   "",                                                        2940, 5280,  375,  195, blue,       8.25, true,  false, left},
    {"lblMinus_1",   "",                                                        2940, 5520,  375,  195, darkRed,    8.25, true,  false, left},
    {"lblMinus_2",   "",                                                        2940, 5760,  375,  195, blue,       8.25, true,  false, left},
    {"lbl_10",       "Multiply",                                                3960, 4920,  735,  195, navy,       8.25, true,  false, left},
    {"lbl_11",       "Correct =",                                               3720, 5280,  735,  195, navy,       8.25, false, false, right},
    {"lbl_12",       "Wrong =",                                                 3720, 5520,  735,  195, navy,       8.25, false, false, right},
    {"lbl_13",       "Assisted =",                                              3720, 5760,  735,  195, navy,       8.25, false, false, right},
    {"lblMult_0",    "",                                                        4560, 5280,  375,  195, blue,       8.25, true,  false, left},
    {"lblMult_1",    "",                                                        4560, 5520,  375,  195, darkRed,    8.25, true,  false, left},
    {"lblMult_2",    "",                                                        4560, 5760,  375,  195, blue,       8.25, true,  false, left},
};

// The clock, inside its box's sunken border of clockBorder pixels.
inline constexpr LabelRow clockRow =
    {"lblTime",      "00.00",                                                     60,    0,  735,  315, magenta,    9.75, true,  false, centre};
// clang-format on
inline constexpr int clockBorder = 1;

struct OutlineRow {
    const char *name;
    int left, top, width, height;

    QRect area() const { return pixels(left, top, width, height); }
};

// picMain, which fills the window: the window takes its size.
inline constexpr OutlineRow picMainRow = {"picMain", 0, 0, 8115, 6435};

// The clock's box, filled pale cyan.
inline constexpr OutlineRow clockBoxRow = {"Picture1", 6720, 1200, 915, 315};

// The rounded frames, drawn in pale cyan.
inline constexpr OutlineRow frameRows[] = {
    {"shp_3", 4380, 900, 2115, 615},
    {"shp_0", 360, 5160, 1455, 915},
    {"shp_1", 1980, 5160, 1455, 915},
    {"shp_2", 3600, 5160, 1455, 915},
};

// The command buttons, Exit last.
inline constexpr OutlineRow buttonRows[] = {
    {"cmdWho", 360, 3900, 675, 315},      {"cmdReset", 360, 4260, 675, 315},
    {"cmdSolve", 5220, 4620, 915, 375},   {"cmdReport", 5220, 5100, 1335, 435},
    {"cmdConfig", 5220, 5640, 1335, 435}, {"cmdExit", 6780, 5100, 915, 975},
};

struct RuleRow {
    const char *name;
    int fromX, toX, y;
    int rgb;

    // One pixel high, from its left end to its right one.
    QRect area() const {
        const int x = Twips::toPixels(fromX);
        return {x, Twips::toPixels(y), Twips::toPixels(toX) - x, 1};
    }
};

// The rules that etch the scoreboard's title.
inline constexpr RuleRow ruleRows[] = {
    {"Line2", 360, 1560, 4740, navy},
    {"Line3", 360, 1560, 4760, 0xFFFFFF},
    {"Line1", 3780, 4980, 4740, systemText},
    {"Line4", 3780, 4980, 4760, 0xFFFFFF},
};

// The picture controls take the size of the picture they show: a place in twips, a size in
// pixels, as they stand at start-up.
struct PictureRow {
    const char *name;
    int left, top;
    QSize size;

    QRect area() const {
        return {Twips::toPixels(left), Twips::toPixels(top), size.width(), size.height()};
    }
};

inline const PictureRow pictureRows[] = {
    {"imgOper_15", 420, 1020, {46, 45}}, {"imgOper_19", 1980, 1020, {46, 45}},
    {"imgGo", 3060, 1020, {46, 45}},     {"imgReward", 5880, 1680, {32, 32}},
    {"img_0", 900, 2400, {32, 36}},      {"img_7", 4800, 2400, {30, 36}},
    {"img_11", 6720, 2400, {29, 36}},
};

// The design's colour; systemText is `window`'s text colour.
inline QColor colour(int rgb, const QWidget &window) {
    return rgb == systemText ? window.palette().color(QPalette::WindowText) : QColor(QRgb(rgb));
}

// Fails the running Qt test unless `label` has the colour, font and alignment of `design`,
// wraps its words and leaves the art behind it showing.
inline void verifyLook(const QLabel &label, const LabelRow &design, const QWidget &window) {
    QCOMPARE(label.palette().color(QPalette::WindowText), colour(design.rgb, window));
    QCOMPARE(label.font().family(), WindowFonts::family());
    QCOMPARE(label.font().pointSizeF(), design.points);
    QCOMPARE(label.font().bold(), design.bold);
    QCOMPARE(label.font().italic(), design.italic);
    QCOMPARE(label.alignment() & Qt::AlignHorizontal_Mask, design.align);
    QVERIFY(label.wordWrap());
    QVERIFY(!label.autoFillBackground());
}

// A data column "row" with one row a line of `rows`, named after its control.
template <typename Row, std::size_t count> void addRows(const Row (&rows)[count]) {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < count; ++i) {
        QTest::newRow(rows[i].name) << int(i);
    }
}

} // namespace DrillWindowGolden
