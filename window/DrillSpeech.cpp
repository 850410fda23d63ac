/*
 * Turns the pictures in the drill's slots and the lines of a message into words that a screen
 * reader can say. A picture is recognised by comparing it with the known digit and sign pictures,
 * and one that matches none adds no word. Nothing is kept between calls: each result is built from
 * the arguments alone, and the lines of a message are put together by joined().
 */
#include "DrillSpeech.h"

#include "OpType.h"

#include <QRegularExpression>
#include <QStringList>

namespace DrillSpeech {

namespace {

// The digit a picture shows, or -1 for a picture that is no digit.
int digitOf(PictureIndex picture) {
    for (int d = 0; d <= 9; ++d) {
        if (Pictures::digit(d) == picture) {
            return d;
        }
    }
    return -1;
}

// An empty result means the picture is none of these signs, and problem() then adds no word for
// it.
QString signWord(PictureIndex picture) {
    if (picture == signPicture(OpType::Add)) {
        return QStringLiteral("plus");
    }
    if (picture == signPicture(OpType::Minus)) {
        return QStringLiteral("minus");
    }
    if (picture == signPicture(OpType::Multi)) {
        return QStringLiteral("times");
    }
    return QString();
}

bool endsASentence(const QString &text) {
    return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')) ||
           text.endsWith(QLatin1Char('?'));
}

} // namespace

// Digits before the equals sign gather into one number, while those after it are told one by one
// as typed: 1, 2, plus, 5, equals, 1, 7 gives "12 plus 5 equals 1 7". Without an equals sign the
// result is empty.
QString problem(const Slots &pictures) {
    QStringList words;
    QString number; // the operand being read, digit by digit
    bool answer = false;
    const auto endNumber = [&] {
        if (!number.isEmpty()) {
            words << number;
            number.clear();
        }
    };
    for (const PictureIndex picture : pictures) {
        const int digit = digitOf(picture);
        if (digit >= 0) {
            if (answer) {
                words << QString::number(digit);
            } else {
                number += QString::number(digit);
            }
            continue;
        }
        // Any picture but a digit closes the operand, so the number comes before its sign.
        endNumber();
        if (picture == Pictures::equalsSign) {
            words << QStringLiteral("equals");
            answer = true;
        } else if (const QString sign = signWord(picture); !sign.isEmpty()) {
            words << sign;
        }
    }
    endNumber();
    return answer ? words.join(QLatin1Char(' ')) : QString();
}

QString message(std::string_view text) {
    QString speech;
    const QStringList lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                  .split(QRegularExpression(QStringLiteral("[\r\n]+")));
    for (const QString &line : lines) {
        // Collapsing the white space first lets signs with wider gaps match too; a hyphen inside a
        // word stays.
        const QString words = line.simplified()
                                  .replace(QStringLiteral(" + "), QStringLiteral(" plus "))
                                  .replace(QStringLiteral(" - "), QStringLiteral(" minus "))
                                  .replace(QStringLiteral(" x "), QStringLiteral(" times "))
                                  .replace(QStringLiteral(" = "), QStringLiteral(" equals "));
        if (words.isEmpty()) {
            continue;
        }
        // A line that starts with its own stop ends the sentence before it.
        if (words.startsWith(QLatin1Char('.'))) {
            speech += words;
        } else {
            speech = joined(speech, words);
        }
    }
    return speech;
}

// "Well done" and "Next" give "Well done. Next", but "Correct!!" is followed by a space only. An
// empty side adds no stop.
QString joined(const QString &first, const QString &second) {
    if (first.isEmpty()) {
        return second;
    }
    if (second.isEmpty()) {
        return first;
    }
    return first + (endsASentence(first) ? QStringLiteral(" ") : QStringLiteral(". ")) + second;
}

} // namespace DrillSpeech
