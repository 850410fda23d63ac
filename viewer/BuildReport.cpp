#include "BuildReport.h"

#include <array>
#include <cstdio>

#include <QCoreApplication>

namespace {

// The month's short name, written by the translators rather than taken from the
// locale, so that the report never changes with the machine. English has three
// letters; a translation writes its language's abbreviation ("Dez.", "juin").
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

// The date in the language's order: "Mar 05 2001" in English, "5. März 2001" in German.
std::string dateText(std::chrono::year_month_day today) {
    const unsigned month = static_cast<unsigned>(today.month());
    const std::string name =
        month >= 1 && month <= 12 ? word(monthNames[month - 1], "ReportMonth") : "???";
    const unsigned dayOfMonth = static_cast<unsigned>(today.day());
    char twoDigitDay[8];
    std::snprintf(twoDigitDay, sizeof twoDigitDay, "%02u", dayOfMonth);
    char yearDigits[16];
    std::snprintf(yearDigits, sizeof yearDigits, "%04d", static_cast<int>(today.year()));
    const std::array<std::string, 4> pieces = {name, twoDigitDay, yearDigits,
                                               std::to_string(dayOfMonth)};
    //: The report's date. %1 is the month's short name, %2 the day of the month in two
    //: digits (05), %3 the year, %4 the day of the month without a leading zero (5).
    const std::string pattern = word(QT_TRANSLATE_NOOP("BuildReport", "%1 %2 %3"));
    // Each %N becomes its own piece, wherever the pattern puts it.
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        if (pattern[at] == '%' && next >= '1' && next <= '4') {
            text += pieces[static_cast<std::size_t>(next - '1')];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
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
