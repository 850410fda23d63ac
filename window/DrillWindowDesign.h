#pragma once

#include "DrillWindowControls.h"
#include "Twips.h"

class PictureCatalogue;
class QWidget;

// The drill window's face: every control with its place, size, caption,
// colours, font and tool tip. Places are in twips, relative to picMain.
namespace DrillWindowDesign {

// picMain fills the window; the window takes its size.
inline constexpr Twips::Rect picMainArea = {0, 0, 8115, 6435};

// The raised tab of the art's title band (its bounding box: pixels 43 to 498
// across, 6 to 44 down), by which the user drags the window.
inline constexpr Twips::Rect titleTabArea = {645, 90, 6825, 570};

// The row of the expression slots, around which the drill surface marks its
// focus: from the first slot's left to the right of the widest picture in
// the last one (37 pixels).
inline constexpr Twips::Rect expressionRowArea = {900, 2400, 6375, 540};

// Where expression slot `slot` (0 to 11) stands before any problem moves it.
Twips::Rect slotArea(int slot);

// Creates every control on `window`, each placed and styled as designed and
// in drawing order (outlines first), and records the ones the handlers use
// in `controls`. Pictures are not given yet: the start-up does that.
void createControls(QWidget &window, DrillWindowControls &controls,
                    const PictureCatalogue &pictures);

} // namespace DrillWindowDesign
