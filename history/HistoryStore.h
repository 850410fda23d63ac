#pragma once

#include "DrawnProblem.h"
#include "EntryFacts.h"
#include "HistoryProblem.h"
#include "JournalEntry.h"
#include "JournalSession.h"
#include "JournalStore.h"
#include "RangeChange.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;
class QSqlError;
class QSqlQuery;

// The practice journal of one user account: one SQLite file that keeps every
// session, range change, problem and answer. The only code that knows the
// database. Nothing here throws; each call says how it went by a Status, and
// problem() puts the last one in plain words for the parent. A store is used
// on the thread that made it, as its database connection belongs to that thread.
class HistoryStore final : public JournalStore {
    Q_DECLARE_TR_FUNCTIONS(HistoryStore)

public:
    static constexpr int schemaVersion = 3;
    static constexpr bool defaultEnabled = true;
    static constexpr int defaultFluencyThresholdMs = 3000;

    // The file in the user's application data folder (XDG_DATA_HOME, unless it is
    // relative, and the application's name), made with its folders if missing.
    HistoryStore();
    // The file at an explicit path, for tests and tools.
    explicit HistoryStore(const QString &filePath, Access access = Access::ToWrite);
    ~HistoryStore() override;
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    static QString defaultFilePath();
    QString filePath() const { return path; }

    // How opening went (Ok, SetAside, NewerSchema, ReadOnly, FolderInTheWay,
    // CannotOpen), until a later call reports something else.
    Status status() const override { return lastStatus; }
    // The last status in the program's own words; empty for Ok.
    QString problem() const override;
    // Where a damaged file was moved to; empty when none was.
    QString setAsidePath() const { return damagedPath; }
    // The files set aside beside the journal, by this program or an earlier one,
    // newest first; none for a store opened to read only.
    QStringList setAsideFiles() const;
    // Opened to read only (Access::ToRead).
    bool openedToRead() const { return toReadOnly; }
    // True when reads can be made; writes also need canWrite().
    bool isOpen() const override;
    bool canWrite() const override;
    bool hasSession(std::int64_t session) override;

    // Each write is committed before it returns, so a killed process loses no
    // recorded line. While the journal is off, writes return SwitchedOff.
    std::optional<std::int64_t> beginSession(const QDateTime &startedAt, SessionCause cause,
                                             const DrillRanges &ranges) override;
    Status recordRangeChange(const RangeChange &change) override;
    Status recordProblem(const DrawnProblem &problem) override;
    Status recordAnswer(const JudgedAnswer &answer) override;
    Status recordSolve(const SolvedProblem &solve) override;

    // Oldest first. Empty when nothing can be read; status() tells why.
    std::vector<JournalSession> sessions();
    std::vector<RangeChange> rangeChanges(std::int64_t session);
    std::vector<DrawnProblem> problems(std::int64_t session);
    // The problems drawn from `from` up to but not including `until`, oldest first.
    std::vector<DrawnProblem> problems(const QDateTime &from, const QDateTime &until);
    std::vector<JournalEntry> entries(std::int64_t session);
    // The judged answers and solves from `from` up to but not including `until`.
    std::vector<JournalEntry> entries(const QDateTime &from, const QDateTime &until);
    // The facts of the same entries, read from the store's digest of them: a long
    // period in a fraction of the time. Handed to `take` as they are read, in no set
    // order: by atUtcMs and then by `row`, they are in the order of entries(). With
    // more than one part, the store's thread reads the file and that many threads
    // (the store's one of them) unpack it at once, each handing over the entries of
    // its part: `take` is called from several threads, but for one part only ever
    // from one thread, never two at a time.
    using FactsTaker = std::function<void(const EntryFacts &facts, std::int64_t row, int part)>;
    void takeEntryFacts(const QDateTime &from, const QDateTime &until, const FactsTaker &take,
                        int parts = 1);
    // The same, kept in the order of entries().
    std::vector<EntryFacts> entryFacts(const QDateTime &from, const QDateTime &until);

