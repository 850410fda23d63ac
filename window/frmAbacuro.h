#pragma once

#include "DrillEngine.h"
#include "DrillObserver.h"
#include "DrillView.h"
#include "DrillWindowControls.h"
#include "FoldingGenerator.h"
#include "JournalObserver.h"
#include "JournalWriter.h"
#include "PictureCatalogue.h"
#include "PracticeDraw.h"
#include "RandomSource.h"
#include "SettingsStore.h"
#include "SteadyMonotonicClock.h"
#include "SystemTimeOfDay.h"
#include "TranslatedDrillWording.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

class DrillNarrator;
class WindowMoveGrip;
class QLabel;
class QTimer;

// The drill window: a borderless window whose whole surface is the picture
// area picMain, carrying the expression slots, the operation and Go buttons,
// the labels, the scoreboard and the command buttons. It owns the drill
// engine and carries out what the engine tells it to show; every handler
// except Exit ends with the keyboard focus on picMain.
class frmAbacuro final : public QWidget,
                         private DrillView,
                         private DrillObserver,
                         private DrillWindowControls {
    Q_OBJECT
public:
    explicit frmAbacuro(QWidget *parent = nullptr);
    // The drill window of one of the family's children: the ranges come from and go to
    // rangeStore, the journal's sessions are the child's, and the window's title and
    // accessible name say childName (an empty name: the window of a game without
    // children, titled as ever).
    frmAbacuro(SettingsStore rangeStore, const QString &childName, int childId,
               QWidget *parent = nullptr);
    ~frmAbacuro() override;

    const DrillEngine &engine() const { return drill; }
    // The child who plays: the family's child id, 1 without children.
    int childId() const { return playingChild; }
    // The window as the engine sees it, for a test of the view's contract.
    DrillView &drillView() { return *this; }
    // The operand bounds in use; changing them takes effect at the next problem.
    DrillRanges &ranges() { return drill.ranges(); }
    QTimer *timer() const { return tmr1; }
    // Moves the window when its title tab is dragged with the left button.
    WindowMoveGrip &titleTabGrip() const { return *titleGrip; }
    // The practice journal, opened once the window has first been painted.
    JournalWriter &journalWriter() { return journalFile; }
    // Runs work once the drill has first been painted, after the journal is opened.
    void afterFirstPaint(std::function<void()> work);
    // The primary screen's pixel ratio, which the pictures are made for.
    static qreal screenRatio();
    const JournalWriter &journalWriter() const { return journalFile; }
    // The draw by the child's practice plan, read once the window has first been
    // painted; tests give it a random source and a clock before the window is shown.
    PracticeDraw &practiceDraw() { return practice; }

    // How the buttons that open a dialog show it: the clock stops (the
    // engine's too, so the journal's durations leave the dialog out), showModal
    // runs (it returns when the dialog has closed), the clock starts again
    // with a full second to its next tick, and the focus goes back to
    // picMain. Each step runs even when the one before it fails; an exception
    // from showModal ends only that step.
    void runDialog(const std::function<void()> &showModal);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Alt with Plus, Minus or Asterisk, or with an operation's letter,
    // chooses an operation as a left press on its button does; Alt+G presses
    // Go; Alt with the score's letter says the score to screen readers. A
    // digit that no control took (a button had the focus) is told to them
    // as not taken.
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void cmdWho_Click();
    void cmdReset_Click();
    void cmdSolve_Click();
    void cmdReport_Click();
    void cmdConfig_Click();
    void cmdExit_Click();
    void tmr1_Timer();

private:
    void createControls(const QString &childName);
    void connectControls();
    void Form_Load();

    void picMain_KeyPress(std::int16_t &KeyAscii);
    // Index is 15, 17 or 19; Button is the engine's code of the mouse button.
    void imgOper_MouseDown(int Index, int Button);
    void imgGo_MouseDown(int Button);
    void imgGo_MouseUp(int Button);
    void imgGo_Click();
    // Alt+G: Go pressed from the keyboard, when it is shown.
    void imgGo_Key();

    // The operation button with this index (15, 17 or 19), or null.
    PictureControl *operButtonAt(int index) const;
    QLabel *labelFor(DrillLabel label) const;
    QLabel *tallyLabel(OpType op, ScoreKind kind) const;
    void placeSlot(int slot);

    // DrillView: slot lefts and widths are in twips, 15 to a logical pixel.
    void showText(DrillLabel label, const std::string &text) override;
    void showTally(OpType op, ScoreKind kind, const std::string &text) override;
    void showSlotPicture(int slot, PictureIndex picture) override;
    void clearSlot(int slot) override;
    int slotLeft(int slot) const override;
    int slotWidth(int slot) const override;
    void moveSlot(int slot, int leftTwips) override;
    void showRewardPicture(PictureIndex picture) override;
    void showOperButtonPicture(int buttonIndex, PictureIndex picture) override;
    void showGoPicture(PictureIndex picture) override;
    void setGoVisible(bool visible) override;
    void setSolveEnabled(bool enabled) override;
    void focusDrillSurface() override;

    // DrillObserver: each event goes to the journal and the practice plan, then to the
    // narrator.
    void problemDrawn(const ProblemDrawn &drawn) override;
    void answerJudged(const AnswerJudged &judged) override;
    void problemSolved(const ProblemSolved &solved) override;
    void sessionReset() override;

    // Where the ranges are loaded from and the range dialog saves them.
    SettingsStore rangeStore;
    // The child whose sessions the journal records (1 without children).
    int playingChild = 1;

    FoldingGenerator generator;
    SystemTimeOfDay timeOfDay;
    RandomSource random{generator, timeOfDay};
    SteadyMonotonicClock clock;
    JournalWriter journalFile;
    JournalObserver journal{journalFile, [this] { return drill.ranges(); }};
    // The drill's words in the application's language.
    TranslatedDrillWording wording;
    DrillEngine drill{*this, random, clock, *this};
    // Chooses the operands once the child's plan is read, when the plan is on.
    PracticeDraw practice;
    // imlNums: the 35 pictures, the background art and the icons, drawn for
    // the screen's pixel ratio.
    PictureCatalogue imlNums{screenRatio()};

    // Each slot's left edge and width in twips; the widget is placed at the
    // rounded pixel, so moves of a few twips never accumulate rounding.
    std::array<int, DrillEngine::slotCount> slotLeftTwips{};
    std::array<int, DrillEngine::slotCount> slotWidthTwips{};

    // Tells screen readers what the window shows.
    DrillNarrator *narrator = nullptr;
    WindowMoveGrip *titleGrip = nullptr;
    QTimer *tmr1 = nullptr;
    // Brings Go up again after Alt+G has shown it pressed.
    QTimer *goRelease = nullptr;
};
