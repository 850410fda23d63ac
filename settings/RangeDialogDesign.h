#pragma once

#include "Twips.h"
#include "frmConfig.h"

#include <cstdint>
#include <span>
#include <variant>

#include <QRgb>

// How the range dialog is made: its window, and one row for each control in the order the
// controls are made (a frame before what it holds, a value label before its scroll bar).
// Each row names the dialog member it fills, so a misspelt name does not compile; frmConfig
// makes and places each control once, from its row. Places and sizes are in twips,
// relative to the container; the dialog rounds them to pixels.
struct RangeDialogDesign {
    // The member a row fills; which of these it is decides the kind of control.
    using Member = std::variant<QGroupBox * frmConfig::*, QLabel * frmConfig::*,
                                QScrollBar * frmConfig::*, QPushButton * frmConfig::*>;

    // How a label looks.
    enum class Look {
        Caption, // the dialog's face at its size and text colour, whatever its frame's
        Value,   // a scroll bar's value: bold, centred
        Text,    // a long text, wrapped over lines
        Picture, // the pencil, as big as its picture (the area's size without one)
    };

    struct Control {
        const char *name; // the object name
        Member member;
        QGroupBox *frmConfig::*inside = nullptr; // nullptr: the dialog itself
        Twips::Rect area{};
        const char *caption = nullptr; // UTF-8; & marks the access key of the next letter
        Look look = Look::Caption;     // labels only
        // Scroll bars only: the bound the bar edits and the label that shows its value.
        std::int16_t DrillRanges::*bound = nullptr;
        QLabel *frmConfig::*valueLabel = nullptr;
    };

    static constexpr const char *caption = QT_TRANSLATE_NOOP(
        "frmConfig", "Abacuro - Configure the Range for the numbers (between 1 and 999)");
    static constexpr Twips::Rect clientArea = {0, 0, 7650, 2685};

    // The dialog's face is the application's, at this size; frames and value labels are bold.
    static constexpr double points = 8.25;
    static constexpr QRgb frameCaptionColour = qRgb(128, 0, 128);

    // Every scroll bar's range and steps.
    static constexpr int barMinimum = 1;
    static constexpr int barMaximum = 999;
    static constexpr int smallChange = 1;
    static constexpr int largeChange = 10;

    // The rows. The scroll bars come in the order SaveRanges takes its six texts.
    static std::span<const Control> controls();
};
