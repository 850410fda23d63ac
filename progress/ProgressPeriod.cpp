/*
 * Gives the periods of the picker their translated words and turns each into a half-open stretch
 * of local time.
 */
#include "ProgressPeriod.h"

#include <QCoreApplication>
#include <QTime>

QString periodName(ProgressPeriod period) {
    switch (period) {
    case ProgressPeriod::LastWeek:
        return QCoreApplication::translate("Progress", "Last 7 days");
    case ProgressPeriod::LastMonth:
        return QCoreApplication::translate("Progress", "Last 30 days");
    case ProgressPeriod::Everything:
        break;
    }
    return QCoreApplication::translate("Progress", "Everything");
}

PeriodBounds periodBounds(ProgressPeriod period, QDate today) {
    // The midnight that ends today is itself left out, so all of today counts: with today the
    // 10th, the last 7 days run from the 4th at 00:00 up to the 11th at 00:00.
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
