#pragma once

#include "DrillWording.h"

#include <QString>

// The drill's phrases in the application's language, through Qt's
// translations; with none loaded, exactly the drill's English.
class TranslatedDrillWording final : public DrillWording {
public:
    std::string phrase(DrillPhrase id) const override;

    // The phrase as the window shows it.
    static QString text(DrillPhrase id);
};
