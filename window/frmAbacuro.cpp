#include "frmAbacuro.h"

#include "BuildReport.h"
#include "CommandButtonStyle.h"
#include "DrillSurface.h"
#include "HelpText.h"
#include "PictureControl.h"
#include "RangeSettings.h"
#include "RoundedFrame.h"
#include "RuleLine.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "WindowFonts.h"
#include "frmConfig.h"
#include "frmReport.h"

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

using Twips::toPixels;

// A place and size in twips, relative to the container's top-left corner.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

QRect toPixels(const TwipsRect &r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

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

QColor colourOf(int rgb, const QPalette &palette) {
    return rgb == systemText ? palette.color(QPalette::WindowText) : QColor(QRgb(rgb));
}

struct LabelDesign {
    const char *name;
    const char *caption; // UTF-8
    TwipsRect area;
    int colour;
    FontDesign font;
    Qt::Alignment align;
};

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment centre = Qt::AlignHCenter;
constexpr Qt::Alignment right = Qt::AlignRight;

// The labels on picMain, outside the scoreboard boxes.
const LabelDesign labelDesigns[] = {
    // The sign is as tall as its label; centred, none of it is cut off.
    {"lbl_9", "\u00ae", {3180, 180, 135, 135}, black, defaultFont, left | Qt::AlignVCenter},
    {"lbl_14",
     "- having fun with Numbers!",
     {3300, 240, 2595, 255},
     navy,
     {9.75, false, true},
     left},
    {"lbl_17", "Problem No.", {4560, 960, 1035, 195}, magenta, defaultFont, left},
    {"lbltotDone", "0", {4680, 1200, 555, 315}, darkBlue, {12, false, false}, centre},
    {"Label2", "Score", {5580, 960, 795, 195}, navy, boldFont, centre},
    {"lblScore", "0", {5640, 1200, 735, 255}, magenta, {9.75, true, false}, centre},
    {"lbl_15", "Time", {6960, 960, 435, 195}, navy, boldFont, left},
    {"lblStartInfo",
     "What do you want to do today? Select One of the buttons",
     {360, 1800, 4215, 195},
     systemText,
     defaultFont,
     left},
    {"lblInfo", "", {5040, 3120, 2655, 1395}, magenta, {9.75, false, false}, centre},
    {"lbl_3", "The Scoreboard", {1620, 4560, 2115, 255}, navy, {12, true, false}, centre},
};

// lblTime, relative to the inside of Picture1's border.
const LabelDesign timeDesign = {"lblTime",           "00.00", {60, 0, 735, 315}, magenta,
                                {9.75, true, false}, centre};
constexpr TwipsRect picture1Area = {6720, 1200, 915, 315};

// One box of the scoreboard: its header, the three caption labels and the
// three tally labels, in rows for Correct, Wrong and Assisted.
struct ScoreBoxDesign {
    const char *headerName;
    const char *header;
    TwipsRect headerArea;
    std::array<const char *, 3> captionNames;
    int captionLeft;
    const char *tallyPrefix;
    int tallyLeft;
};

const ScoreBoxDesign scoreBoxes[] = {
    {"lbl_4", "Add", {900, 4920, 495, 195}, {"lbl_0", "lbl_1", "lbl_2"}, 480, "lblAdd", 1320},
    {"lbl_5",
     "Subtract",
     {2340, 4920, 855, 195},
     {"lbl_6", "lbl_7", "lbl_8"},
     2100,
     "lblMinus",
     2940},
    {"lbl_10",
     "Multiply",
     {3960, 4920, 735, 195},
     {"lbl_11", "lbl_12", "lbl_13"},
     3720,
     "lblMult",
     4560},
};
constexpr std::array<const char *, 3> scoreCaptions = {"Correct =", "Wrong =", "Assisted ="};
constexpr std::array<int, 3> scoreRowTops = {5280, 5520, 5760};
constexpr std::array<int, 3> tallyColours = {blue, darkRed, blue};
constexpr int captionWidth = 735;
constexpr int tallyWidth = 375;
constexpr int scoreRowHeight = 195;

struct ShapeDesign {
    const char *name;
    TwipsRect area;
};

const ShapeDesign shapeDesigns[] = {
    {"shp_3", {4380, 900, 2115, 615}},
    {"shp_0", {360, 5160, 1455, 915}},
    {"shp_1", {1980, 5160, 1455, 915}},
    {"shp_2", {3600, 5160, 1455, 915}},
};

struct LineDesign {
    const char *name;
    int fromX;
    int toX;
    int y;
    int colour;
};

const LineDesign lineDesigns[] = {
    {"Line2", 360, 1560, 4740, navy},
    {"Line3", 360, 1560, 4760, white},
    {"Line1", 3780, 4980, 4740, systemText},
    {"Line4", 3780, 4980, 4760, white},
};

struct PictureDesign {
    const char *name;
    TwipsRect area;
};

const PictureDesign operDesigns[] = {
    {"imgOper_15", {420, 1020, 435, 435}},
    {"imgOper_17", {1200, 1020, 435, 435}},
    {"imgOper_19", {1980, 1020, 435, 435}},
};
constexpr PictureDesign goDesign = {"imgGo", {3060, 1020, 435, 435}};
constexpr PictureDesign rewardDesign = {"imgReward", {5880, 1680, 375, 375}};

constexpr std::array<int, DrillEngine::slotCount> slotLayoutLefts = {
    900, 1440, 1920, 2580, 3360, 3780, 4320, 4800, 5280, 5760, 6240, 6720};
constexpr std::array<int, DrillEngine::slotCount> slotLayoutWidths = {480, 390, 390, 390, 420, 480,
                                                                      435, 450, 450, 435, 435, 435};
constexpr int slotTop = 2400;
constexpr int slotHeight = 540;

struct ButtonDesign {
    const char *name;
    const char *caption;
    TwipsRect area;
    const char *toolTip;
};

const ButtonDesign buttonDesigns[] = {
    {"cmdWho", "&Info", {360, 3900, 675, 315}, "How to use Abacuro"},
    {"cmdReset", "&Reset", {360, 4260, 675, 315}, "Start New session"},
    {"cmdSolve", "&Solve", {5220, 4620, 915, 375}, " Solve the present expression "},
    {"cmdReport", "&Today's Report", {5220, 5100, 1335, 435}, " View and Print today's drill "},
    {"cmdConfig", "&Config..", {5220, 5640, 1335, 435}, " Set range of numbers "},
};
const ButtonDesign exitDesign = {"cmdExit", "E&xit", {6780, 5100, 915, 975}, " Exit "};

constexpr TwipsRect picMainArea = {0, 0, 8115, 6435};

QString text(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// The engine's line breaks are CR LF; a label breaks lines at LF.
QString labelText(const std::string &engineText) {
    QString shown = QString::fromStdString(engineText);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// The position of an operation button's index (15, 17, 19) in imgOper.
std::optional<std::size_t> operSlot(int index) {
    if (index != 15 && index != 17 && index != 19) {
        return std::nullopt;
    }
    return static_cast<std::size_t>((index - 15) / 2);
}

// The engine's code of a mouse button: 1 left, 2 right, 4 middle, 0 others.
int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return DrillEngine::leftButton;
    case Qt::RightButton:
        return DrillEngine::rightButton;
    case Qt::MiddleButton:
        return DrillEngine::middleButton;
    default:
        return 0;
    }
}

QLabel *makeLabel(const LabelDesign &design, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(text(design.name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text(design.caption));
    label->setWordWrap(true);
    // Text starts at the top of its label unless the design says otherwise.
    const bool vertical = (design.align & Qt::AlignVertical_Mask) != Qt::Alignment();
    label->setAlignment(vertical ? design.align : design.align | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    label->setFont(WindowFonts::font(design.font.points, design.font.bold, design.font.italic));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colourOf(design.colour, palette));
    label->setPalette(palette);
    // Transparent: the art shows through, and clicks fall through to picMain.
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

frmAbacuro::frmAbacuro(QWidget *parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    createControls();
    layOutControls();
    connectControls();
    Form_Load();
}

frmAbacuro::~frmAbacuro() = default;

qreal frmAbacuro::screenRatio() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

void frmAbacuro::createControls() {
    setObjectName(QStringLiteral("frmAbacuro"));
    setWindowTitle(QStringLiteral("Abacuro"));
    setWindowIcon(QIcon(imlNums.windowIcon()));
    setFont(WindowFonts::font());

    picMain = new DrillSurface(this);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setBackground(imlNums.background());

    // Outlines first, so that everything else is drawn over them.
    for (const ShapeDesign &design : shapeDesigns) {
        auto *shape = new RoundedFrame(QColor(QRgb(paleCyan)), picMain);
        shape->setObjectName(text(design.name));
    }
    for (const LineDesign &design : lineDesigns) {
        auto *line = new RuleLine(colourOf(design.colour, palette()), picMain);
        line->setObjectName(text(design.name));
    }

    Picture1 = new QFrame(picMain);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(1);
    Picture1->setFocusPolicy(Qt::NoFocus);
    Picture1->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette picturePalette = Picture1->palette();
    picturePalette.setColor(QPalette::Window, QColor(QRgb(paleCyan)));
    Picture1->setPalette(picturePalette);
    Picture1->setAutoFillBackground(true);
    lblTime = makeLabel(timeDesign, Picture1);

    for (const LabelDesign &design : labelDesigns) {
        makeLabel(design, picMain);
    }
    lblInfo = picMain->findChild<QLabel *>(QStringLiteral("lblInfo"));
    lblStartInfo = picMain->findChild<QLabel *>(QStringLiteral("lblStartInfo"));
    lblScore = picMain->findChild<QLabel *>(QStringLiteral("lblScore"));
    lbltotDone = picMain->findChild<QLabel *>(QStringLiteral("lbltotDone"));

    createScoreboard();

    for (std::size_t i = 0; i < img.size(); ++i) {
        img[i] = new PictureControl(picMain);
        img[i]->setObjectName(QStringLiteral("img_%1").arg(i));
    }
    for (std::size_t i = 0; i < imgOper.size(); ++i) {
        imgOper[i] = new PictureControl(picMain);
        imgOper[i]->setObjectName(text(operDesigns[i].name));
    }
    imgGo = new PictureControl(picMain);
    imgGo->setObjectName(text(goDesign.name));
    imgReward = new PictureControl(picMain);
    imgReward->setObjectName(text(rewardDesign.name));

    createCommandButtons();

    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    tmr1->setInterval(1000);
}

void frmAbacuro::createScoreboard() {
    const std::array<std::array<QLabel *, 3> *, 3> tallies = {&lblAdd, &lblMinus, &lblMult};
    for (std::size_t box = 0; box < std::size(scoreBoxes); ++box) {
        const ScoreBoxDesign &design = scoreBoxes[box];
        makeLabel({design.headerName, design.header, design.headerArea, navy, boldFont, left},
                  picMain);
        for (std::size_t row = 0; row < 3; ++row) {
            const TwipsRect captionArea = {design.captionLeft, scoreRowTops[row], captionWidth,
                                           scoreRowHeight};
            makeLabel({design.captionNames[row], scoreCaptions[row], captionArea, navy, defaultFont,
                       right},
                      picMain);
            const std::string tallyName =
                std::string(design.tallyPrefix) + '_' + std::to_string(row);
            const TwipsRect tallyArea = {design.tallyLeft, scoreRowTops[row], tallyWidth,
                                         scoreRowHeight};
            (*tallies[box])[row] = makeLabel(
                {tallyName.c_str(), "000", tallyArea, tallyColours[row], boldFont, left}, picMain);
        }
    }
}

void frmAbacuro::createCommandButtons() {
    QPushButton **buttons[] = {&cmdWho, &cmdReset, &cmdSolve, &cmdReport, &cmdConfig};
    for (std::size_t i = 0; i < std::size(buttonDesigns); ++i) {
        const ButtonDesign &design = buttonDesigns[i];
        auto *button = new QPushButton(text(design.caption), picMain);
        button->setObjectName(text(design.name));
        button->setToolTip(text(design.toolTip));
        button->setAutoDefault(false);
        *buttons[i] = button;
    }
    cmdSolve->setEnabled(false);

    cmdExit = new QToolButton(picMain);
    cmdExit->setObjectName(text(exitDesign.name));
    cmdExit->setText(text(exitDesign.caption));
    cmdExit->setToolTip(text(exitDesign.toolTip));
    cmdExit->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    cmdExit->setIcon(QIcon(imlNums.exitPicture()));
    cmdExit->setIconSize(imlNums.exitPicture().deviceIndependentSize().toSize());
    cmdExit->setFocusPolicy(Qt::StrongFocus);
}

void frmAbacuro::layOutControls() {
    picMain->setGeometry(toPixels(picMainArea));

    for (const ShapeDesign &design : shapeDesigns) {
        picMain->findChild<QWidget *>(text(design.name))->setGeometry(toPixels(design.area));
    }
    for (const LineDesign &design : lineDesigns) {
        const int x = toPixels(design.fromX);
        picMain->findChild<QWidget *>(text(design.name))
            ->setGeometry(x, toPixels(design.y), toPixels(design.toX) - x, 1);
    }

    Picture1->setGeometry(toPixels(picture1Area));
    const int border = Picture1->frameWidth();
    lblTime->setGeometry(toPixels(timeDesign.area).translated(border, border));

    for (const LabelDesign &design : labelDesigns) {
        picMain->findChild<QLabel *>(text(design.name))->setGeometry(toPixels(design.area));
    }
    for (const ScoreBoxDesign &design : scoreBoxes) {
        picMain->findChild<QLabel *>(text(design.headerName))
            ->setGeometry(toPixels(design.headerArea));
        for (std::size_t row = 0; row < 3; ++row) {
            picMain->findChild<QLabel *>(text(design.captionNames[row]))
                ->setGeometry(toPixels(
                    {design.captionLeft, scoreRowTops[row], captionWidth, scoreRowHeight}));
        }
    }
    const std::array<const std::array<QLabel *, 3> *, 3> tallies = {&lblAdd, &lblMinus, &lblMult};
    for (std::size_t box = 0; box < std::size(scoreBoxes); ++box) {
        for (std::size_t row = 0; row < 3; ++row) {
            (*tallies[box])[row]->setGeometry(toPixels(
                {scoreBoxes[box].tallyLeft, scoreRowTops[row], tallyWidth, scoreRowHeight}));
        }
    }

    for (int slot = 0; slot < DrillEngine::slotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        slotLeftTwips[i] = slotLayoutLefts[i];
        slotWidthTwips[i] = slotLayoutWidths[i];
        img[i]->setGeometry(
            toPixels(TwipsRect{slotLayoutLefts[i], slotTop, slotLayoutWidths[i], slotHeight}));
    }
    for (std::size_t i = 0; i < imgOper.size(); ++i) {
        imgOper[i]->setGeometry(toPixels(operDesigns[i].area));
    }
    imgGo->setGeometry(toPixels(goDesign.area));
    imgReward->setGeometry(toPixels(rewardDesign.area));

    cmdWho->setGeometry(toPixels(buttonDesigns[0].area));
    cmdReset->setGeometry(toPixels(buttonDesigns[1].area));
    cmdSolve->setGeometry(toPixels(buttonDesigns[2].area));
    cmdReport->setGeometry(toPixels(buttonDesigns[3].area));
    cmdConfig->setGeometry(toPixels(buttonDesigns[4].area));
    cmdExit->setGeometry(toPixels(exitDesign.area));
}

void frmAbacuro::connectControls() {
    connect(picMain, &DrillSurface::characterTyped, this, [this](int code) {
        auto KeyAscii = static_cast<std::int16_t>(code);
        picMain_KeyPress(KeyAscii);
    });
    for (const int index : operIndexes) {
        connect(operButton(index), &PictureControl::mouseDown, this,
                [this, index](Qt::MouseButton button) {
                    imgOper_MouseDown(index, buttonCode(button));
                });
    }
    connect(imgGo, &PictureControl::mouseDown, this,
            [this](Qt::MouseButton button) { imgGo_MouseDown(buttonCode(button)); });
    connect(imgGo, &PictureControl::mouseUp, this,
            [this](Qt::MouseButton button) { imgGo_MouseUp(buttonCode(button)); });
    connect(imgGo, &PictureControl::clicked, this, [this] { imgGo_Click(); });
    // The other picture controls react to nothing; a press on them still
    // gives the focus back to picMain.
    for (PictureControl *picture : img) {
        connect(picture, &PictureControl::mouseDown, this, [this] { focusDrillSurface(); });
    }
    connect(imgReward, &PictureControl::mouseDown, this, [this] { focusDrillSurface(); });

    connect(cmdWho, &QPushButton::clicked, this, &frmAbacuro::cmdWho_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmAbacuro::cmdReset_Click);
    connect(cmdSolve, &QPushButton::clicked, this, &frmAbacuro::cmdSolve_Click);
    connect(cmdReport, &QPushButton::clicked, this, &frmAbacuro::cmdReport_Click);
    connect(cmdConfig, &QPushButton::clicked, this, &frmAbacuro::cmdConfig_Click);
    connect(cmdExit, &QToolButton::clicked, this, &frmAbacuro::cmdExit_Click);
    connect(tmr1, &QTimer::timeout, this, &frmAbacuro::tmr1_Timer);
}

void frmAbacuro::Form_Load() {
    // 1. The window is exactly the picture area, centred on the screen.
    setFixedSize(picMain->size());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    // 2. The raised operation buttons and the Go button, still hidden.
    for (const int index : operIndexes) {
        operButton(index)->setPicture(imlNums.picture(index));
    }
    imgGo->setPicture(imlNums.picture(Pictures::goUp));
    imgGo->hide();

    // 3. The first reward picture.
    drill.showNewReward();

    // 4. The command buttons' colour, in this order. The style is a child of
    // the window, made after picMain, so it is deleted after the buttons.
    auto *buttonStyle = new CommandButtonStyle(this);
    for (QWidget *button : std::initializer_list<QWidget *>{cmdExit, cmdConfig, cmdSolve, cmdReport,
                                                            cmdReset, cmdWho}) {
        button->setStyle(buttonStyle);
    }

    // 5. A fresh session.
    drill.ClearFields();

    // 6. The operand bounds from the settings store.
    SettingsStore store;
    LoadRanges(store, drill.ranges());

    // 7. The clock: its first tick comes one full second from now.
    tmr1->stop();
    tmr1->start();

    picMain->setFocus(Qt::OtherFocusReason);
}

void frmAbacuro::runDialog(const std::function<void()> &showModal) {
    tmr1->stop();
    try {
        if (showModal) {
            showModal();
        }
    } catch (...) {
        // A dialog that failed to open or to run is as if closed at once.
    }
    tmr1->start();
    // The window takes the keyboard back from the closed dialog.
    activateWindow();
    focusDrillSurface();
}

void frmAbacuro::closeEvent(QCloseEvent *event) {
    // The drill window is the whole program: when it goes, the program ends.
    event->accept();
    QCoreApplication::quit();
}

void frmAbacuro::picMain_KeyPress(std::int16_t &KeyAscii) {
    drill.picMain_KeyPress(KeyAscii);
}

void frmAbacuro::imgOper_MouseDown(int Index, int Button) {
    drill.imgOper_MouseDown(Index, Button);
}

void frmAbacuro::imgGo_MouseDown(int Button) {
    drill.imgGo_MouseDown(Button);
    focusDrillSurface();
}

void frmAbacuro::imgGo_MouseUp(int Button) {
    drill.imgGo_MouseUp(Button);
    focusDrillSurface();
}

void frmAbacuro::imgGo_Click() {
    drill.imgGo_Click();
}

void frmAbacuro::cmdWho_Click() {
    const QString help =
        QString::fromUtf8(HelpText.data(), static_cast<qsizetype>(HelpText.size()));
    runDialog([this, &help] {
        frmReport viewer(this);
        viewer.setText(help);
        viewer.setWindowTitle(QStringLiteral("How to use Abacuro"));
        viewer.exec();
    });
}

void frmAbacuro::cmdReset_Click() {
    drill.cmdReset_Click();
}

void frmAbacuro::cmdSolve_Click() {
    drill.cmdSolve_Click();
}

void frmAbacuro::cmdReport_Click() {
    const DrillSession &session = drill.session();
    if (session.drillLog.empty()) {
        // Only a message: the clock goes on counting while it is open.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Abacuro"),
                        QStringLiteral("Nothing to report. You need to do some math drills first"),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgNothingToReport"));
        box.exec();
        activateWindow();
        focusDrillSurface();
        return;
    }
    runDialog([this, &session] {
        const QDate today = QDate::currentDate();
        const std::string report = BuildReport(
            std::chrono::year_month_day{std::chrono::year{today.year()},
                                        std::chrono::month{static_cast<unsigned>(today.month())},
                                        std::chrono::day{static_cast<unsigned>(today.day())}},
            session.drillLog, session.probCount, session.rightCount, session.wrongCount,
            lblScore->text().toStdString(), lblTime->text().toStdString());
        frmReport viewer(this);
        viewer.setText(QString::fromStdString(report));
        viewer.exec();
    });
}

void frmAbacuro::cmdConfig_Click() {
    runDialog([this] {
        SettingsStore store;
        frmConfig dialog(drill.ranges(), store, imlNums.pencilPicture(), this);
        dialog.exec();
    });
}

void frmAbacuro::cmdExit_Click() {
    close();
}

void frmAbacuro::tmr1_Timer() {
    drill.tmr1_Timer();
}

PictureControl *frmAbacuro::operButton(int index) const {
    const auto slot = operSlot(index);
    return slot ? imgOper[*slot] : nullptr;
}

QLabel *frmAbacuro::labelFor(DrillLabel label) const {
    switch (label) {
    case DrillLabel::Info:
        return lblInfo;
    case DrillLabel::StartInfo:
        return lblStartInfo;
    case DrillLabel::Score:
        return lblScore;
    case DrillLabel::TotDone:
        return lbltotDone;
    case DrillLabel::Time:
        return lblTime;
    }
    return nullptr;
}

QLabel *frmAbacuro::tallyLabel(OpType op, ScoreKind kind) const {
    const auto row = static_cast<std::size_t>(kind);
    if (row >= 3) {
        return nullptr;
    }
    switch (op) {
    case OpType::Add:
        return lblAdd[row];
    case OpType::Minus:
        return lblMinus[row];
    case OpType::Multi:
        return lblMult[row];
    case OpType::None:
        break;
    }
    return nullptr;
}

void frmAbacuro::placeSlot(int slot) {
    PictureControl *picture = img[static_cast<std::size_t>(slot)];
    picture->move(toPixels(slotLeftTwips[static_cast<std::size_t>(slot)]), picture->y());
}

void frmAbacuro::showText(DrillLabel label, const std::string &text) {
    if (QLabel *target = labelFor(label)) {
        target->setText(labelText(text));
    }
}

void frmAbacuro::showTally(OpType op, ScoreKind kind, const std::string &text) {
    if (QLabel *target = tallyLabel(op, kind)) {
        target->setText(labelText(text));
    }
}

void frmAbacuro::showSlotPicture(int slot, PictureIndex picture) {
    if (slot < 0 || slot >= DrillEngine::slotCount) {
        return;
    }
    const QPixmap pixmap = imlNums.picture(picture);
    if (pixmap.isNull()) {
        return;
    }
    const auto i = static_cast<std::size_t>(slot);
    img[i]->setPicture(pixmap);
    slotWidthTwips[i] = qRound(pixmap.deviceIndependentSize().width() * Twips::perPixel);
    placeSlot(slot);
}

void frmAbacuro::clearSlot(int slot) {
    if (slot >= 0 && slot < DrillEngine::slotCount) {
        img[static_cast<std::size_t>(slot)]->clearPicture();
    }
}

int frmAbacuro::slotLeft(int slot) const {
    return slotLeftTwips.at(static_cast<std::size_t>(slot));
}

int frmAbacuro::slotWidth(int slot) const {
    return slotWidthTwips.at(static_cast<std::size_t>(slot));
}

void frmAbacuro::moveSlot(int slot, int leftTwips) {
    if (slot < 0 || slot >= DrillEngine::slotCount) {
        return;
    }
    slotLeftTwips[static_cast<std::size_t>(slot)] = leftTwips;
    placeSlot(slot);
}

void frmAbacuro::showRewardPicture(PictureIndex picture) {
    imgReward->setPicture(imlNums.picture(picture));
}

void frmAbacuro::showOperButtonPicture(int buttonIndex, PictureIndex picture) {
    if (PictureControl *button = operButton(buttonIndex)) {
        button->setPicture(imlNums.picture(picture));
    }
}

void frmAbacuro::showGoPicture(PictureIndex picture) {
    imgGo->setPicture(imlNums.picture(picture));
}

void frmAbacuro::setGoVisible(bool visible) {
    imgGo->setVisible(visible);
}

void frmAbacuro::setSolveEnabled(bool enabled) {
    cmdSolve->setEnabled(enabled);
}

void frmAbacuro::focusDrillSurface() {
    picMain->setFocus(Qt::OtherFocusReason);
}
