#pragma once

#include "DrawnProblem.h"
#include "JournalSession.h"
#include "JournalStatus.h"
#include "JudgedAnswer.h"
#include "PracticeTry.h"
#include "RangeChange.h"
#include "SolvedProblem.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QIODevice;

// The application name that the game and the progress window both run under:
// the per-user data folder, and so the journal's place, is named after it.
inline const QString historyApplicationName = QStringLiteral("Abacuro");

// The practice journal's file, as the game writes and exports it. The one kind
// there is, HistoryStore, lives in the journal's SQLite library, which the game
// loads only when it first needs the file (JournalStoreLibrary), so that its
// start-up pays neither for Qt SQL nor for SQLite. A store is used on the
// thread that made it.
class JournalStore {
public:
    using Status = JournalStatus;
    // What the store is opened for. To read only, the file is never made, set aside,
    // brought to this schema nor changed in any way; a missing file reads as empty.
    enum class Access { ToWrite, ToRead };

    JournalStore() = default;
    virtual ~JournalStore() = default;
    JournalStore(const JournalStore &) = delete;
    JournalStore &operator=(const JournalStore &) = delete;

    // How the last call went.
    virtual Status status() const = 0;
    // The last status in the program's own words; empty for Ok.
    virtual QString problem() const = 0;
    // True when reads can be made.
    virtual bool isOpen() const = 0;
    // True when writes can be made (unless the journal is switched off).
    virtual bool canWrite() const = 0;
    // Whether the session is in the file: one begun before an erase no longer is.
    virtual bool hasSession(std::int64_t session) = 0;

    // Each write is committed before it returns. The id of the session begun, for the
    // child given, or none when it could not be.
    virtual std::optional<std::int64_t> beginSession(const QDateTime &startedAt, SessionCause cause,
                                                     const DrillRanges &ranges, int child = 1) = 0;
    virtual Status recordRangeChange(const RangeChange &change) = 0;
    virtual Status recordProblem(const DrawnProblem &problem) = 0;
    virtual Status recordAnswer(const JudgedAnswer &answer) = 0;
    virtual Status recordSolve(const SolvedProblem &solve) = 0;

    // What an export came to: every answer and solve written, the rows before the
    // journal could not be read further (which are worth keeping), or nothing to keep.
    struct Export {
        enum class Result { Whole, Partial, Failed };
        Result result = Result::Failed;
        std::int64_t rows = 0; // the answers and solves written, the header aside
        QString problem;       // how far it got and why, in the program's words; empty when whole
    };
    // Which answers an export holds, and the names its `child` column gives them.
    struct ExportChoice {
        std::map<int, QString> childNames; // by child id; a child without one: empty
        std::optional<int> child;          // that child's answers alone; none: every child's
    };
    // How a child practises: every problem by chance (as at first), or by a practice
    // plan over a fact set (FactSet::toText; empty for every fact).
    struct PracticeChoice {
        bool plan = false;
        QString factSet;
        friend bool operator==(const PracticeChoice &, const PracticeChoice &) = default;
    };
    // What a practice plan needs of a child: the choice, the think time of a fluent
    // try, and every judged answer and solve of the child as a try at its fact, oldest
    // first. The defaults, and no tries, when nothing can be read; status() tells why.
    // The tries stop short once stop is set (from another thread, say).
    virtual PracticeChoice practiceChoice(int child) = 0;
    virtual int fluencyThresholdMs(int child) = 0;
    virtual std::vector<PracticeTry> practiceTries(int child, const std::atomic<bool> &stop) = 0;

    // Every judged answer and solve as CSV, oldest first, into out.
    virtual Export exportRows(QIODevice &out, const ExportChoice &choice = {}) = 0;
    // The same; false with the reason in *error unless every row was written.
    bool exportCsv(QIODevice &out, QString *error = nullptr, const ExportChoice &choice = {}) {
        const Export done = exportRows(out, choice);
        if (error) {
            *error = done.problem;
        }
        return done.result == Export::Result::Whole;
    }
};
