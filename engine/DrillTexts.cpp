/*
 * Builds the drill's messages, log lines, score and clock text as plain strings, without keeping
 * any state between calls. The words come from the DrillWording passed in, while line breaks, tabs
 * and numbers are put in here, so another language needs only another wording. EnglishWording is
 * the default and takes its prompts from the constants in the header.
 */
#include "DrillTexts.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

class EnglishWording final : public DrillWording {
public:
    std::string phrase(DrillPhrase id) const override {
        switch (id) {
        case DrillPhrase::NextPrompt:
            return std::string(DrillTexts::nextPrompt);
        case DrillPhrase::TypePrompt:
            return std::string(DrillTexts::typePrompt);
        case DrillPhrase::GoPrompt:
            return std::string(DrillTexts::goPrompt);
        case DrillPhrase::StartPrompt:
            return std::string(DrillTexts::startPrompt);
        case DrillPhrase::Correct:
            return "Correct!!";
        case DrillPhrase::WrongStart:
            return "Oops! You entered ";
        case DrillPhrase::WrongHint:
            return ". Try again, or click the Solve button to skip this question";
        case DrillPhrase::LogCorrect:
            return "Correct";
        case DrillPhrase::LogWrong:
            return "Wrong";
        case DrillPhrase::LogTime:
            return "Time:";
        case DrillPhrase::TimesSign:
            return std::string(operatorText(OpType::Multi));
        }
        // Reached only by a value that matches none of the cases, which then gives an empty text.
        return std::string();
    }
};

} // namespace

const DrillWording &englishWording() {
    // Built on first use and kept until the program ends, so callers may hold on to its address.
    static const EnglishWording english;
    return english;
}

namespace DrillTexts {

std::string correctMessage(const DrillWording &words) {
    std::string text = words.phrase(DrillPhrase::Correct);
    text += crlf;
    text += crlf;
    text += words.phrase(DrillPhrase::NextPrompt);
    return text;
}

std::string wrongMessage(std::string_view answer, const DrillWording &words) {
    std::string text = words.phrase(DrillPhrase::WrongStart);
    text += answer;
    text += crlf;
    text += crlf;
    text += words.phrase(DrillPhrase::WrongHint);
    return text;
}

std::string solveMessage(std::int16_t num1, OpType op, std::int16_t num2, std::int32_t result,
                         const DrillWording &words) {
    std::string text = std::to_string(num1);
    // The sign comes straight from operatorText, not from the wording as in logLine, so the two
    // can differ in another language.
    text += operatorText(op);
    text += std::to_string(num2);
    text += " = ";
    text += std::to_string(result);
    text += crlf;
    text += crlf;
    text += words.phrase(DrillPhrase::NextPrompt);
    return text;
}

std::string signText(OpType op, const DrillWording &words) {
    return op == OpType::Multi ? words.phrase(DrillPhrase::TimesSign)
                               : std::string(operatorText(op));
}

std::string logLine(std::int16_t num1, OpType op, std::int16_t num2, std::string_view answer,
                    bool correct, std::string_view clock, const DrillWording &words) {
    std::string line = std::to_string(num1);
    line += signText(op, words);
    line += std::to_string(num2);
    line += " = ";
    line += answer;
    line += "\t\t";
    line += " - ";
    line += words.phrase(correct ? DrillPhrase::LogCorrect : DrillPhrase::LogWrong);
    line += "\t\t";
    line += ' ';
    line += words.phrase(DrillPhrase::LogTime);
    line += ' ';
    line += clock;
    line += crlf;
    return line;
}

std::string scoreText(long long score) {
    return std::to_string(score) + " %";
}

std::string percentScoreText(std::int32_t right, std::int32_t wrong) {
    // Formed wide, so the score keeps its meaning past 32767 judged answers.
    const double percent = static_cast<double>(right) / (right + wrong) * 100.0;
    return scoreText(static_cast<long long>(std::nearbyint(percent)));
}

std::string clockText(float elapsed) {
    // The largest float has 39 digits before the point, so sign, point and two decimals fit
    // easily.
    char digits[64];
    const auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits, elapsed, std::chars_format::fixed, 2);
    if (ec != std::errc()) {
        return std::string(initialClock);
    }
    // to_chars writes no terminating zero, so the end it returns sets the length.
    std::string text(digits, end);
    // At least two digits before the point: 0.05 reads 00.05.
    const auto point = text.find('.');
    // 1.25 has one digit before the point and becomes 01.25; 12.30 has two and stays.
    const std::size_t whole = point == std::string::npos ? text.size() : point;
    if (whole < 2) {
        text.insert(0, 2 - whole, '0');
    }
    return text;
}

} // namespace DrillTexts
