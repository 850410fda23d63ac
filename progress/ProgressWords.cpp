/*
 * Turns times, operators and problems into display text: decimals follow the loaded language's
 * locale, while operator signs come from the drill's translated wording.
 */
#include "ProgressWords.h"

#include "DrillTexts.h"
#include "TranslatedDrillWording.h"
#include "Translations.h"

#include <QCoreApplication>

namespace ProgressWords {

QLocale locale() {
    QLocale shown = Translations::locale();
    // Or-ed in, so the number options the locale already carries stay set.
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown;
}

QString seconds(std::int64_t ms) {
    // Rounding can carry into the whole seconds: 59960 ms is written as 60.0.
    return locale().toString(static_cast<double>(ms) / 1000.0, 'f', 1);
}

namespace {

// The operator with its spaces, as the report's log line writes it.
QString spacedSign(OpType op) {
    return QString::fromStdString(DrillTexts::signText(op, TranslatedDrillWording()));
}

} // namespace

QString sign(OpType op) {
    return spacedSign(op).trimmed();
}

QString problem(OpType op, std::int16_t num1, std::int16_t num2) {
    // Only the sign brings spaces; QString::number ignores the locale, so the operands are plain
    // digits in any language.
    return QString::number(num1) + spacedSign(op) + QString::number(num2);
}

QString operationName(OpType op) {
    // Among the window's texts in the translations.
    switch (op) {
    case OpType::Add:
        return QCoreApplication::translate("ProgressWindow", "Addition");
    case OpType::Minus:
        return QCoreApplication::translate("ProgressWindow", "Subtraction");
    case OpType::Multi:
        return QCoreApplication::translate("ProgressWindow", "Multiplication");
    case OpType::None:
        break;
    }
    return QString();
}

} // namespace ProgressWords
