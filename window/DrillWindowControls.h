#pragma once

#include "DrillEngine.h"

#include <array>

class DrillSurface;
class PictureControl;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

// The controls of the drill window that its handlers read and write. The
// window's design creates them all at once and fills these in; controls
// that never change after that (captions, frames, rules) are not kept.
struct DrillWindowControls {
    DrillSurface *picMain = nullptr;
    std::array<PictureControl *, DrillEngine::slotCount> img{};
    // imgOper(15), imgOper(17) and imgOper(19), in that order.
    std::array<PictureControl *, 3> imgOper{};
    PictureControl *imgGo = nullptr;
    PictureControl *imgReward = nullptr;
    QFrame *Picture1 = nullptr;
    QLabel *lblTime = nullptr;
    QLabel *lblInfo = nullptr;
    QLabel *lblStartInfo = nullptr;
    QLabel *lblScore = nullptr;
    QLabel *lbltotDone = nullptr;
    // Each indexed by ScoreKind: Correct, Wrong, Assisted.
    std::array<QLabel *, 3> lblAdd{};
    std::array<QLabel *, 3> lblMinus{};
    std::array<QLabel *, 3> lblMult{};
    QPushButton *cmdWho = nullptr;
    QPushButton *cmdReset = nullptr;
    QPushButton *cmdSolve = nullptr;
    QPushButton *cmdReport = nullptr;
    QPushButton *cmdConfig = nullptr;
    QToolButton *cmdExit = nullptr;
};
