#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// Today's report: a header with the date, the drill log unchanged, the three totals, the
// score and the time on the clock. Lines end in CR LF, columns are tab separated, and the
// text ends without a line break. The words and the date (its month's name and its order) are
// in the application's language, from its translation and never from the machine's locale:
// "Mar 05 2001" in English, "5. März 2001" in German. The text is UTF-8 ("Abacuro" carries
// the registered sign); give it to Qt with QString::fromUtf8. probCount counts the problem on
// screen, so the report shows probCount - 1 problems done, and 0 where that would be negative.
std::string BuildReport(std::chrono::year_month_day today, std::string_view drillLog,
                        std::int16_t probCount, std::int16_t rightCount, std::int16_t wrongCount,
                        std::string_view scoreText, std::string_view clockText);
