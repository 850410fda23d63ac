/*
 * Turns a key press into a 16-bit code, trying modifiers, digit keys, editing keys and typed text
 * in that order.
 */
#include "CharacterCode.h"

#include <algorithm>

#include <QString>

std::optional<std::int16_t> characterCode(int key, Qt::KeyboardModifiers modifiers,
                                          const QString &text) {
    if (modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<std::int16_t>('0' + (key - Qt::Key_0));
    }
    switch (key) {
    case Qt::Key_Backspace:
        return std::int16_t{8};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return std::int16_t{13};
    default:
        break;
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const char16_t first = text.front().unicode();
    if (first < 0x20 || first == 0x7f) {
        return std::nullopt;
    }
    // Larger codes would not fit the signed result, so a typed U+AC00 (44032) gives 32767.
    return static_cast<std::int16_t>(std::min<int>(first, 32767));
}
