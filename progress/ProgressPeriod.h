#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>

// The stretch of the history the progress window sums up.
enum class ProgressPeriod {
    LastWeek,
    LastMonth,
    Everything,
};

inline constexpr std::array<ProgressPeriod, 3> progressPeriods = {
    ProgressPeriod::LastWeek, ProgressPeriod::LastMonth, ProgressPeriod::Everything};
inline constexpr ProgressPeriod defaultPeriod = ProgressPeriod::LastMonth;

// The words of the period picker.
QString periodName(ProgressPeriod period);

// [from, until) in local time: the last 7 or 30 days count today as one of them,
// from local midnight on; everything reaches from long before any journal to long after.
struct PeriodBounds {
    QDateTime from;
    QDateTime until;
};
PeriodBounds periodBounds(ProgressPeriod period, QDate today);
