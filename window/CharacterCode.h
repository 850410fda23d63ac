#pragma once

#include <cstdint>
#include <optional>

#include <Qt>

class QString;

// The character code that a key typed on the drill surface stands for:
// 48 to 57 for the digits of the digit row and of the numeric keypad, 8 for
// Backspace, 13 for Enter and keypad Enter, the character's own code for any
// other printable character (up to 32767). Nothing for keys that type no
// character (arrows, function keys, modifiers alone) and for combinations
// with Alt, Ctrl or Meta, which belong to the access keys and shortcuts.
std::optional<std::int16_t> characterCode(int key, Qt::KeyboardModifiers modifiers,
                                          const QString &text);
