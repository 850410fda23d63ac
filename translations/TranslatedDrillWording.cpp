#include "TranslatedDrillWording.h"

#include <QCoreApplication>

namespace {

// The drill's English, marked for the translators; a test holds it to the
// engine's own.
const char *englishOf(DrillPhrase id) {
    switch (id) {
    case DrillPhrase::NextPrompt:
        return QT_TRANSLATE_NOOP("DrillTexts",
                                 "Next one! Type the Answer and press the Enter key to continue");
    case DrillPhrase::TypePrompt:
        return QT_TRANSLATE_NOOP("DrillTexts",
                                 "Type the Answer and press the Enter key to continue");
    case DrillPhrase::GoPrompt:
        return QT_TRANSLATE_NOOP("DrillTexts", "Now click the GO button to START!");
    case DrillPhrase::StartPrompt:
        return QT_TRANSLATE_NOOP("DrillTexts",
                                 "What do you want to do today? Select One of the buttons");
    case DrillPhrase::Correct:
        return QT_TRANSLATE_NOOP("DrillTexts", "Correct!!");
    case DrillPhrase::WrongStart:
        //: The typed answer follows, then two line breaks and the hint.
        return QT_TRANSLATE_NOOP("DrillTexts", "Oops! You entered ");
    case DrillPhrase::WrongHint:
        return QT_TRANSLATE_NOOP("DrillTexts",
                                 ". Try again, or click the Solve button to skip this question");
    case DrillPhrase::LogCorrect:
        //: A report line's verdict, after the problem and a tab.
        return QT_TRANSLATE_NOOP("DrillTexts", "Correct");
    case DrillPhrase::LogWrong:
        //: A report line's verdict, after the problem and a tab.
        return QT_TRANSLATE_NOOP("DrillTexts", "Wrong");
    case DrillPhrase::LogTime:
        //: Before the clock at the end of a report line.
        return QT_TRANSLATE_NOOP("DrillTexts", "Time:");
    case DrillPhrase::TimesSign:
        //: The multiplication sign between two numbers in the report, with a space on each
        //: side: the sign the country's schools write.
        return QT_TRANSLATE_NOOP("DrillTexts", " x ");
    }
    return "";
}

} // namespace

std::string TranslatedDrillWording::phrase(DrillPhrase id) const {
    return text(id).toStdString();
}

QString TranslatedDrillWording::text(DrillPhrase id) {
    return QCoreApplication::translate("DrillTexts", englishOf(id));
}
