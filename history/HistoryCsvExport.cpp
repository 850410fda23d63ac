/*
 * Turns journal entries into CSV lines and passes them to a device in large blocks. The
 * constructor puts the header line into the block; add() appends a line for each entry through
 * line(), which has writeBlock() empty the block once it is big enough. finish() has to come last,
 * since nothing else writes out a block that is still partly filled. A refused write is remembered
 * and stops all later ones.
 */
#include "HistoryCsvExport.h"

#include "JournalCodes.h"
#include "JournalRows.h"

#include <QIODevice>
#include <QStringList>

#include <variant>

namespace {

constexpr qsizetype blockBytes = 1 << 20;
const QByteArray crlf = QByteArrayLiteral("\r\n");

// A field as RFC 4180 wants it: quoted when it holds a comma, a quote or a line
// break, or when asText asks for it, with each quote doubled.
QString csvField(const QString &value, bool asText = false) {
    // Doubling comes before the outer quotes are put on, so that these stay single: a"b becomes
    // "a""b".
    const bool quote = asText || value.contains(QLatin1Char(',')) ||
                       value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\r')) ||
                       value.contains(QLatin1Char('\n'));
    if (!quote) {
        return value;
    }
    QString doubled = value;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

} // namespace

using namespace JournalRows;

HistoryCsvExport::HistoryCsvExport(QIODevice &out)
    : out(out),
      block(QByteArrayLiteral(
                "time,operation,num1,num2,typed,expected,verdict,try,think_ms,answer_ms,child") +
            crlf) {}

void HistoryCsvExport::add(const JournalEntry &entry, const QString &child) {
    if (!written) {
        return;
    }
    // Counted when the line is added to the block, not when it is written, so rows() holds good
    // once finish() has returned true.
    ++added;
    lastTime = std::visit([](const auto &row) { return row.at; }, entry);
    if (const auto *answer = std::get_if<JudgedAnswer>(&entry)) {
        line({isoWithOffset(answer->at, false), text(operationCode(answer->op)),
              QString::number(answer->num1), QString::number(answer->num2),
              // The typed digits are text: "007" must not become 7.
              csvField(answer->typed, true), QString::number(answer->expected),
              text(answer->verdict == Verdict::Correct ? correctCode : wrongCode),
              QString::number(answer->tryNumber),
              answer->thinkMs ? QString::number(*answer->thinkMs) : QString(),
              QString::number(answer->answerMs), csvField(child)});
    } else {
        // Eleven fields as in the header line, or the columns would shift; answer_ms is empty for
        // a solve too.
        const auto &solve = std::get<SolvedProblem>(entry);
        line({isoWithOffset(solve.at, false), text(operationCode(solve.op)),
              QString::number(solve.num1), QString::number(solve.num2), QString(),
              QString::number(solve.result), text(solvedCode), QString(), QString(), QString(),
              csvField(child)});
    }
}

bool HistoryCsvExport::finish() {
    writeBlock();
    return written;
}

void HistoryCsvExport::line(const QStringList &fields) {
    block += fields.join(QLatin1Char(',')).toUtf8() + crlf;
    // Tested after a whole line is added, so a block can run past 1048576 bytes but does not end
    // within a line.
    if (block.size() >= blockBytes) {
        writeBlock();
    }
}

void HistoryCsvExport::writeBlock() {
    // A short write counts as refused. After that the && skips the device, and the block is still
    // cleared so that it cannot grow.
    written = written && out.write(block) == block.size();
    block.clear();
}
