#pragma once

#include <string>

// The phrases of the drill's texts that a person reads.
enum class DrillPhrase {
    NextPrompt,  // "Next one! Type the Answer and press the Enter key to continue"
    TypePrompt,  // "Type the Answer and press the Enter key to continue"
    GoPrompt,    // "Now click the GO button to START!"
    StartPrompt, // "What do you want to do today? Select One of the buttons"
    Correct,     // "Correct!!"
    WrongStart,  // "Oops! You entered ", before the typed answer
    WrongHint,   // ". Try again, or click the Solve button to skip this question"
    LogCorrect,  // "Correct", after " - " in a log line
    LogWrong,    // "Wrong", after " - " in a log line
    LogTime,     // "Time:", before the clock in a log line
    TimesSign,   // " x ", the multiplication sign with its spaces in a log line
};

// Gives the drill's phrases in the language shown, as UTF-8. The drill's own
// wording is English; a window that speaks another language supplies its own.
class DrillWording {
public:
    virtual ~DrillWording() = default;
    virtual std::string phrase(DrillPhrase id) const = 0;
};

// The English phrases, exactly as DrillTexts gives them.
const DrillWording &englishWording();
