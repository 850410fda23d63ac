#pragma once

#include <optional>
#include <string_view>

#include <QRect>
#include <QSize>
#include <QtGlobal>

// The range dialog as designed, one row a control, for its tests to loop over: moving or
// restyling a control is one line here.
namespace RangeDialogGolden {

inline constexpr const char *caption =
    "Abacuro - Configure the Range for the numbers (between 1 and 999)";
// The dialog's fixed size in pixels.
inline constexpr QSize size{510, 179};

// How a control with text looks: all in the dialog's face at 8.25 points.
struct Look {
    bool bold;
    bool purple;  // RGB(128, 0, 128), else the dialog's own text colour
    bool centred; // a value label
    bool wrapped; // a long text over two lines
};

inline constexpr Look plain{false, false, false, false};
inline constexpr Look heading{true, true, false, false};
inline constexpr Look value{true, false, true, false};
inline constexpr Look wrapped{false, false, false, true};

// A control: its place in twips inside its container, its caption with its access key,
// and its look. Image1 is as big as its picture; this is its place with no picture.
struct Row {
    const char *name;
    const char *kind;
    const char *inside;
    QRect twips;
    const char *caption;      // nullptr: the control shows no caption of its own
    std::optional<Look> look; // none: the control shows no text
};

// clang-format off
inline const Row rows[] = {
    {"Frame1",    "QGroupBox",   "frmConfig", { 120,  120, 2355, 1575}, "Add",            heading},
    {"lbl_0",     "QLabel",      "Frame1",    { 360,  300, 1155,  195}, "Lowest number",  plain},
    {"lblAl",     "QLabel",      "Frame1",    {1560,  300,  495,  195}, nullptr,          value},
    {"hsAl",      "QScrollBar",  "Frame1",    { 240,  540, 1875,  195}, nullptr,          std::nullopt},
    {"lbl_1",     "QLabel",      "Frame1",    { 420,  840, 1155,  195}, "Highest number", plain},
    {"lblAh",     "QLabel",      "Frame1",    {1560,  840,  495,  195}, nullptr,          value},
    {"hsAh",      "QScrollBar",  "Frame1",    { 240, 1080, 1875,  195}, nullptr,          std::nullopt},
    {"Frame2",    "QGroupBox",   "frmConfig", {2640,  120, 2355, 1575}, "Subtract",       heading},
    {"lbl_3",     "QLabel",      "Frame2",    { 360,  300, 1155,  195}, "Lowest number",  plain},
    {"lblSl",     "QLabel",      "Frame2",    {1500,  300,  495,  195}, nullptr,          value},
    {"hsSl",      "QScrollBar",  "Frame2",    { 240,  540, 1875,  195}, nullptr,          std::nullopt},
    {"lbl_2",     "QLabel",      "Frame2",    { 360,  840, 1155,  195}, "Highest number", plain},
    {"lblSh",     "QLabel",      "Frame2",    {1560,  840,  495,  195}, nullptr,          value},
    {"hsSh",      "QScrollBar",  "Frame2",    { 240, 1080, 1875,  195}, nullptr,          std::nullopt},
    {"Frame3",    "QGroupBox",   "frmConfig", {5160,  120, 2355, 1575}, "Multiply",       heading},
    {"lbl_5",     "QLabel",      "Frame3",    { 360,  300, 1155,  195}, "Lowest number",  plain},
    {"lblMl",     "QLabel",      "Frame3",    {1500,  300,  495,  195}, nullptr,          value},
    {"hsMl",      "QScrollBar",  "Frame3",    { 240,  540, 1875,  195}, nullptr,          std::nullopt},
    {"lbl_4",     "QLabel",      "Frame3",    { 360,  840, 1155,  195}, "Highest number", plain},
    {"lblMh",     "QLabel",      "Frame3",    {1500,  840,  495,  195}, nullptr,          value},
    {"hsMh",      "QScrollBar",  "Frame3",    { 240, 1080, 1875,  195}, nullptr,          std::nullopt},
    {"lbl_6",     "QLabel",      "frmConfig", { 180, 1740, 4875,  435},
     "Abacuro will use the above settings to generate the numbers used in the math expressions.",
     wrapped},
    {"lbl_7",     "QLabel",      "frmConfig", { 180, 2220, 4875,  435},
     "To change the range, use the slider bars - the adjacent numbers will change. Click OK "
     "to save the changes, or Cancel to discard.",
     wrapped},
    {"Image1",    "QLabel",      "frmConfig", {5520, 1920,  480,  480}, nullptr,          std::nullopt},
    {"cmdOk",     "QPushButton", "frmConfig", {6540, 1800,  975,  375}, "&OK",            plain},
    {"cmdCancel", "QPushButton", "frmConfig", {6540, 2220,  975,  375}, "&Cancel",        plain},
};
// clang-format on

// The row of the control `name`; the table is searched, not indexed, so that a row can
// move.
inline const Row &row(const char *name) {
    for (const Row &r : rows) {
        if (std::string_view(r.name) == name) {
            return r;
        }
    }
    qFatal("no design row %s", name);
}

} // namespace RangeDialogGolden
