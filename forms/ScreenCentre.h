#pragma once

class QWidget;

// Moves a top-level window so that its frame (the window with the window
// system's border and title bar, where it has them yet) is centred on the
// available geometry of its screen: the screen its native window is on, or
// the primary screen before it has one. Does nothing without any screen.
void centreOnScreen(QWidget *window);
