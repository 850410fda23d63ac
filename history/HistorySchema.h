#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// What the journal's file holds, as tables: whether a database is the journal at
// all, and the steps that bring an older one to this program's schema
// (HistoryStore::schemaVersion), the digests of the answers and problems already
// kept included. Internal to the history library.
class HistorySchema {
public:
    // The first versions that keep this schema's digests of the answers and problems,
    // and the child of each session (before it, every session is the first child's).
    static constexpr int digestSince = 3;
    static constexpr int childrenSince = 4;

    explicit HistorySchema(const QSqlDatabase &db) : db(db) {}

    // Whether the database holds the journal: it has the journal's version and its
    // sessions and answers, or no tables at all at version 0. Another program's
    // database is no journal; a read that fails for another reason than damage says
    // nothing of the file. Why not, in *detail. The version and the tables are read
    // at one moment, so that a journal another copy of the program makes meanwhile is
    // never taken for another program's tables; *version is the one read.
    bool holdsJournal(int *version, QString *detail) const;

    // Takes the file from the version it has to this schema, inside a transaction the
    // caller has begun with the write lock and commits: another copy of the program may
    // have migrated the file meanwhile, so the version is read here. False, with the
    // error that stopped it in *failure, when a step failed.
    bool upgrade(QSqlError *failure) const;

private:
    bool holdsJournalNow(int *version, QString *detail) const;
    // The digest of every answer already kept, written by a schema without this one.
    bool fillDigests(QSqlError *failure) const;

    QSqlDatabase db;
};
