/*
 * Streams the children's answer rows from the class server into a CSV file, one entry at a time,
 * and tells a failed read apart from a file that would not take the text.
 */
#include "ClassCsvExport.h"

#include "ClassReads.h"
#include "ClassRows.h"
#include "HistoryCsvExport.h"

#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

ClassCsvExport::Outcome ClassCsvExport::write(const QSqlDatabase &db, QIODevice &out) {
    Outcome outcome;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM abacuro.answers WHERE login IN (%2) "
                                   "ORDER BY at, login, computer, local_id")
                        .arg(ClassRows::answerColumns(), ClassReads::childrenSql()))) {
        outcome.readFailed = true;
        outcome.problem = query.lastError().text();
        return outcome;
    }
    HistoryCsvExport csv(out);
    while (query.next()) {
        csv.add(ClassRows::entryOf(query), query.value(ClassRows::answerLogin).toString());
    }
    // next() returns false for a broken read as well as after the last row, so without this check
    // a cut-off export would count as whole.
    if (query.lastError().isValid()) {
        outcome.readFailed = true;
        outcome.problem = query.lastError().text();
        return outcome;
    }
    outcome.written = csv.finish();
    outcome.rows = csv.rows();
    if (!outcome.written) {
        outcome.problem = out.errorString();
    }
    return outcome;
}
