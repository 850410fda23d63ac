/*
 * Builds the SQL text of two indexes for the class server. The key and the condition of the first
 * come from functions that the reads share, because PostgreSQL uses such an index only for a query
 * whose expressions match it.
 */
#include "ClassViewIndexes.h"

#include "JournalCodes.h"

namespace {

QString code(std::string_view c) {
    return QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size()));
}

} // namespace

namespace ClassViewIndexes {

QString isTrySql() {
    return QStringLiteral("(verdict = '%1' OR typed <> '') AND drawn_as <> '%2'")
        .arg(code(solvedCode), code(operationCode(OpType::None)));
}

// Ordering the operands puts both forms of a fact under one key: 3 and 7 give the same key as 7
// and 3.
QString factKeySql() {
    return QStringLiteral("operation, least(num1, num2), greatest(num1, num2)");
}

QStringList statements() {
    return {
        QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_fact ON abacuro.answers "
                       "(login, %1, at DESC, local_id DESC) WHERE %2")
            .arg(factKeySql(), isTrySql()),
        QStringLiteral("CREATE INDEX IF NOT EXISTS problems_by_login_time ON abacuro.problems "
                       "(login, at)"),
    };
}

} // namespace ClassViewIndexes