    // The problems done from `from` up to but not including `until` (a problem is done
    // when the next one of its session is drawn: DrawnProblem::finishesOneBefore), by the
    // local date of the draw that finished each; read from the store's digest of them.
    struct DoneOnDay {
        std::int64_t localDay = 0; // a Julian day
        int problems = 0;
        friend bool operator==(const DoneOnDay &, const DoneOnDay &) = default;
    };
    std::vector<DoneOnDay> problemsDone(const QDateTime &from, const QDateTime &until);

    // The judged answers, solves and problems done of each session that has any, by
    // session.
    struct SessionTally {
        std::int64_t session = 0;
        int correct = 0;
        int wrong = 0;
        int solved = 0;
        int problemsDone = 0;
        friend bool operator==(const SessionTally &, const SessionTally &) = default;
    };
    std::vector<SessionTally> sessionTallies();

    // How far the journal reaches, in a few counts that are quick to read: enough to
    // see that a session was begun or an entry written since they were last read.
    struct Extent {
        std::size_t sessions = 0;
        std::int64_t latestSession = 0; // its id; 0 when there is none
        std::size_t latestEntries = 0;  // the judged answers and solves of the latest session
        bool anyEntries = false;        // in any session
        std::int64_t lastEntry = 0; // the row of the last answer or solve written, in any session
        friend bool operator==(const Extent &, const Extent &) = default;
    };
    Extent extent();

    // The journal's own options; the defaults until set.
    bool enabled();
    Status setEnabled(bool on);
    int fluencyThresholdMs();
    Status setFluencyThresholdMs(int ms);

    // Removes every session and what it holds, and the space they took on the
    // disk. The options stay and the file stays usable.
    Status erase();

    // Every judged answer and solve, oldest first, as RFC 4180 CSV in UTF-8
    // with CR LF line ends. A typed answer is always quoted, so that "007" reads
    // as text; a solve leaves typed, try and think_ms empty. Partial, with the rows
    // written and where the reading stopped, when part of the journal could not be
    // read; Failed when nothing of it could be, or `out` refused a write.
    Export exportRows(QIODevice &out) override;

private:
    using Action = HistoryProblem::Action;
    // Marks what the store is doing for as long as it lives.
    class Doing {
    public:
        Doing(HistoryStore &store, Action action) : store(store) { store.action = action; }
        ~Doing() { store.action = Action::Reading; }
        Doing(const Doing &) = delete;
        Doing &operator=(const Doing &) = delete;

    private:
        HistoryStore &store;
    };
    void open();
    bool openConnection(bool readOnly);
    void closeConnection();
    bool prepareFile();
    bool setDamagedFileAside();
    bool migrate();
    // True when the problems table has the clock of each draw.
    bool keepsProblemClocks() const;
    Status writable(bool evenWhenOff); // Ok, or why nothing may be written
    // A write refused by a full disk is tried once more after makeRoom().
    Status execWrite(QSqlQuery &query);
    // Runs the prepared insert of a judged answer or solve and adds its facts to the
    // digest, in one transaction; tried once more after makeRoom() as execWrite is.
    Status writeEntry(QSqlQuery &insert, const EntryFacts &facts);
    // Whether a write that was refused is worth trying again: once per write (roomMade
    // says whether it was), when a full disk refused it and makeRoom() made room.
    bool madeRoomFor(const QSqlError &refusal, bool &roomMade);
    // Empties the write-ahead log into the file, which takes less room; true when done.
    bool makeRoom();
    Status fail(const QSqlError &error);
    Status fail(const QSqlQuery &query);
    Status report(Status status);
    std::vector<JournalEntry> readEntries(QSqlQuery &query);
    // Runs sql with values bound in order and makes one Row of each result row
    // with make; empty when the store is not open or the query fails.
    template <typename Row, typename Make>
    std::vector<Row> selectRows(const QString &sql, const QVariantList &values, Make make);
    // Runs query and hands each answer or solve it finds to take, in order.
    bool eachEntry(QSqlQuery &query, const std::function<void(JournalEntry &&)> &take);
    QString option(const QString &name, const QString &fallback);
    Status setOption(const QString &name, const QString &value);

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
};
