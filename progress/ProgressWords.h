#pragma once

#include "OpType.h"

#include <QLocale>
#include <QString>

#include <cstdint>

// How the progress window writes numbers and problems: in the language loaded, with its
// decimal sign and the multiplication sign the drill's report writes; exactly as before
// in English.
namespace ProgressWords {

// The locale of the language loaded (the C locale for English), without digit groups.
QLocale locale();

// Seconds to a tenth: 6200 ms is "6.2", in German "6,2".
QString seconds(std::int64_t ms);

// The sign of an operation between two numbers, with no spaces: "+", "-", and for
// multiplication the drill report's sign ("x" in English).
QString sign(OpType op);

// "8 x 7": the problem as the drill's report writes it.
QString problem(OpType op, std::int16_t num1, std::int16_t num2);

// "Addition", "Subtraction", "Multiplication"; empty for None.
QString operationName(OpType op);

} // namespace ProgressWords
