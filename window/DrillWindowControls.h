#pragma once

#include "DrillEngine.h"

#include <algorithm>
#include <array>
#include <cstddef>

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
    // The operation buttons imgOper(15), imgOper(17) and imgOper(19), in
    // the order of `operations`.
    std::array<PictureControl *, operations.size()> imgOper{};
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

    // The operation button of an operation; null for none.
    PictureControl *operButton(OpType op) const {
        const auto at = std::find(operations.begin(), operations.end(), op);
        return at == operations.end() ? nullptr
                                      : imgOper[static_cast<std::size_t>(at - operations.begin())];
    }
    PictureControl *&operButton(OpType op) {
        const auto at = std::find(operations.begin(), operations.end(), op);
        return imgOper.at(static_cast<std::size_t>(at - operations.begin()));
    }
};
