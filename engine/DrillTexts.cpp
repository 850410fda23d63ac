#include "DrillTexts.h"

#include <charconv>
#include <system_error>

namespace DrillTexts {

std::string correctMessage() {
    std::string text = "Correct!!";
    text += crlf;
    text += crlf;
    text += nextPrompt;
    return text;
}

std::string wrongMessage(std::string_view answer) {
    std::string text = "Oops! You entered ";
    text += answer;
    text += crlf;
    text += crlf;
    text += ". Try again, or click the Solve button to skip this question";
    return text;
}

std::string solveMessage(std::int16_t num1, OpType op, std::int16_t num2, std::int32_t result) {
    std::string text = std::to_string(num1);
    text += operatorText(op);
    text += std::to_string(num2);
    text += " = ";
    text += std::to_string(result);
    text += crlf;
    text += crlf;
    text += nextPrompt;
    return text;
}

std::string logLine(std::int16_t num1, OpType op, std::int16_t num2, std::string_view answer,
                    bool correct, std::string_view clock) {
    std::string line = std::to_string(num1);
    line += operatorText(op);
    line += std::to_string(num2);
    line += " = ";
    line += answer;
    line += "\t\t";
    line += correct ? " - Correct" : " - Wrong";
    line += "\t\t";
    line += " Time: ";
    line += clock;
    line += crlf;
    return line;
}

std::string scoreText(long long score) {
    return std::to_string(score) + " %";
}

std::string clockText(float elapsed) {
    char digits[64];
    const auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits, elapsed, std::chars_format::fixed, 2);
    if (ec != std::errc()) {
        return std::string(initialClock);
    }
    std::string text(digits, end);
    // At least two digits before the point: 0.05 reads 00.05.
    const auto point = text.find('.');
    const std::size_t whole = point == std::string::npos ? text.size() : point;
    if (whole < 2) {
        text.insert(0, 2 - whole, '0');
    }
    return text;
}

} // namespace DrillTexts
