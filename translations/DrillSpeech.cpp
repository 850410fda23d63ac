#include "DrillSpeech.h"

#include "OpType.h"

#include <QCoreApplication>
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

QString opWord(OpType op) {
    switch (op) {
    case OpType::Add:
        return QCoreApplication::translate("DrillSpeech", "plus");
    case OpType::Minus:
        return QCoreApplication::translate("DrillSpeech", "minus");
    case OpType::Multi:
        return QCoreApplication::translate("DrillSpeech", "times");
    case OpType::None:
        break;
    }
    return QString();
}

// The word of an operation's sign picture; empty for any other picture.
QString signWord(PictureIndex picture) {
    for (const OpType op : operations) {
        if (picture == signPicture(op)) {
            return opWord(op);
        }
    }
    return QString();
}

QString equalsWord() {
    return QCoreApplication::translate("DrillSpeech", "equals");
}

// A word between two spaces, where a sign stood.
QString spaced(const QString &word) {
    return QLatin1Char(' ') + word + QLatin1Char(' ');
}

bool endsASentence(const QString &text) {
    return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')) ||
           text.endsWith(QLatin1Char('?'));
}

} // namespace

QString problem(const Slots &pictures) {
    QStringList words;
    QString number; // the operand or the answer being read, digit by digit
    bool equals = false;
    bool answered = false;
    const auto endNumber = [&] {
        if (!number.isEmpty()) {
            words << number;
            number.clear();
        }
    };
    for (const PictureIndex picture : pictures) {
        if (const int digit = digitOf(picture); digit >= 0) {
            number += QString::number(digit);
            answered = equals;
            continue;
        }
        endNumber();
        if (picture == Pictures::equalsSign) {
            words << equalsWord();
            equals = true;
        } else if (const QString sign = signWord(picture); !sign.isEmpty()) {
            words << sign;
        }
    }
    endNumber();
    if (!equals) {
        return QString();
    }
    const QString said = words.join(QLatin1Char(' '));
    return answered ? said : said + QLatin1Char('?');
}

QString answer(const Slots &pictures) {
    QString typed;
    bool afterEquals = false;
    for (const PictureIndex picture : pictures) {
        if (picture == Pictures::equalsSign) {
            afterEquals = true;
        } else if (const int digit = digitOf(picture); afterEquals && digit >= 0) {
            typed += QString::number(digit);
        }
    }
    return typed;
}

QString expression(int num1, OpType op, int num2) {
    return QString::number(num1) + spaced(opWord(op)) + QString::number(num2);
}

QString message(std::string_view text) {
    QString speech;
    // Split by hand rather than by a regular expression, which would load and
    // compile one at start-up for the first message.
    const QStringList lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                  .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        QString words = line.simplified();
        for (const OpType op : operations) {
            const std::string_view sign = operatorText(op);
            words.replace(QLatin1String(sign.data(), static_cast<qsizetype>(sign.size())),
                          spaced(opWord(op)));
        }
        words.replace(QStringLiteral(" = "), spaced(equalsWord()));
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
