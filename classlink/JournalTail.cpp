/*
 * Collects the next rows to ship for one child. Each read opens the journal, checks that it is
 * still the one the marks were made on, then takes from each table the rows above its mark. The
 * marks move along with the rows into batch.marksAfter, and the caller passes them back for the
 * next read. The caller's own marks stay unchanged, so a batch that was not delivered can be read
 * again.
 */
#include "JournalTail.h"

#include "HistoryConnection.h"
#include "JournalRows.h"
#include "ShippedTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstddef>
#include <utility>

namespace {

// The condition on a table's rows that keeps those of the child's sessions; a journal
// kept before children has the first child's alone.
QString childCondition(const QString &table, bool keepsChildren) {
    // Both forms use :child, so callers bind it either way. Without a child column, child 1 gives
    // 1 = 1 and gets all rows, while child 2 gives 1 = 2 and gets none.
    const QString child =
        keepsChildren ? QStringLiteral("child = :child") : QStringLiteral("1 = :child");
    if (table == QStringLiteral("sessions")) {
        return child;
    }
    return QStringLiteral("session IN (SELECT id FROM sessions WHERE %1)").arg(child);
}

QString selectSql(const ShippedTable &table, bool keepsChildren, bool keepsProblemClocks) {
    QStringList columns = table.localColumns;
    if (!keepsProblemClocks && table.name == QStringLiteral("problems")) {
        // NULL takes the column's place in an older journal, so the values after it keep their
        // positions.
        columns.replaceInStrings(QStringLiteral("clock"), QStringLiteral("NULL"));
    }
    return QStringLiteral("SELECT id, %1 FROM %2 WHERE id > :after AND %3 ORDER BY id LIMIT %4")
        .arg(columns.join(QStringLiteral(", ")), table.name,
             childCondition(table.name, keepsChildren))
        .arg(JournalTail::rowsPerTable);
}

// A session's start as the marks keep it.
std::int64_t startedMs(const QVariant &startedAt) {
    return JournalRows::timeOf(startedAt.toString()).toMSecsSinceEpoch();
}

} // namespace

JournalTail::JournalTail(QString journalPath, int child)
    : journalPath(std::move(journalPath)), child(child) {}

std::optional<ClassBatch> JournalTail::read(const ClassFile::Marks &marks, QString *error) {
    // Opened anew each time: a journal erased and made again is another file.
    HistoryConnection connection(journalPath, JournalStore::Access::ToRead);
    ClassBatch batch;
    batch.marksAfter = marks;
    if (connection.isAbsent()) {
        // A mark other than 0 means sessions were sent from a file that is now gone; with 0 there
        // was simply no journal yet.
        batch.journalReplaced = marks.sessions != 0;
        batch.marksAfter = {};
        return batch;
    }
    if (!connection.isConnected()) {
        *error = connection.problem();
        return std::nullopt;
    }
    QSqlDatabase db = connection.database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The error text is taken before ROLLBACK, because failedQuery may be query itself and the
    // next exec would overwrite its error.
    const auto failed = [&](const QSqlQuery &failedQuery) {
        *error = failedQuery.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        return std::nullopt;
    };
    if (!query.exec(QStringLiteral("BEGIN"))) {
        return failed(query);
    }
    const bool keepsChildren = connection.keepsChildren();
    // The child's last session sent, as it was: else the journal was erased or replaced.
    if (marks.sessions != 0) {
        // The id alone does not prove it is the same journal: one made anew can reach id 12 again,
        // but with another start time.
        query.prepare(QStringLiteral("SELECT started_at FROM sessions WHERE id = :id AND ") +
                      childCondition(QStringLiteral("sessions"), keepsChildren));
        query.bindValue(QStringLiteral(":id"), static_cast<qint64>(marks.sessions));
        query.bindValue(QStringLiteral(":child"), child);
        if (!query.exec()) {
            return failed(query);
        }
        if (!query.next() || startedMs(query.value(0)) != marks.sessionStartedUtcMs) {
            batch.journalReplaced = true;
            // Zero marks make the loop below read the new journal from its first row.
            batch.marksAfter = {};
        }
        query.finish();
    }
    const auto &tables = ShippedTable::all();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const ShippedTable &table = tables[t];
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(selectSql(table, keepsChildren, connection.keepsProblemClocks()));
        // Uses batch.marksAfter and not marks, as the check above may have reset it.
        rows.bindValue(QStringLiteral(":after"), static_cast<qint64>(batch.marksAfter.*table.mark));
        rows.bindValue(QStringLiteral(":child"), child);
        if (!rows.exec()) {
            return failed(rows);
        }
        const int columns = static_cast<int>(table.localColumns.size());
        while (rows.next()) {
            QVariantList values;
            values.reserve(columns + 2);
            values << rows.value(0);
            for (int c = 0; c < columns; ++c) {
                const QVariant value = rows.value(c + 1);
                values << value;
                // The UTC offset in seconds goes right behind its time, so a time at +02:00 is
                // followed by 7200. The sink binds values by position and relies on this order.
                if (c == table.timeColumn) {
                    values << JournalRows::timeOf(value.toString()).offsetFromUtc();
                }
            }
            // Rows come by rising id, so the last one sets the mark: ids 41, 44 and 45 leave 45.
            // Rows beyond the limit wait for the next read.
            batch.marksAfter.*table.mark = values.constFirst().toLongLong();
            // Needs the sessions to be the first table and their start to be its first local
            // column, behind the id at 0.
            if (&table == &tables.front()) {
                batch.marksAfter.sessionStartedUtcMs = startedMs(values.at(1));
            }
            batch.rows[t].push_back(std::move(values));
        }
        // next() returns false at the end and on an error alike; without this check a broken read
        // would pass for a complete one.
        if (rows.lastError().isValid()) {
            return failed(rows);
        }
    }
    query.exec(QStringLiteral("COMMIT"));
    return batch;
}
