/*
 * Maps a fluency level to a fixed colour and a translated phrase by two parallel switches; NotMet
 * breaks out to the return after the switch, which also serves a value outside the enum.
 */
#include "Fluency.h"

#include <QCoreApplication>

QColor fluencyColour(Fluency fluency) {
    switch (fluency) {
    case Fluency::Fluent:
        return QColor(112, 191, 208); // the game's teal
    case Fluency::Slow:
        return QColor(250, 214, 120);
    case Fluency::Wrong:
        return QColor(232, 128, 120);
    case Fluency::NotMet:
        break;
    }
    return QColor(236, 236, 236);
}

// The phrase is looked up at the call, so it follows the translator installed at that moment.
QString fluencyName(Fluency fluency) {
    switch (fluency) {
    case Fluency::Fluent:
        return QCoreApplication::translate("Progress", "Correct and quick");
    case Fluency::Slow:
        return QCoreApplication::translate("Progress", "Correct but slower");
    case Fluency::Wrong:
        return QCoreApplication::translate("Progress", "Wrong or solved with help");
    case Fluency::NotMet:
        break;
    }
    return QCoreApplication::translate("Progress", "Not yet met");
}
