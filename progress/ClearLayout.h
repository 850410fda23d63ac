#pragma once

class QLayout;

// Empties a layout made anew at each refresh: its items and the widgets they hold.
void clearLayout(QLayout *layout);
