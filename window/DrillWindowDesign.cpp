#include "DrillWindowDesign.h"

#include "DrillSurface.h"
#include "DrillTexts.h"
#include "PictureButtonKeys.h"
#include "PictureCatalogue.h"
#include "PictureControl.h"
#include "RoundedFrame.h"
#include "RuleLine.h"
#include "TallyLabel.h"
#include "TranslatedDrillWording.h"
#include "WindowFonts.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtMath>

namespace {

using Controls = DrillWindowControls;

struct FontDesign {
    qreal points = WindowFonts::defaultPoints;
    bool bold = false;
    bool italic = false;
};

constexpr FontDesign defaultFont{};
constexpr FontDesign boldFont{WindowFonts::defaultPoints, true, false};

// A colour as 0xRRGGBB; systemText stands for the system's text colour.
constexpr int systemText = -1;
constexpr int black = 0x000000;
constexpr int navy = 0x000080;
constexpr int magenta = 0xC000C0;
constexpr int darkBlue = 0x0000C0;
constexpr int blue = 0x0000FF;
constexpr int darkRed = 0xC00000;
constexpr int white = 0xFFFFFF;
constexpr int paleCyan = 0xC0FFFF;

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment centre = Qt::AlignHCenter;
constexpr Qt::Alignment right = Qt::AlignRight;

// A label; member is where the window keeps it, or null for a caption that
// never changes.
struct LabelDesign {
    std::string_view name;
    QLabel *Controls::*member;
    std::string_view caption; // UTF-8
    Twips::Rect area;
    int colour;
    FontDesign font;
    Qt::Alignment align;
};

// The labels on picMain, outside the scoreboard boxes.
// clang-format off
constexpr LabelDesign labelDesigns[] = {
    // name          kept as                  caption                                                         left, top, width, height  colour      font                  align
    // The sign is as tall as its label; centred, none of it is cut off.
    {"lbl_9",        nullptr,                 "\u00ae",                                                       {3180,  180,  135,  135}, black,      defaultFont,          left | Qt::AlignVCenter},
    {"lbl_14",       nullptr,                 QT_TRANSLATE_NOOP("DrillWindow", "- having fun with Numbers!"), {3300,  240, 2595,  255}, navy,       {9.75, false, true},  left},
    {"lbl_17",       nullptr,                 QT_TRANSLATE_NOOP("DrillWindow", "Problem No."),                {4560,  960, 1035,  195}, magenta,    defaultFont,          left},
    {"lbltotDone",   &Controls::lbltotDone,   "0",                                                            {4680, 1200,  555,  315}, darkBlue,   {12, false, false},   centre},
    {"Label2",       nullptr,                 QT_TRANSLATE_NOOP("DrillWindow", "Score"),                      {5580,  960,  795,  195}, navy,       boldFont,             centre},
    {"lblScore",     &Controls::lblScore,     "0",                                                            {5640, 1200,  735,  255}, magenta,    {9.75, true, false},  centre},
    {"lbl_15",       nullptr,                 QT_TRANSLATE_NOOP("DrillWindow", "Time"),                       {6960,  960,  435,  195}, navy,       boldFont,             left},
    {"lblStartInfo", &Controls::lblStartInfo, "",                                                             { 360, 1800, 4215,  195}, systemText, defaultFont,          left},
    {"lblInfo",      &Controls::lblInfo,      "",                                                             {5040, 3120, 2655, 1395}, magenta,    {9.75, false, false}, centre},
    {"lbl_3",        nullptr,                 QT_TRANSLATE_NOOP("DrillWindow", "The Scoreboard"),             {1620, 4560, 2115,  255}, navy,       {12, true, false},    centre},
};
// clang-format on

// The captions that name a figure for screen readers (their buddies): the
// problem number and the score; the clock's caption names the clock's box.
struct CaptionDesign {
    std::string_view caption;
    QLabel *Controls::*figure;
};
constexpr CaptionDesign figureCaptions[] = {
    {"lbl_17", &Controls::lbltotDone},
    {"Label2", &Controls::lblScore},
};
constexpr std::string_view clockCaption = "lbl_15";

// Picture1, the clock's box, and lblTime inside its border.
constexpr Twips::Rect picture1Area = {6720, 1200, 915, 315};
// clang-format off
constexpr LabelDesign timeDesign =
    {"lblTime",      &Controls::lblTime,       DrillTexts::initialClock,    {  60,    0,  735,  315}, magenta,    {9.75, true, false}, centre};
// clang-format on

// One box of the scoreboard: its header, then three rows (Correct, Wrong,
// Assisted) of a right-aligned caption and a tally.
struct ScoreBoxDesign {
    std::string_view headerName;
    std::string_view header;
    Twips::Rect headerArea;
    std::array<std::string_view, 3> captionNames;
    int captionLeft;
    std::array<QLabel *, 3> Controls::*tallies;
    std::string_view tallyName; // the row's index follows: lblAdd_0
    int tallyLeft;
};

// clang-format off
constexpr ScoreBoxDesign scoreBoxes[] = {
    // header  caption                                       left, top, width, height caption labels                  left  tallies              name        left
    {"lbl_4",  QT_TRANSLATE_NOOP("DrillWindow", "Add"),      { 900, 4920, 495, 195}, {"lbl_0",  "lbl_1",  "lbl_2"},  480,  &Controls::lblAdd,   "lblAdd",   1320},
    {"lbl_5",  QT_TRANSLATE_NOOP("DrillWindow", "Subtract"), {2340, 4920, 855, 195}, {"lbl_6",  "lbl_7",  "lbl_8"},  2100, &Controls::lblMinus, "lblMinus", 2940},
    {"lbl_10", QT_TRANSLATE_NOOP("DrillWindow", "Multiply"), {3960, 4920, 735, 195}, {"lbl_11", "lbl_12", "lbl_13"}, 3720, &Controls::lblMult,  "lblMult",  4560},
};
// clang-format on
constexpr std::array<std::string_view, 3> scoreCaptions = {
    QT_TRANSLATE_NOOP("DrillWindow", "Correct ="), QT_TRANSLATE_NOOP("DrillWindow", "Wrong ="),
    QT_TRANSLATE_NOOP("DrillWindow", "Assisted =")};
constexpr std::array<int, 3> scoreRowTops = {5280, 5520, 5760};
constexpr std::array<int, 3> tallyColours = {blue, darkRed, blue};
constexpr int captionWidth = 735;
constexpr int tallyWidth = 375;
constexpr int scoreRowHeight = 195;

struct ShapeDesign {
    std::string_view name;
    Twips::Rect area;
};

constexpr ShapeDesign shapeDesigns[] = {
    {"shp_3", {4380, 900, 2115, 615}},
    {"shp_0", {360, 5160, 1455, 915}},
    {"shp_1", {1980, 5160, 1455, 915}},
    {"shp_2", {3600, 5160, 1455, 915}},
};

struct LineDesign {
    std::string_view name;
    int fromX;
    int toX;
    int y;
    int colour;
};

constexpr LineDesign lineDesigns[] = {
    {"Line2", 360, 1560, 4740, navy},
    {"Line3", 360, 1560, 4760, white},
    {"Line1", 3780, 4980, 4740, systemText},
    {"Line4", 3780, 4980, 4760, white},
};

constexpr std::array<int, DrillEngine::slotCount> slotLefts = {900,  1440, 1920, 2580, 3360, 3780,
                                                               4320, 4800, 5280, 5760, 6240, 6720};
constexpr std::array<int, DrillEngine::slotCount> slotWidths = {480, 390, 390, 390, 420, 480,
                                                                435, 450, 450, 435, 435, 435};
constexpr int slotTop = 2400;
constexpr int slotHeight = 540;

// A picture control; operation buttons sit in imgOper at their position.
struct PictureDesign {
    std::string_view name;
    PictureControl *Controls::*member;
    Twips::Rect area;
};

struct OperDesign {
    OpType op; // named imgOper_<its button index>
    Twips::Rect area;
};

constexpr OperDesign operDesigns[] = {
    {OpType::Add, {420, 1020, 435, 435}},
    {OpType::Minus, {1200, 1020, 435, 435}},
    {OpType::Multi, {1980, 1020, 435, 435}},
};
constexpr PictureDesign pictureDesigns[] = {
    {"imgGo", &Controls::imgGo, {3060, 1020, 435, 435}},
    {"imgReward", &Controls::imgReward, {5880, 1680, 375, 375}},
};

struct ButtonDesign {
    std::string_view name;
    QPushButton *Controls::*member;
    std::string_view caption;
    Twips::Rect area;
    std::string_view toolTip;
};

// clang-format off
constexpr ButtonDesign buttonDesigns[] = {
    // name       kept as               caption                                              left, top, width, height tool tip
    {"cmdWho",    &Controls::cmdWho,    QT_TRANSLATE_NOOP("DrillWindow", "&Info"),           { 360, 3900,  675, 315}, QT_TRANSLATE_NOOP("DrillWindow", "How to use Abacuro")},
    {"cmdReset",  &Controls::cmdReset,  QT_TRANSLATE_NOOP("DrillWindow", "&Reset"),          { 360, 4260,  675, 315}, QT_TRANSLATE_NOOP("DrillWindow", "Start New session")},
    {"cmdSolve",  &Controls::cmdSolve,  QT_TRANSLATE_NOOP("DrillWindow", "&Solve"),          {5220, 4620,  915, 375}, QT_TRANSLATE_NOOP("DrillWindow", " Solve the present expression ")},
    {"cmdReport", &Controls::cmdReport, QT_TRANSLATE_NOOP("DrillWindow", "&Today's Report"), {5220, 5100, 1335, 435}, QT_TRANSLATE_NOOP("DrillWindow", " View and Print today's drill ")},
    {"cmdConfig", &Controls::cmdConfig, QT_TRANSLATE_NOOP("DrillWindow", "&Config.."),       {5220, 5640, 1335, 435}, QT_TRANSLATE_NOOP("DrillWindow", " Set range of numbers ")},
};
// clang-format on
// Exit carries the exit picture above its caption.
constexpr std::string_view exitName = "cmdExit";
constexpr std::string_view exitCaption = QT_TRANSLATE_NOOP("DrillWindow", "E&xit");
constexpr Twips::Rect exitArea = {6780, 5100, 915, 975};
constexpr std::string_view exitToolTip = QT_TRANSLATE_NOOP("DrillWindow", " Exit ");

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A caption or tool tip of the tables above in the application's language;
// english is one of their literals, so it ends in a null.
QString translated(std::string_view english) {
    return QCoreApplication::translate("DrillWindow", english.data());
}

// The labels were sized for their English captions. A translation that needs more room on
// its one line widens the label away from the edge its text keeps: a left-aligned caption
// grows to the right, a right-aligned one to the left, a centred one to both sides. English
// captions fit, so their labels keep the designed size.
void widenForItsCaption(QLabel *label, Qt::Alignment align) {
    const QString caption = label->text();
    const QFontMetricsF metrics(label->font());
    if (caption.isEmpty() || caption.contains(QLatin1Char('\n')) ||
        label->height() >= 2 * metrics.lineSpacing()) {
        return;
    }
    const int extra = qCeil(metrics.horizontalAdvance(caption)) - label->width();
    if (extra <= 0) {
        return;
    }
    QRect area = label->geometry();
    if (align & Qt::AlignRight) {
        area.setLeft(area.left() - extra);
    } else if (align & Qt::AlignHCenter) {
        area.adjust(-extra / 2, 0, extra - extra / 2, 0);
    } else {
        area.setRight(area.right() + extra);
    }
    label->setGeometry(area);
}

QColor colourOf(int rgb, const QPalette &palette) {
    return rgb == systemText ? palette.color(QPalette::WindowText) : QColor(QRgb(rgb));
}

// Styles label as designed and returns it.
QLabel *designed(QLabel *label, const LabelDesign &design) {
    label->setObjectName(text(design.name));
    label->setGeometry(Twips::toRect(design.area));
    label->setTextFormat(Qt::PlainText);
    label->setText(translated(design.caption));
    label->setWordWrap(true);
    // Text starts at the top of its label unless the design says otherwise.
    const bool vertical = (design.align & Qt::AlignVertical_Mask) != Qt::Alignment();
    label->setAlignment(vertical ? design.align : design.align | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    label->setFont(WindowFonts::font(design.font.points, design.font.bold, design.font.italic));
    widenForItsCaption(label, design.align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colourOf(design.colour, palette));
    label->setPalette(palette);
    // Transparent: the art shows through, and clicks fall through to picMain.
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel *makeLabel(const LabelDesign &design, QWidget *parent) {
    return designed(new QLabel(parent), design);
}

PictureControl *makePicture(std::string_view name, const Twips::Rect &area, QWidget *parent) {
    auto *picture = new PictureControl(parent);
    picture->setObjectName(text(name));
    picture->setGeometry(Twips::toRect(area));
    return picture;
}

void createOutlines(QWidget *picMain) {
    for (const ShapeDesign &design : shapeDesigns) {
        auto *shape = new RoundedFrame(QColor(QRgb(paleCyan)), picMain);
        shape->setObjectName(text(design.name));
        shape->setGeometry(Twips::toRect(design.area));
    }
    for (const LineDesign &design : lineDesigns) {
        auto *line = new RuleLine(colourOf(design.colour, picMain->palette()), picMain);
        line->setObjectName(text(design.name));
        const int x = Twips::toPixels(design.fromX);
        line->setGeometry(x, Twips::toPixels(design.y), Twips::toPixels(design.toX) - x, 1);
    }
}

void createClock(Controls &controls) {
    auto *box = new QFrame(controls.picMain);
    box->setObjectName(QStringLiteral("Picture1"));
    box->setGeometry(Twips::toRect(picture1Area));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(1);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, QColor(QRgb(paleCyan)));
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    controls.Picture1 = box;

    QLabel *clock = makeLabel(timeDesign, box);
    const int border = box->frameWidth();
    clock->move(clock->pos() + QPoint(border, border));
    controls.*timeDesign.member = clock;
}

void createScoreboard(Controls &controls) {
    for (const ScoreBoxDesign &box : scoreBoxes) {
        makeLabel({box.headerName, nullptr, box.header, box.headerArea, navy, boldFont, left},
                  controls.picMain);
        for (std::size_t row = 0; row < scoreRowTops.size(); ++row) {
            makeLabel({box.captionNames[row],
                       nullptr,
                       scoreCaptions[row],
                       {box.captionLeft, scoreRowTops[row], captionWidth, scoreRowHeight},
                       navy,
                       defaultFont,
                       right},
                      controls.picMain);
            const std::string name = std::string(box.tallyName) + '_' + std::to_string(row);
            QLabel *tally =
                designed(new TallyLabel(controls.picMain),
                         {name,
                          nullptr,
                          "000",
                          {box.tallyLeft, scoreRowTops[row], tallyWidth, scoreRowHeight},
                          tallyColours[row],
                          boldFont,
                          left});
            // Screen readers name it by its box and row: "Add, Correct".
            tally->setAccessibleName(
                translated(box.header) + QStringLiteral(", ") +
                translated(scoreCaptions[row]).remove(QLatin1Char('=')).trimmed());
            (controls.*box.tallies)[row] = tally;
        }
    }
}

void createCommandButtons(Controls &controls, const PictureCatalogue &pictures) {
    for (const ButtonDesign &design : buttonDesigns) {
        auto *button = new QPushButton(translated(design.caption), controls.picMain);
        button->setObjectName(text(design.name));
        button->setGeometry(Twips::toRect(design.area));
        button->setToolTip(translated(design.toolTip));
        button->setAutoDefault(false);
        controls.*design.member = button;
    }
    // The first problem enables Solve.
    controls.cmdSolve->setEnabled(false);

    auto *exit = new QToolButton(controls.picMain);
    exit->setObjectName(text(exitName));
    exit->setGeometry(Twips::toRect(exitArea));
    exit->setText(translated(exitCaption));
    exit->setToolTip(translated(exitToolTip));
    exit->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    exit->setIcon(QIcon(pictures.exitPicture()));
    exit->setIconSize(pictures.exitPicture().deviceIndependentSize().toSize());
    exit->setFocusPolicy(Qt::StrongFocus);
    controls.cmdExit = exit;
}

} // namespace

namespace DrillWindowDesign {

Twips::Rect slotArea(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return {slotLefts.at(i), slotTop, slotWidths.at(i), slotHeight};
}

void createControls(QWidget &window, DrillWindowControls &controls,
                    const PictureCatalogue &pictures) {
    auto *picMain = new DrillSurface(&window);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setGeometry(Twips::toRect(picMainArea));
    picMain->setBackground(pictures.background());
    controls.picMain = picMain;

    // Outlines first, so that everything else is drawn over them.
    createOutlines(picMain);
    createClock(controls);
    std::map<std::string_view, QLabel *> captions;
    for (const LabelDesign &design : labelDesigns) {
        QLabel *label = makeLabel(design, picMain);
        if (design.member) {
            controls.*design.member = label;
        } else {
            captions.emplace(design.name, label);
        }
    }
    for (const CaptionDesign &design : figureCaptions) {
        captions.at(design.caption)->setBuddy(controls.*design.figure);
    }
    captions.at(clockCaption)->setBuddy(controls.Picture1);
    controls.lblStartInfo->setText(TranslatedDrillWording::text(DrillPhrase::StartPrompt));
    createScoreboard(controls);

    for (int slot = 0; slot < DrillEngine::slotCount; ++slot) {
        const QString name = QStringLiteral("img_%1").arg(slot);
        controls.img[static_cast<std::size_t>(slot)] =
            makePicture(name.toStdString(), slotArea(slot), picMain);
    }
    picMain->setAnswerRow(Twips::toRect(expressionRowArea));
    for (const OperDesign &design : operDesigns) {
        const QString name = QStringLiteral("imgOper_%1").arg(operButtonIndex(design.op));
        PictureControl *button = makePicture(name.toStdString(), design.area, picMain);
        const PictureButtonKeys::Button &keys = PictureButtonKeys::operation(design.op);
        button->setToolTip(PictureButtonKeys::toolTip(keys));
        // The name makes it a button for screen readers (PictureControlAccessible).
        button->setAccessibleName(PictureButtonKeys::nameOf(keys));
        // In the Tab ring, after picMain, in the order of the buttons.
        button->setFocusPolicy(Qt::TabFocus);
        controls.operButton(design.op) = button;
    }
    for (const PictureDesign &design : pictureDesigns) {
        controls.*design.member = makePicture(design.name, design.area, picMain);
    }
    controls.imgGo->setToolTip(PictureButtonKeys::toolTip(PictureButtonKeys::go));
    controls.imgGo->setAccessibleName(PictureButtonKeys::nameOf(PictureButtonKeys::go));
    controls.imgGo->setFocusPolicy(Qt::TabFocus);
    controls.imgReward->setAccessibleName(QCoreApplication::translate("DrillWindow", "Reward"));
    controls.imgReward->setAccessibleDescription(
        QCoreApplication::translate("DrillWindow", "A cheerful picture"));

    createCommandButtons(controls, pictures);
}

} // namespace DrillWindowDesign
