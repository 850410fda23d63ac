#pragma once

#include "OpType.h"

#include <string_view>

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>

// The picture buttons' names and the keys that press them, so that the drill
// can be played without a mouse. The chords take Alt, as the command
// buttons' access keys do, and none of their letters (I, R, S, T, C, X).
// Plus and Asterisk match whatever Shift the layout needs, and the keypad's
// keys as well.
namespace PictureButtonKeys {

struct Button {
    std::string_view name; // as the help text calls it
    QKeyCombination key;
};

inline constexpr Button plus{"Plus", QKeyCombination(Qt::AltModifier, Qt::Key_Plus)};
inline constexpr Button minus{"Minus", QKeyCombination(Qt::AltModifier, Qt::Key_Minus)};
inline constexpr Button multiply{"Multiply", QKeyCombination(Qt::AltModifier, Qt::Key_Asterisk)};
inline constexpr Button go{"Go", QKeyCombination(Qt::AltModifier, Qt::Key_G)};

constexpr const Button &operation(OpType op) {
    switch (op) {
    case OpType::Minus:
        return minus;
    case OpType::Multi:
        return multiply;
    case OpType::Add:
    case OpType::None:
        break;
    }
    return plus;
}

// The button's tool tip: its name and its key, "Plus (Alt++)".
inline QString toolTip(const Button &button) {
    return QString::fromUtf8(button.name.data(), static_cast<qsizetype>(button.name.size())) +
           QStringLiteral(" (") + QKeySequence(button.key).toString(QKeySequence::NativeText) +
           QLatin1Char(')');
}

} // namespace PictureButtonKeys
