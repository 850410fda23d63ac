#include "frmAbacuro.h"

#include "AfterFirstPaint.h"
#include "BuildReport.h"
#include "CentredMessageBox.h"
#include "CommandButtonStyle.h"
#include "DrillAccessibility.h"
#include "DrillNarrator.h"
#include "DrillSurface.h"
#include "DrillWindowDesign.h"
#include "FocusedButtonKeys.h"
#include "FormText.h"
#include "HelpText.h"
#include "MappedWindowPlace.h"
#include "ParentLock.h"
#include "PictureButtonKeys.h"
#include "PictureControl.h"
#include "PinPrompt.h"
#include "RangeSettings.h"
#include "ReportDay.h"
#include "ScreenCentre.h"
#include "SettingsStore.h"
#include "TallyLabel.h"
#include "Twips.h"
#include "WindowFonts.h"
#include "WindowMoveGrip.h"
#include "frmConfig.h"
#include "frmReport.h"

#include <chrono>
#include <cstddef>
#include <exception>
#include <initializer_list>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

// Exit waits no longer than this for the practice journal's last records.
constexpr int journalFlushAtExitMs = 200;
// How long Go shows its pressed picture after Alt+G, about a quick click's.
constexpr int goHeldByKeyMs = 150;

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

} // namespace

frmAbacuro::frmAbacuro(QWidget *parent) : frmAbacuro(SettingsStore(), QString(), 1, parent) {}

frmAbacuro::frmAbacuro(SettingsStore rangeStore, const QString &childName, int childId,
                       QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), rangeStore(std::move(rangeStore)),
      playingChild(childId) {
    // The sessions begun from now on are the playing child's.
    journalFile.setChild(playingChild);
    drill.useWording(wording);
    // A plan chooses the operands from the moment it is read; by chance until then.
    connect(&practice, &PracticeDraw::settled, this, [this](bool planning) {
        if (planning) {
            drill.useChooser(&practice);
        }
    });
    createControls(childName);
    connectControls();
    Form_Load();
}

frmAbacuro::~frmAbacuro() = default;

qreal frmAbacuro::screenRatio() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

void frmAbacuro::createControls(const QString &childName) {
    setObjectName(QStringLiteral("frmAbacuro"));
    if (childName.isEmpty()) {
        setWindowTitle(tr("Abacuro"));
    } else {
        //: The drill window's title for the window manager while a child of the family
        //: plays; %1 is the child's name.
        setWindowTitle(tr("Abacuro - %1").arg(childName));
        setAccessibleName(windowTitle());
    }
    setWindowIcon(QIcon(imlNums.windowIcon()));
    setFont(WindowFonts::font());

    DrillAccessibility::install();
    // Openbox may leave Qt believing the frameless window at (0, 0).
    MappedWindowPlace::install();
    DrillWindowDesign::createControls(*this, *this, imlNums);
    narrator = new DrillNarrator(*this, this);
    for (int slot = 0; slot < DrillEngine::slotCount; ++slot) {
        const Twips::Rect area = DrillWindowDesign::slotArea(slot);
        slotLeftTwips[static_cast<std::size_t>(slot)] = area.left;
        slotWidthTwips[static_cast<std::size_t>(slot)] = area.width;
    }

    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    tmr1->setInterval(1000);
    // Qt's default coarse timer may fire up to 5 % early; the clock's ticks
    // come a full second apart, the first one a full second after a start.
    tmr1->setTimerType(Qt::PreciseTimer);
}

