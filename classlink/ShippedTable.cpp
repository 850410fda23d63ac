/*
 * Builds the fixed list of what is copied from the local journal to the server: for each journal
 * table the column names on both sides, the place of its time column and the mark that follows it.
 * The column helpers feed ShippedTable::all(), which puts the list together once and hands the
 * same reference to each caller. Local and server columns correspond by position, except that the
 * server has one more, right after the time.
 */
#include "ShippedTable.h"

namespace {

QStringList bounds() {
    return {QStringLiteral("add_low"),   QStringLiteral("add_high"),
            QStringLiteral("minus_low"), QStringLiteral("minus_high"),
            QStringLiteral("multi_low"), QStringLiteral("multi_high")};
}

QStringList sessionColumns() {
    return QStringList{QStringLiteral("started_at"), QStringLiteral("cause")} + bounds();
}

// The offset stands directly behind the instant it belongs to, so the 8 local columns (2 and the 6
// bounds) become 9 here.
QStringList serverSessionColumns() {
    return QStringList{QStringLiteral("started_at"), QStringLiteral("started_offset_s"),
                       QStringLiteral("cause")} +
           bounds();
}

} // namespace

// The order matters to callers: ShippedTable::answers is the index 3, so a table put in before the
// answers would shift them away from it. The time column is 0 for the sessions and 1 for the
// others, whose local lists begin with the session.
const std::array<ShippedTable, 4> &ShippedTable::all() {
    static const std::array<ShippedTable, 4> tables = {{
        {QStringLiteral("sessions"), sessionColumns(), 0, serverSessionColumns(),
         &ClassFile::Marks::sessions},
        {QStringLiteral("range_changes"),
         QStringList{QStringLiteral("session"), QStringLiteral("at")} + bounds(), 1,
         QStringList{QStringLiteral("local_session"), QStringLiteral("at"),
                     QStringLiteral("at_offset_s")} +
             bounds(),
         &ClassFile::Marks::rangeChanges},
        {QStringLiteral("problems"),
         {QStringLiteral("session"), QStringLiteral("at"), QStringLiteral("operation"),
          QStringLiteral("num1"), QStringLiteral("num2"), QStringLiteral("prob_count"),
          QStringLiteral("clock")},
         1,
         {QStringLiteral("local_session"), QStringLiteral("at"), QStringLiteral("at_offset_s"),
          QStringLiteral("operation"), QStringLiteral("num1"), QStringLiteral("num2"),
          QStringLiteral("prob_count"), QStringLiteral("clock")},
         &ClassFile::Marks::problems},
        {QStringLiteral("answers"),
         {QStringLiteral("session"), QStringLiteral("at"), QStringLiteral("operation"),
          QStringLiteral("drawn_as"), QStringLiteral("num1"), QStringLiteral("num2"),
          QStringLiteral("typed"), QStringLiteral("expected"), QStringLiteral("verdict"),
          QStringLiteral("try"), QStringLiteral("clock"), QStringLiteral("think_ms"),
          QStringLiteral("answer_ms")},
         1,
         {QStringLiteral("local_session"), QStringLiteral("at"), QStringLiteral("at_offset_s"),
          QStringLiteral("operation"), QStringLiteral("drawn_as"), QStringLiteral("num1"),
          QStringLiteral("num2"), QStringLiteral("typed"), QStringLiteral("expected"),
          QStringLiteral("verdict"), QStringLiteral("try"), QStringLiteral("clock"),
          QStringLiteral("think_ms"), QStringLiteral("answer_ms")},
         &ClassFile::Marks::answers},
    }};
    return tables;
}
