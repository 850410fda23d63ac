/*
 * Looks up the leaf pages of the answers table through SQLite's dbstat table, closes the
 * connection, then overwrites the start of the middle leaf with plain file writes.
 */
#include "JournalDamage.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <vector>

namespace JournalDamage {

bool breakAnswerPage(const QString &file) {
    const QString name = QStringLiteral("journal-damage");
    std::vector<qint64> pages;
    qint64 pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'answers' AND "
                                          "pagetype = 'leaf' ORDER BY pageno"))) {
                while (query.next()) {
                    pages.push_back(query.value(0).toLongLong());
                }
            }
            if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next()) {
                pageSize = query.value(0).toLongLong();
            }
        }
    }
    // Qt wants the connection's own handles gone before it is removed, which the inner block sees
    // to.
    QSqlDatabase::removeDatabase(name);
    if (pages.size() < 3 || pageSize == 0) {
        return false;
    }
    // SQLite counts pages from 1, so page 5 of a file with 4096-byte pages starts at byte 16384.
    QFile journal(file);
    return journal.open(QIODevice::ReadWrite) &&
           journal.seek((pages[pages.size() / 2] - 1) * pageSize) &&
           journal.write(QByteArray(16, '\xff')) == 16;
}

} // namespace JournalDamage
