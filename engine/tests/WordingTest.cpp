// The drill in another language: the wording gives the words, the texts keep
// their shape (breaks, tabs, signs, numbers and the clock).

#include "DrillTexts.h"
#include "DrillWording.h"
#include "FakeDrillView.h"

#include <gtest/gtest.h>

namespace {

// Each phrase as a tag naming it, so that a text shows where each one went.
class TaggedWording final : public DrillWording {
public:
    // The switch has no default, so a compiler that warns about unhandled enumerators can point to
    // a phrase added later without a tag.
    std::string phrase(DrillPhrase id) const override {
        switch (id) {
        case DrillPhrase::NextPrompt:
            return "<next>";
        case DrillPhrase::TypePrompt:
            return "<type>";
        case DrillPhrase::GoPrompt:
            return "<go>";
        case DrillPhrase::StartPrompt:
            return "<start>";
        case DrillPhrase::Correct:
            return "<correct>";
        case DrillPhrase::WrongStart:
            return "<wrong>";
        case DrillPhrase::WrongHint:
            return "<hint>";
        case DrillPhrase::LogCorrect:
            return "<log-correct>";
        case DrillPhrase::LogWrong:
            return "<log-wrong>";
        case DrillPhrase::LogTime:
            return "<time>";
        case DrillPhrase::TimesSign:
            return "<times>";
        }
        // Reached only by a value that is none of the phrases above.
        return std::string();
    }
};

// Ties the English wording to the constants and to the call without a wording, so the two ways to
// the same text cannot drift apart. The log lines are spelled out in full, as they also fix the
// tabs and the line end.
TEST(Wording, EnglishIsTheDrillsOwnText) {
    const DrillWording &english = englishWording();
    EXPECT_EQ(english.phrase(DrillPhrase::NextPrompt), DrillTexts::nextPrompt);
    EXPECT_EQ(english.phrase(DrillPhrase::TypePrompt), DrillTexts::typePrompt);
    EXPECT_EQ(english.phrase(DrillPhrase::GoPrompt), DrillTexts::goPrompt);
    EXPECT_EQ(english.phrase(DrillPhrase::StartPrompt), DrillTexts::startPrompt);
    EXPECT_EQ(DrillTexts::correctMessage(english), DrillTexts::correctMessage());
    EXPECT_EQ(DrillTexts::logLine(12, OpType::Add, 7, "19", false, "01.05", english),
              "12 + 7 = 19\t\t - Wrong\t\t Time: 01.05\r\n");
    EXPECT_EQ(DrillTexts::logLine(6, OpType::Multi, 7, "42", true, "00.09", english),
              "6 x 7 = 42\t\t - Correct\t\t Time: 00.09\r\n");
}

// With tags in place of words, anything outside the angle brackets comes from the text functions
// themselves: the breaks, the tabs, the numbers and the space before the clock.
TEST(Wording, TheTextsKeepTheirShapeWithAnotherWording) {
    const TaggedWording words;
    EXPECT_EQ(DrillTexts::correctMessage(words), "<correct>\r\n\r\n<next>");
    EXPECT_EQ(DrillTexts::wrongMessage("123", words), "<wrong>123\r\n\r\n<hint>");
    EXPECT_EQ(DrillTexts::solveMessage(6, OpType::Multi, 7, 42, words), "6 x 7 = 42\r\n\r\n<next>");
    EXPECT_EQ(DrillTexts::logLine(12, OpType::Add, 7, "19", true, "01.05", words),
              "12 + 7 = 19\t\t - <log-correct>\t\t <time> 01.05\r\n");
    EXPECT_EQ(DrillTexts::logLine(305, OpType::Minus, 47, "123", false, "00.00", words),
              "305 - 47 = 123\t\t - <log-wrong>\t\t <time> 00.00\r\n");
    // The report writes the multiplication sign of the wording's country; the solve
    // message keeps the sign of the picture beside it.
    EXPECT_EQ(DrillTexts::logLine(6, OpType::Multi, 7, "42", true, "00.09", words),
              "6<times>7 = 42\t\t - <log-correct>\t\t <time> 00.09\r\n");
    // The sign is returned with whatever spaces it needs. Plus and minus bring their own, while
    // the times sign is used exactly as the wording gives it, so a wording that wants spaces
    // around it must include them.
    EXPECT_EQ(DrillTexts::signText(OpType::Multi, words), "<times>");
    EXPECT_EQ(DrillTexts::signText(OpType::Add, words), " + ");
    EXPECT_EQ(DrillTexts::signText(OpType::Minus, words), " - ");
}

// Follows one problem through choice, wrong answer, right answer and reset, to see that each
// message the engine writes on the way uses the given wording.
TEST(Wording, TheEngineSpeaksTheWordingItIsGiven) {
    // Declared before the harness, so it is destroyed after the engine that was given it.
    const TaggedWording words;
    EngineHarness h;
    // Comes before the first choice, because choosing an operation already writes a prompt.
    h.engine.useWording(words);
    h.choose(OpType::Add);
    EXPECT_EQ(h.view.label(DrillLabel::StartInfo), "<go>");
    h.pose("12+7");
    EXPECT_EQ(h.view.label(DrillLabel::Info), "<type>");
    h.queueProblem("3+4");
    // 18 is wrong for 12 + 7, so the problem stays and the queued 3+4 waits until 19 is typed.
    h.type("18\r");
    EXPECT_EQ(h.view.label(DrillLabel::Info), "<wrong>18\r\n\r\n<hint>");
    h.type("19\r");
    EXPECT_EQ(h.view.label(DrillLabel::Info), "<correct>\r\n\r\n<next>");
    // No ticks are sent in this test, so both lines show the clock at 00.00.
    EXPECT_EQ(h.engine.session().drillLog, "12 + 7 = 18\t\t - <log-wrong>\t\t <time> 00.00\r\n"
                                           "12 + 7 = 19\t\t - <log-correct>\t\t <time> 00.00\r\n");
    h.engine.cmdReset_Click();
    EXPECT_EQ(h.view.label(DrillLabel::Info), "<type>");
}

} // namespace
