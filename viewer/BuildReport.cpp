#include "BuildReport.h"

#include <array>
#include <cstdio>

#include <QCoreApplication>

namespace {

// Three letters each in every language, written by the translators rather than
// taken from the locale, so that the report never changes with the machine.
constexpr std::array<const char *, 12> monthNames = {
    QT_TRANSLATE_NOOP("ReportMonth", "Jan"), QT_TRANSLATE_NOOP("ReportMonth", "Feb"),
    QT_TRANSLATE_NOOP("ReportMonth", "Mar"), QT_TRANSLATE_NOOP("ReportMonth", "Apr"),
    QT_TRANSLATE_NOOP("ReportMonth", "May"), QT_TRANSLATE_NOOP("ReportMonth", "Jun"),
    QT_TRANSLATE_NOOP("ReportMonth", "Jul"), QT_TRANSLATE_NOOP("ReportMonth", "Aug"),
    QT_TRANSLATE_NOOP("ReportMonth", "Sep"), QT_TRANSLATE_NOOP("ReportMonth", "Oct"),
    QT_TRANSLATE_NOOP("ReportMonth", "Nov"), QT_TRANSLATE_NOOP("ReportMonth", "Dec"),
};

// A word of the report in the application's language, as UTF-8.
std::string word(const char *english, const char *context = "BuildReport") {
    return QCoreApplication::translate(context, english).toStdString();
}

// "mmm dd yyyy", such as "Mar 05 2001".
std::string dateText(std::chrono::year_month_day today) {
    const unsigned month = static_cast<unsigned>(today.month());
    const std::string name =
        month >= 1 && month <= 12 ? word(monthNames[month - 1], "ReportMonth") : "???";
    char digits[32];
    std::snprintf(digits, sizeof digits, " %02u %04d", static_cast<unsigned>(today.day()),
                  static_cast<int>(today.year()));
    return name + digits;
}

} // namespace

std::string BuildReport(std::chrono::year_month_day today, std::string_view drillLog,
                        std::int16_t probCount, std::int16_t rightCount, std::int16_t wrongCount,
                        std::string_view scoreText, std::string_view clockText) {
    constexpr std::string_view crlf = "\r\n";
    const int problemsDone = probCount > 0 ? probCount - 1 : 0;

    std::string text = "Abacuro\u00ae\t";
    text += word(QT_TRANSLATE_NOOP("BuildReport", "Today's Report"));
    text += '\t';
    text += word(QT_TRANSLATE_NOOP("BuildReport", "Date:"));
    text += ' ';
    text += dateText(today);
    text += crlf;
    text += crlf;
    text += drillLog;
    text += crlf;
    text += crlf;
    text += word(QT_TRANSLATE_NOOP("BuildReport", "Total problems done : "));
    text += std::to_string(problemsDone);
    text += crlf;
    text += word(QT_TRANSLATE_NOOP("BuildReport", "Total Correct Answers: "));
    text += std::to_string(rightCount);
    text += crlf;
    text += word(QT_TRANSLATE_NOOP("BuildReport", "Total Wrong Answers: "));
    text += std::to_string(wrongCount);
    text += word(QT_TRANSLATE_NOOP("BuildReport", "  (including repeated problems)"));
    text += crlf;
    text += word(QT_TRANSLATE_NOOP("BuildReport", "Score: "));
    text += scoreText;
    text += '\t';
    text += word(QT_TRANSLATE_NOOP("BuildReport", "Time spent: "));
    text += clockText;
    return text;
}
