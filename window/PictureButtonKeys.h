#pragma once

#include "OpType.h"

#include <array>
#include <string_view>

#include <QCoreApplication>
#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

// The picture buttons' names and the keys that press them, so that the drill
// can be played without a mouse, and the window's other chord, which says the
// score. The chords take Alt, as the command buttons' access keys do, and
// none of their letters in any language. Plus and Asterisk match whatever
// Shift the layout needs, and the keypad's keys as well; since a screen
// reader's desktop layout keeps the keypad for itself (Orca takes Alt with
// the keypad's asterisk), each operation also has a letter, which its
// translation may change. Orca's own chords all take its Insert key, never
// Alt alone.
namespace PictureButtonKeys {

// A text with the note that tells its translator what it is.
struct Phrase {
    const char *source;
    const char *comment;
};

struct Button {
    std::string_view name; // in English, as the help text calls it
    QKeyCombination key;
    // The letter that chooses it with Alt; none for Go, whose chord is a letter.
    Phrase letter;
};

inline constexpr Button plus{
    QT_TRANSLATE_NOOP("PictureButtonKeys", "Plus"), QKeyCombination(Qt::AltModifier, Qt::Key_Plus),
    QT_TRANSLATE_NOOP3("PictureButtonKeys", "P",
                       "the letter that chooses Plus with Alt; none of the drill window's access "
                       "keys, nor G, nor the letters of Minus, Multiply and the score")};
inline constexpr Button minus{
    QT_TRANSLATE_NOOP("PictureButtonKeys", "Minus"),
    QKeyCombination(Qt::AltModifier, Qt::Key_Minus),
    QT_TRANSLATE_NOOP3("PictureButtonKeys", "N",
                       "the letter that chooses Minus with Alt; none of the drill window's access "
                       "keys, nor G, nor the letters of Plus, Multiply and the score")};
inline constexpr Button multiply{
    QT_TRANSLATE_NOOP("PictureButtonKeys", "Multiply"),
    QKeyCombination(Qt::AltModifier, Qt::Key_Asterisk),
    QT_TRANSLATE_NOOP3("PictureButtonKeys", "M",
                       "the letter that chooses Multiply with Alt; none of the drill window's "
                       "access keys, nor G, nor the letters of Plus, Minus and the score")};
inline constexpr Button go{QT_TRANSLATE_NOOP("PictureButtonKeys", "Go"),
                           QKeyCombination(Qt::AltModifier, Qt::Key_G),
                           {nullptr, nullptr}};

// With Alt, says the problem number, the score and the time.
inline constexpr Phrase scoreLetter = QT_TRANSLATE_NOOP3(
    "PictureButtonKeys", "Q",
    "the letter that says the problem number, the score and the time with Alt; none of the "
    "drill window's access keys, nor G, nor the letters of Plus, Minus and Multiply");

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

// Alt with a letter in the language shown: Alt+P.
inline QKeyCombination letterChord(const Phrase &letter) {
    const QString translated =
        QCoreApplication::translate("PictureButtonKeys", letter.source, letter.comment).toUpper();
    return QKeyCombination(Qt::AltModifier, translated.isEmpty()
                                                ? Qt::Key_unknown
                                                : Qt::Key(translated.at(0).unicode()));
}

// The chords that press the button, its letter first: Alt+P and Alt++.
inline QList<QKeyCombination> chords(const Button &button) {
    if (button.letter.source == nullptr) {
        return {button.key};
    }
    return {letterChord(button.letter), button.key};
}

// The chord that says the score: Alt+Q.
inline QKeyCombination scoreChord() {
    return letterChord(scoreLetter);
}

// A chord as it is written and spoken, "Alt+P".
inline QString keyText(QKeyCombination chord) {
    return QKeySequence(chord).toString(QKeySequence::NativeText);
}

// The button's chords as they are written, its letter first: "Alt+P", "Alt++".
inline QStringList keyTexts(const Button &button) {
    QStringList texts;
    for (const QKeyCombination chord : chords(button)) {
        texts << keyText(chord);
    }
    return texts;
}

// The button's tool tip: its name and its keys, "Plus (Alt+P, Alt++)".
inline QString toolTip(const Button &button) {
    return nameOf(button) + QStringLiteral(" (") + keyTexts(button).join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

} // namespace PictureButtonKeys
