#pragma once

#include "HistoryProblem.h"
#include "JournalStatus.h"
#include "JournalStore.h"

#include <QString>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// The journal store's connection to its file, and how each call on it went. Opening
// makes the file, sets a damaged one aside and brings the schema up to date; every
// later call reports its status here, and what goes wrong is said on standard error.
// The store's writes and its reads (HistoryReads) share it. Used on the thread that
// made it, as its database connection belongs to that thread. Internal to the history
// library.
class HistoryConnection {
public:
    using Status = JournalStatus;
    using Action = HistoryProblem::Action;

    // Marks what the store is doing for as long as it lives.
    class Doing {
    public:
        Doing(HistoryConnection &connection, Action action) : connection(connection) {
            connection.action = action;
        }
        ~Doing() { connection.action = Action::Reading; }
        Doing(const Doing &) = delete;
        Doing &operator=(const Doing &) = delete;

    private:
        HistoryConnection &connection;
    };

    // Opens the file at filePath for access (see JournalStore::Access).
    HistoryConnection(const QString &filePath, JournalStore::Access access);
    ~HistoryConnection();
    HistoryConnection(const HistoryConnection &) = delete;
    HistoryConnection &operator=(const HistoryConnection &) = delete;

    QString filePath() const { return path; }
    // The database, open while isConnected().
    QSqlDatabase database() const;
    bool isConnected() const { return connected; }
    // Connected, or opened to read only with no file yet (which reads as empty).
    bool isOpen() const { return connected || absent; }
    bool isAbsent() const { return absent; }
    bool canWrite() const { return connected && !readOnly; }
    bool openedToRead() const { return toReadOnly; }
    // Where a damaged file was moved to; empty when none was.
    QString setAsidePath() const { return damagedPath; }
    // How opening went, and the status of the last call reported.
    Status openingStatus() const { return openStatus; }
    Status status() const { return lastStatus; }
    // The last status in the program's own words; empty for Ok.
    QString problem() const;
    // True when the file has the digest of the answers and problems, this schema's.
    bool keepsDigest() const { return digestKept; }
    // True when the problems table has the clock of each draw.
    bool keepsProblemClocks() const;
    // True when the sessions table has the child of each session; without it, every
    // session is the first child's.
    bool keepsChildren() const;

    // Keeps status as the last call's, with what the store was doing; returns it.
    Status report(Status status);
    // Reports what the error means, and says it on standard error.
    Status fail(const QSqlError &error);
    Status fail(const QSqlQuery &query);
    // A write refused by a full disk is tried once more after makeRoom(), one that
    // another writer holds up a few times more.
    Status execWrite(QSqlQuery &query);
    // Whether a write that was refused is worth trying again: once per write (roomMade
    // says whether it was), when a full disk refused it and makeRoom() made room.
    bool madeRoomFor(const QSqlError &refusal, bool &roomMade);

private:
    void open();
    bool openConnection(bool readOnly);
    void closeConnection();
    bool prepareFile();
    bool setDamagedFileAside();
    bool migrate();
    // Empties the write-ahead log into the file, which takes less room; true when done.
    bool makeRoom();

    QString path;
    QString connectionName;
    QString damagedPath;
    Status openStatus = Status::CannotOpen;
    Status lastStatus = Status::CannotOpen;
    QString lastDetail; // the database's own words, for standard error
    bool connected = false;
    bool readOnly = false;
    bool unchanging = false;     // read-only and read as the file lies, without its log
    bool toReadOnly = false;     // opened to read only, never to write
    bool folderReadOnly = false; // read-only because its folder may not be changed
    bool foreignAside = false;   // the file set aside was another program's database
    bool absent = false;         // opened to read only, and there is no file yet
    Action action = Action::Reading;
    Action lastAction = Action::Reading; // the action of the last status reported
    bool digestKept = false;             // the file has the digest of the answers, this schema's
    bool childKept = false;              // the file has the child of each session
};
