#pragma once

#include "DrillRanges.h"

#include <QString>

#include <array>

class SettingsStore;

inline const QString settingsApplication = QStringLiteral("Abacuro");
inline const QString settingsSection = QStringLiteral("Settings");

// Sets all six bounds from the store. A missing key gives its default;
// a stored text that is not a number gives the default too, and a number
// outside 1 to 999 is brought to the nearest end of that range. Never fails.
void LoadRanges(SettingsStore &store, DrillRanges &ranges);

// Stores the six texts (addLow, addHigh, minusLow, minusHigh, multiLow,
// multiHigh) and sets the six fields from them. The fields are set even
// when saving fails; the result says whether the texts reached the disk.
bool SaveRanges(SettingsStore &store, DrillRanges &ranges, const std::array<QString, 6> &texts);
