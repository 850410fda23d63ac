#pragma once

#include "OpType.h"
#include "PictureIndex.h"
#include "Scoreboard.h"

#include <string>

// The labels of the drill window that the engine writes.
enum class DrillLabel {
    Info,      // lblInfo: the multi-line messages
    StartInfo, // lblStartInfo: the one-line prompts
    Score,     // lblScore
    TotDone,   // lbltotDone: the problem number
    Time,      // lblTime: the clock
};

// What the engine asks of the drill window. The engine decides; the view
// only shows. Slot lefts and widths are in twips (15 to a logical pixel);
// a cleared slot keeps its width, so an empty slot counts with the width of
// the picture it showed last, or with its layout width if it has shown none.
class DrillView {
public:
    virtual ~DrillView() = default;

    virtual void showText(DrillLabel label, const std::string &text) = 0;
    virtual void showTally(OpType op, ScoreKind kind, const std::string &text) = 0;

    // Slots are 0 to ExpressionLayout::lastSlot (11); a picture shown is always one
    // that exists. A slot outside that range is the caller's fault, treated alike
    // by all five slot operations: an assertion in debug builds; in release builds
    // the call is ignored and slotLeft and slotWidth give 0. Each view's slot
    // operations ask acceptsSlot first, so that all say it with the same message.
    virtual void showSlotPicture(int slot, PictureIndex picture) = 0;
    virtual void clearSlot(int slot) = 0;
    virtual int slotLeft(int slot) const = 0;
    virtual int slotWidth(int slot) const = 0;
    virtual void moveSlot(int slot, int leftTwips) = 0;

    virtual void showRewardPicture(PictureIndex picture) = 0;
    // buttonIndex is one of operButtonIndexes (15, 17, 19); picture is that
    // button's raisedPicture or pressedPicture.
    virtual void showOperButtonPicture(int buttonIndex, PictureIndex picture) = 0;
    virtual void showGoPicture(PictureIndex picture) = 0;
    virtual void setGoVisible(bool visible) = 0;
    virtual void setSolveEnabled(bool enabled) = 0;

    // Gives the keyboard focus back to picMain, where answers are typed.
    virtual void focusDrillSurface() = 0;

protected:
    // Whether `slot` is in the row; asserts that it is in debug builds.
    static bool acceptsSlot(int slot);
};