void frmAbacuro::connectControls() {
    connect(picMain, &DrillSurface::characterTyped, this, [this](int code) {
        auto KeyAscii = static_cast<std::int16_t>(code);
        picMain_KeyPress(KeyAscii);
    });
    for (const OpType op : operations) {
        connect(operButton(op), &PictureControl::mouseDown, this,
                [this, index = operButtonIndex(op)](Qt::MouseButton button) {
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
    // The window has no title bar: its title tab is where it is dragged.
    titleGrip = new WindowMoveGrip(picMain, Twips::toRect(DrillWindowDesign::titleTabArea));

    connect(cmdWho, &QPushButton::clicked, this, &frmAbacuro::cmdWho_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmAbacuro::cmdReset_Click);
    connect(cmdSolve, &QPushButton::clicked, this, &frmAbacuro::cmdSolve_Click);
    connect(cmdReport, &QPushButton::clicked, this, &frmAbacuro::cmdReport_Click);
    connect(cmdConfig, &QPushButton::clicked, this, &frmAbacuro::cmdConfig_Click);
    connect(cmdExit, &QToolButton::clicked, this, &frmAbacuro::cmdExit_Click);
    connect(tmr1, &QTimer::timeout, this, &frmAbacuro::tmr1_Timer);

    // Keys that a focused command button leaves alone reach the window, not
    // answer entry: Enter presses that button, Escape does nothing.
    FocusedButtonKeys::install(this);

    // Go comes up again a moment after its key, as after a click.
    goRelease = new QTimer(this);
    goRelease->setSingleShot(true);
    goRelease->setInterval(goHeldByKeyMs);
    connect(goRelease, &QTimer::timeout, this,
            [this] { drill.imgGo_MouseUp(DrillEngine::leftButton); });
}

void frmAbacuro::keyPressEvent(QKeyEvent *event) {
    // The picture buttons' chords arrive here, past picMain and the command
    // buttons, which type or press nothing for Alt. Shift and the keypad do
    // not count: Plus and Asterisk need Shift on many layouts.
    const QKeyCombination chord(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier),
                                Qt::Key(event->key()));
    for (const OpType op : operations) {
        if (PictureButtonKeys::chords(PictureButtonKeys::operation(op)).contains(chord)) {
            imgOper_MouseDown(operButtonIndex(op), DrillEngine::leftButton);
            return;
        }
    }
    if (chord == PictureButtonKeys::go.key) {
        imgGo_Key();
        return;
    }
    if (chord == PictureButtonKeys::scoreChord()) {
        narrator->tellScore();
        return;
    }
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 &&
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
        narrator->digitNotTaken();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmAbacuro::Form_Load() {
    // 1. The window is exactly the picture area, centred on the screen.
    setFixedSize(picMain->size());
    centreOnScreen(this);

    // 2. The raised operation buttons and the Go button, still hidden.
    for (const OpType op : operations) {
        operButton(op)->setPicture(imlNums.picture(raisedPicture(op)));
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

    // 6. The operand bounds from the settings store, which the journal's
    // first session records.
    LoadRanges(rangeStore, drill.ranges());
    journal.sessionBegan(SessionCause::ProgramStart);
    // Start-up does not wait for the journal's file: it opens once the window is on
    // screen, and the child's practice plan is read from it then.
    AfterFirstPaint::run(picMain, [this] {
        journalFile.open();
        practice.start(playingChild);
    });

    // 7. The clock: its first tick comes one full second from now.
    tmr1->stop();
    tmr1->start();

    picMain->setFocus(Qt::OtherFocusReason);
}

void frmAbacuro::afterFirstPaint(std::function<void()> work) {
    AfterFirstPaint::run(picMain, std::move(work));
}

void frmAbacuro::runDialog(const std::function<void()> &showModal) {
    tmr1->stop();
    drill.clockStopped();
    // A dialog that failed to open or to run is as if closed at once; the
    // clock and the focus come back all the same.
    try {
        if (showModal) {
            showModal();
        }
    } catch (const std::exception &failure) {
        qWarning("Abacuro: a dialog failed: %s", failure.what());
    } catch (...) {
        qWarning("Abacuro: a dialog failed for an unknown reason");
    }
    drill.clockStarted();
    tmr1->start();
    // The window takes the keyboard back from the closed dialog.
    activateWindow();
    focusDrillSurface();
}

void frmAbacuro::closeEvent(QCloseEvent *event) {
    // The drill window is the whole program: when it goes, the program ends.
    event->accept();
    journalFile.flush(journalFlushAtExitMs);
    QCoreApplication::quit();
}

void frmAbacuro::picMain_KeyPress(std::int16_t &KeyAscii) {
    const std::int16_t typed = KeyAscii;
    drill.picMain_KeyPress(KeyAscii);
    narrator->keyTyped(typed);
}

void frmAbacuro::imgOper_MouseDown(int Index, int Button) {
    drill.imgOper_MouseDown(Index, Button);
}

void frmAbacuro::imgGo_MouseDown(int Button) {
    goRelease->stop(); // the mouse has Go now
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

void frmAbacuro::imgGo_Key() {
    // Like the mouse, the key cannot reach Go before an operation is chosen.
    if (imgGo->isHidden()) {
        return;
    }
    drill.imgGo_MouseDown(DrillEngine::leftButton);
    imgGo_Click();
    goRelease->start();
}

void frmAbacuro::cmdWho_Click() {
    const QString help = helpText();
    runDialog([this, &help] {
        frmReport viewer(this);
        viewer.setText(help);
        viewer.setWindowTitle(tr("How to use Abacuro"));
        viewer.setTextName(tr("Help text"));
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
        CentredMessageBox box(QMessageBox::NoIcon, tr("Abacuro"),
                              tr("Nothing to report. You need to do some math drills first"),
                              QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgNothingToReport"));
        box.exec();
        activateWindow();
        focusDrillSurface();
        return;
    }
    runDialog([this, &session] {
        const std::string report =
            BuildReport(reportDay(QDate::currentDate()), session.drillLog, session.probCount,
                        session.rightCount, session.wrongCount, lblScore->text().toStdString(),
                        lblTime->text().toStdString());
        frmReport viewer(this);
        viewer.setText(QString::fromStdString(report));
        viewer.exec();
    });
}

void frmAbacuro::cmdConfig_Click() {
    const DrillRanges before = drill.ranges();
    runDialog([this] {
        // With a parent's lock, the ranges are the parent's to change.
        const ParentLock lock;
        if (!PinPrompt::ask(this, lock, tr("Type the parent's PIN to change the number ranges."))) {
            return;
        }
        SettingsStore store = rangeStore;
        frmConfig dialog(drill.ranges(), store, imlNums.pencilPicture(), this);
        dialog.exec();
    });
    if (drill.ranges() != before) {
        journal.rangesChanged();
    }
}

void frmAbacuro::cmdExit_Click() {
    close();
}

void frmAbacuro::tmr1_Timer() {
    drill.tmr1_Timer();
}

PictureControl *frmAbacuro::operButtonAt(int index) const {
    const auto op = opTypeOfButton(index);
    return op ? operButton(*op) : nullptr;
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
    picture->move(Twips::toPixels(slotLeftTwips[static_cast<std::size_t>(slot)]), picture->y());
}

void frmAbacuro::showText(DrillLabel label, const std::string &text) {
    if (QLabel *target = labelFor(label)) {
        target->setText(FormText::forDisplay(text));
    }
    narrator->textShown(label, text);
}

void frmAbacuro::showTally(OpType op, ScoreKind kind, const std::string &text) {
    if (QLabel *target = tallyLabel(op, kind)) {
        target->setText(FormText::forDisplay(text));
        // The tallies are TallyLabels: the count they read out follows the text.
        if (auto *count = qobject_cast<TallyLabel *>(target)) {
            count->countShown();
        }
    }
}

void frmAbacuro::showSlotPicture(int slot, PictureIndex picture) {
    if (!acceptsSlot(slot)) {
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
    narrator->slotShown(slot, picture);
}

void frmAbacuro::clearSlot(int slot) {
    if (acceptsSlot(slot)) {
        img[static_cast<std::size_t>(slot)]->clearPicture();
        narrator->slotCleared(slot);
    }
}

int frmAbacuro::slotLeft(int slot) const {
    return acceptsSlot(slot) ? slotLeftTwips[static_cast<std::size_t>(slot)] : 0;
}

int frmAbacuro::slotWidth(int slot) const {
    return acceptsSlot(slot) ? slotWidthTwips[static_cast<std::size_t>(slot)] : 0;
}

void frmAbacuro::moveSlot(int slot, int leftTwips) {
    if (!acceptsSlot(slot)) {
        return;
    }
    slotLeftTwips[static_cast<std::size_t>(slot)] = leftTwips;
    placeSlot(slot);
}

void frmAbacuro::showRewardPicture(PictureIndex picture) {
    imgReward->setPicture(imlNums.picture(picture));
}

void frmAbacuro::showOperButtonPicture(int buttonIndex, PictureIndex picture) {
    if (PictureControl *button = operButtonAt(buttonIndex)) {
        button->setPicture(imlNums.picture(picture));
        // A screen reader hears the chosen operation as the checked button.
        if (const auto op = opTypeOfButton(buttonIndex)) {
            button->setChecked(picture == pressedPicture(*op));
            if (picture == pressedPicture(*op)) {
                narrator->operationChosen(*op);
            }
        }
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

void frmAbacuro::problemDrawn(const ProblemDrawn &drawn) {
    journal.problemDrawn(drawn);
    narrator->problemDrawn();
}

void frmAbacuro::answerJudged(const AnswerJudged &judged) {
    journal.answerJudged(judged);
    practice.answerJudged(judged);
    narrator->answerJudged(judged);
}

void frmAbacuro::problemSolved(const ProblemSolved &solved) {
    journal.problemSolved(solved);
    practice.problemSolved(solved);
    narrator->problemSolved(solved);
}

void frmAbacuro::sessionReset() {
    journal.sessionReset();
    narrator->sessionReset();
}
