#pragma once

#include "DrillWording.h"
#include "OpType.h"

#include <cstdint>
#include <string>
#include <string_view>

// The texts of the drill, exactly as they are shown and logged. Lines end
// with CR LF; numbers are plain decimal and never depend on the locale. The
// words come from a wording, English unless another is given; the shape of
// each text (its breaks, tabs, signs and numbers) is the same in every language,
// save the log line's multiplication sign, which the wording gives.
namespace DrillTexts {

inline constexpr std::string_view crlf = "\r\n";
inline constexpr std::string_view nextPrompt =
    "Next one! Type the Answer and press the Enter key to continue";
inline constexpr std::string_view typePrompt =
    "Type the Answer and press the Enter key to continue";
inline constexpr std::string_view goPrompt = "Now click the GO button to START!";
inline constexpr std::string_view startPrompt =
    "What do you want to do today? Select One of the buttons";
inline constexpr std::string_view initialClock = "00.00";

// "Correct!!", a blank line, and the prompt for the next problem.
std::string correctMessage(const DrillWording &words = englishWording());
// The judged answer on the first line, a blank line, then the hint.
std::string wrongMessage(std::string_view answer, const DrillWording &words = englishWording());
// The solved equation, a blank line, and the prompt for the next problem.
std::string solveMessage(std::int16_t num1, OpType op, std::int16_t num2, std::int32_t result,
                         const DrillWording &words = englishWording());

// The operator as a log line writes it: " + ", " - ", or the wording's multiplication
// sign (" x " in English, " · " in German).
std::string signText(OpType op, const DrillWording &words = englishWording());

// "12 + 7 = 19\t\t - Correct\t\t Time: 01.05\r\n"
std::string logLine(std::int16_t num1, OpType op, std::int16_t num2, std::string_view answer,
                    bool correct, std::string_view clock,
                    const DrillWording &words = englishWording());

// The score as a whole number followed by " %".
std::string scoreText(long long score);

// The score of right among right + wrong judged answers (at least one), in
// whole percent rounded to nearest.
std::string percentScoreText(std::int32_t right, std::int32_t wrong);

// The clock value with two decimals and at least two digits before the point.
std::string clockText(float elapsed);

} // namespace DrillTexts
