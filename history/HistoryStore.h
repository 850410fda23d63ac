#pragma once

#include "DrawnProblem.h"
#include "EntryFacts.h"
#include "HistoryConnection.h"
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

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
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
    static constexpr int schemaVersion = 4;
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
    QString filePath() const { return connection.filePath(); }

    // How opening went (Ok, SetAside, NewerSchema, ReadOnly, FolderInTheWay,
    // CannotOpen), until a later call reports something else.
    Status status() const override { return connection.status(); }
    // The last status in the program's own words; empty for Ok.
    QString problem() const override;
    // Where a damaged file was moved to; empty when none was.
    QString setAsidePath() const { return connection.setAsidePath(); }
    // The files set aside beside the journal, by this program or an earlier one,
    // newest first; none for a store opened to read only.
    QStringList setAsideFiles() const;
    // Opened to read only (Access::ToRead).
    bool openedToRead() const { return connection.openedToRead(); }
    // True when reads can be made; writes also need canWrite().
    bool isOpen() const override;
    bool canWrite() const override;
    bool hasSession(std::int64_t session) override;

    // From then on, every read below (and hasSession) sees the sessions of that child
    // alone, and what they hold; none (as at first): every session.
    void setChild(std::optional<int> child);
    std::optional<int> child() const { return shownChild; }

    // Each write is committed before it returns, so a killed process loses no
    // recorded line. While the journal is off, writes return SwitchedOff.
    std::optional<std::int64_t> beginSession(const QDateTime &startedAt, SessionCause cause,
                                             const DrillRanges &ranges, int child = 1) override;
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
    // A child's own threshold: child 1's is the one above; another child's is the one
    // above until set for that child.
    int fluencyThresholdMs(int child) override;
    Status setFluencyThresholdMs(int child, int ms);
    // How a child practises (JournalStore::PracticeChoice); plain drill until set.
    PracticeChoice practiceChoice(int child) override;
    Status setPracticeChoice(int child, const PracticeChoice &choice);
    // Every judged answer and solve of the child, oldest first, as a try at its fact.
    // Left out, as no try at a fact: an entry judged or solved under another operation
    // than its problem was drawn with, and Enter before the first problem. setChild has
    // no part in it.
    std::vector<PracticeTry> practiceTries(int child, const std::atomic<bool> &stop) override;
    std::vector<PracticeTry> practiceTries(int child);

    // Removes every session and what it holds, or only those of the child given, and
    // the space they took on the disk. The options stay and the file stays usable; no
    // session begun later has the id of one erased of a child.
    Status erase(std::optional<int> child = std::nullopt);

    // Every judged answer and solve, oldest first, or those of choice.child, as RFC
    // 4180 CSV in UTF-8 with CR LF line ends. A typed answer is always quoted, so that
    // "007" reads as text; a solve leaves typed, try and think_ms empty; the last
    // column names the child by choice.childNames. Partial, with the rows written and
    // where the reading stopped, when part of the journal could not be read; Failed
    // when nothing of it could be, or `out` refused a write. setChild has no part in it.
    Export exportRows(QIODevice &out, const ExportChoice &choice = {}) override;

private:
    using Action = HistoryProblem::Action;
    using Doing = HistoryConnection::Doing;
    Status writable(bool evenWhenOff); // Ok, or why nothing may be written
    // Runs the prepared insert of a judged answer or solve and adds its facts to the
    // digest, in one transaction; tried again as HistoryConnection::execWrite tries.
    Status writeEntry(QSqlQuery &insert, const EntryFacts &facts);
    QString option(const QString &name, const QString &fallback);
    Status setOption(const QString &name, const QString &value);
    // Sets every option given in one write: all of them or none.
    Status setOptions(const std::vector<std::pair<QString, QString>> &values);

    HistoryConnection connection;
    std::optional<int> shownChild; // setChild's
};
