#pragma once

#include <QFont>
#include <QString>

// The game's fonts: the drill window's, and the viewer's in whichever program
// shows it. The design face is MS Sans Serif; where it is not installed,
// Liberation Sans takes its place, loaded from the files of the
// fonts-liberation2 package (so no font configuration of the machine can swap
// in another face) and set 5 % narrower, so that every caption fits the label
// it was designed for. Every property that sets the width of a text is given,
// so a widget with this font takes none of them from the application's font.
// Needs a QGuiApplication.
namespace WindowFonts {

inline constexpr qreal defaultPoints = 8.25;

// The face in use: "MS Sans Serif" or "Liberation Sans".
QString family();

QFont font(qreal points = defaultPoints, bool bold = false, bool italic = false);

} // namespace WindowFonts
