#include "BuildReport.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::array<std::string_view, 12> monthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "mmm dd yyyy", such as "Mar 05 2001".
std::string dateText(std::chrono::year_month_day today) {
    const unsigned month = static_cast<unsigned>(today.month());
    const std::string_view name = month >= 1 && month <= 12 ? monthNames[month - 1] : "???";
    char digits[32];
    std::snprintf(digits, sizeof digits, " %02u %04d", static_cast<unsigned>(today.day()),
                  static_cast<int>(today.year()));
    return std::string(name) + digits;
}

} // namespace

std::string BuildReport(std::chrono::year_month_day today, std::string_view drillLog,
                        std::int16_t probCount, std::int16_t rightCount, std::int16_t wrongCount,
                        std::string_view scoreText, std::string_view clockText) {
    constexpr std::string_view crlf = "\r\n";
    const int problemsDone = probCount > 0 ? probCount - 1 : 0;

    std::string text = "Abacuro\u00ae\tToday's Report\tDate: ";
    text += dateText(today);
    text += crlf;
    text += crlf;
    text += drillLog;
    text += crlf;
    text += crlf;
    text += "Total problems done : ";
    text += std::to_string(problemsDone);
    text += crlf;
    text += "Total Correct Answers: ";
    text += std::to_string(rightCount);
    text += crlf;
    text += "Total Wrong Answers: ";
    text += std::to_string(wrongCount);
    text += "  (including repeated problems)";
    text += crlf;
    text += "Score: ";
    text += scoreText;
    text += '\t';
    text += "Time spent: ";
    text += clockText;
    return text;
}
