#pragma once

#include <Qt>

// The window flags of the game's dialogs: a fixed dialog with a title bar and
// no control box (no window menu, no minimise, maximise or close button).
inline constexpr Qt::WindowFlags fixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
