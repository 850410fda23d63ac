#pragma once

#include "OpType.h"

#include <array>
#include <string_view>

#include <QCoreApplication>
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
    std::string_view name; // in English, as the help text calls it
    QKeyCombination key;
};

inline constexpr Button plus{QT_TRANSLATE_NOOP("PictureButtonKeys", "Plus"),
                             QKeyCombination(Qt::AltModifier, Qt::Key_Plus)};
inline constexpr Button minus{QT_TRANSLATE_NOOP("PictureButtonKeys", "Minus"),
                              QKeyCombination(Qt::AltModifier, Qt::Key_Minus)};
inline constexpr Button multiply{QT_TRANSLATE_NOOP("PictureButtonKeys", "Multiply"),
                                 QKeyCombination(Qt::AltModifier, Qt::Key_Asterisk)};
inline constexpr Button go{QT_TRANSLATE_NOOP("PictureButtonKeys", "Go"),
                           QKeyCombination(Qt::AltModifier, Qt::Key_G)};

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

// Every picture button, the operations first in the order of their buttons.
inline constexpr std::array<const Button *, 4> buttons = {&plus, &minus, &multiply, &go};

// The button's name as the window shows it to people and to assistive tools.
inline QString nameOf(const Button &button) {
    return QCoreApplication::translate("PictureButtonKeys", button.name.data());
}

// The button of that name, or null: how assistive tools tell a picture button
// from a plain picture.
inline const Button *named(QStringView name) {
    for (const Button *button : buttons) {
        if (name == nameOf(*button)) {
            return button;
        }
    }
    return nullptr;
}

// An operation's button stays chosen once pressed; Go does not.
constexpr bool choosesOperation(const Button &button) {
    return &button != &go;
}

// The button's key as it is written, "Alt++".
inline QString keyText(const Button &button) {
    return QKeySequence(button.key).toString(QKeySequence::NativeText);
}

// The button's tool tip: its name and its key, "Plus (Alt++)".
inline QString toolTip(const Button &button) {
    return nameOf(button) + QStringLiteral(" (") + keyText(button) + QLatin1Char(')');
}

} // namespace PictureButtonKeys
