#pragma once

#include "ExpressionLayout.h"
#include "OpType.h"
#include "PictureIndex.h"

#include <array>
#include <string_view>

#include <QString>

// The drill in words that a screen reader speaks well: the problem the slots
// show, and the messages of the drill window on one line.
namespace DrillSpeech {

using Slots = std::array<PictureIndex, ExpressionLayout::slotCount>;

// The pictures in the slots as words, a question until an answer is typed:
// "7 plus 12 equals?", then "7 plus 12 equals 19". The operands and the
// typed answer are read as numbers, the answer with the digits as typed
// ("007"). Empty while no equals sign is shown, that is before the first
// problem.
QString problem(const Slots &pictures);

// The digits typed after the equals sign, as typed: "19".
QString answer(const Slots &pictures);

// A problem without its equals sign: "25 plus 10".
QString expression(int num1, OpType op, int num2);

// A message as one line: its lines joined as sentences, and the signs of a
// solved problem in words ("7 plus 7 equals 14. Next one! ...").
QString message(std::string_view text);

// Two pieces of speech one after the other, as sentences; either may be empty.
QString joined(const QString &first, const QString &second);

} // namespace DrillSpeech
