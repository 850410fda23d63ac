#pragma once

#include <QDate>

#include <chrono>

// A calendar date as the report takes it.
inline std::chrono::year_month_day reportDay(const QDate &date) {
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}
