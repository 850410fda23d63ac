#include "ProgressPeriod.h"

#include <QTime>

QString periodName(ProgressPeriod period) {
    switch (period) {
    case ProgressPeriod::LastWeek:
        return QStringLiteral("Last 7 days");
    case ProgressPeriod::LastMonth:
        return QStringLiteral("Last 30 days");
    case ProgressPeriod::Everything:
        break;
    }
    return QStringLiteral("Everything");
}

PeriodBounds periodBounds(ProgressPeriod period, QDate today) {
    const QDateTime tomorrow(today.addDays(1), QTime(0, 0));
    switch (period) {
    case ProgressPeriod::LastWeek:
        return {QDateTime(today.addDays(-6), QTime(0, 0)), tomorrow};
    case ProgressPeriod::LastMonth:
        return {QDateTime(today.addDays(-29), QTime(0, 0)), tomorrow};
    case ProgressPeriod::Everything:
        break;
    }
    return {QDateTime(QDate(1970, 1, 2), QTime(0, 0)), QDateTime(QDate(9999, 1, 1), QTime(0, 0))};
}
