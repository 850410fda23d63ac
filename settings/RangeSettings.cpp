#include "RangeSettings.h"

#include "SettingsStore.h"

#include <cmath>
#include <optional>

namespace {

struct Row {
    const char *key;
    std::int16_t DrillRanges::*field;
    std::int16_t defaultValue;
};

constexpr Row rows[] = {
    {"Add-Low", &DrillRanges::addLow, DrillRanges::defaultAddLow},
    {"Add-High", &DrillRanges::addHigh, DrillRanges::defaultAddHigh},
    {"Minus-Low", &DrillRanges::minusLow, DrillRanges::defaultMinusLow},
    {"Minus-High", &DrillRanges::minusHigh, DrillRanges::defaultMinusHigh},
    {"Multi-Low", &DrillRanges::multiLow, DrillRanges::defaultMultiLow},
    {"Multi-High", &DrillRanges::multiHigh, DrillRanges::defaultMultiHigh},
};

constexpr double lowestBound = 1;
constexpr double highestBound = 999;

// The decimal number a text starts with (after blanks): an optional sign,
// digits, an optional fraction. Nothing when it starts with no digit.
std::optional<double> leadingNumber(const QString &text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace()) {
        ++i;
    }
    double sign = 1;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        sign = text[i] == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    double value = 0;
    bool anyDigit = false;
    for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        anyDigit = true;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        double scale = 0.1;
        for (++i; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
            value += (text[i].unicode() - '0') * scale;
            scale /= 10;
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    return sign * value;
}

// Rounded to the nearest whole number, halves to even, within 1 to 999.
std::int16_t boundFrom(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= lowestBound)) {
        return static_cast<std::int16_t>(lowestBound);
    }
    if (rounded > highestBound) {
        return static_cast<std::int16_t>(highestBound);
    }
    return static_cast<std::int16_t>(rounded);
}

// Longer than any number worth reading: such a text is not one of ours.
constexpr qsizetype longestStoredText = 32;

// A stored text as a bound: the whole text must be a number, else the default.
std::int16_t storedBound(const QString &text, std::int16_t defaultValue) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() > longestStoredText) {
        return defaultValue;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return defaultValue;
    }
    return boundFrom(value);
}

} // namespace

void LoadRanges(SettingsStore &store, DrillRanges &ranges) {
    for (const Row &row : rows) {
        const QString text =
            store.ReadSetting(settingsApplication, settingsSection, QLatin1String(row.key),
                              QString::number(row.defaultValue));
        ranges.*row.field = storedBound(text, row.defaultValue);
    }
}

bool SaveRanges(SettingsStore &store, DrillRanges &ranges, const std::array<QString, 6> &texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Row &row = rows[i];
        store.WriteSetting(settingsApplication, settingsSection, QLatin1String(row.key), texts[i]);
        const auto value = leadingNumber(texts[i]);
        ranges.*row.field = value ? boundFrom(*value) : row.defaultValue;
    }
    return store.flush();
}
