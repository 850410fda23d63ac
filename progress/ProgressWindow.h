#pragma once

#include "FamilyFile.h"
#include "HistoryStore.h"
#include "ProgressPeriod.h"
#include "ProgressSummary.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class ClassRow;
class FactGridView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QTreeWidget;

// The parent's window on the practice journal: a period's figures, charts by day, the
// problems to practise, the fact grids and every session's report, with the journal's
// own switches (keep a history, export, erase). It reads the store on the GUI thread
// and again every few seconds, so a game playing meanwhile shows up.
class ProgressWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int refreshMs = 5000;
    // Less room than this on the journal's disk is told to the parent: the answers of a
    // few minutes' play take about as much.
    static constexpr qint64 lowDiskBytes = 1 << 20;

    // The store must outlive the window. Periods end today, by the local date. The
    // family's children are read from familyPath: with two or more, the window shows
    // one child at a time, picked at its top, and all of them side by side.
    explicit ProgressWindow(HistoryStore &store, QWidget *parent = nullptr,
                            const QString &familyPath = FamilyFile::defaultPath());

    void setPeriod(ProgressPeriod period);
    ProgressPeriod period() const { return shownPeriod; }
    const ProgressSummary &summary() const { return figures; }

    // Writes the whole history as CSV to path, or that child's alone, the children named
    // from the family, as Export does once a file is chosen; false after telling the
    // parent what failed.
    bool exportTo(const QString &path, std::optional<int> child = std::nullopt);

    // Shows "View a class…", which calls open: the teacher's view of a class on the class
    // server, which the progress program brings.
    void setClassOpener(std::function<void()> open);
    // Shows a copy of a child's answers kept elsewhere (the class server's), described by
    // `about` in place of the words on a journal that is only read: the parent's own
    // controls, which would act on this computer's lock and family, are hidden.
    void showAsCopy(const QString &about);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    // Reads the store again and shows what it holds.
    void refresh();

private Q_SLOTS:
    void cboPeriod_Changed(int index);
    void cboChild_Changed(int index);
    // Adds, renames and removes the family's children.
    void cmdChildren_Click();
    void spnThreshold_Changed(double seconds);
    // Takes the threshold suggested from the child's typing.
    void cmdUseSuggestion_Click();
    // How the child shown practises: by chance or by a practice plan, and its facts.
    void cmdPlan_Click();
    void chkEnabled_Toggled(bool on);
    void cmdExport_Click();
    void cmdErase_Click();
    // Sets, changes or removes the parent's lock.
    void cmdLock_Click();
    void cmdLookAside_Click();
    void cmdOpenReport_Click();
    void tabs_Changed();
    // Reads the store again only when it has changed since it was last shown.
    void tmrRefresh_Timer();

private:
    void createControls();
    void layOutControls();
    void connectControls();
    // Tab goes through the bar, then the shown page's controls in reading order.
    void orderFocus();
    QWidget *summaryPage();
    QWidget *practisePage();
    QWidget *factsPage();
    QWidget *sessionsPage();
    QWidget *childrenPage();

    void showStoreStatus();
    // Keeps why a change of the parent's was not saved on show, over the reads after it.
    void noteChange(HistoryStore::Status status);
    void showFigures();
    void showCharts();
    void showPractise();
    void showGrids();
    // The threshold that the shown child's typing suggests, from the last 30 days.
    void showSuggestion();
    void showSessions();
    // Reads the family again: the picker, the children's page and the child every read
    // sees.
    void showFamily();
    // The class of the child shown.
    void showClass();
    // Each child's figures of the last 7 days, side by side.
    void showChildren();
    // The child picked at the top, when there are two or more to pick from.
    std::optional<Child> pickedChild() const;
    // The child whose figures are shown and whose options are set: the one picked, the
    // family's one child, or child 1 without a family.
    int shownChild() const;
    // With a child picked, asks whether the question (%1 the child's name) is of that
    // child alone or of every child, and sets child to that child's id or to none for
    // every child; false when the parent cancels. With none picked: every child, unasked.
    bool whose(const QString &question, const char *name, std::optional<int> &child);
    std::int64_t selectedSession() const;
    // Tells a screen reader which session is current, once the list has the focus.
    void announceCurrentSession();

    // A cheap sign that the journal has changed: a new session, a new line in any session
    // (two games write two sessions at once), another threshold, or another day.
    struct JournalMark {
        QDate today;
        HistoryStore::Extent extent;
        int thresholdMs = 0;
        bool operator==(const JournalMark &) const = default;
    };
    JournalMark journalMark();

    HistoryStore &store;
    ProgressPeriod shownPeriod = defaultPeriod;
    ProgressSummary figures;
    JournalMark shownMark;
    // The sessions are listed when their page is shown, as a long history has
    // thousands; again when the journal has changed since.
    bool sessionsListed = false;
    HistoryStore::Extent listedExtent;
    QString openingProblem; // what went wrong when the store was opened, in its words
    HistoryStore::Status openingStatus = HistoryStore::Status::Ok;
    QString shownAside;    // the file set aside that cmdLookAside opens
    QString changeProblem; // why the parent's last change was not saved; empty when it was
    QString familyPath;
    FamilyFile family;
    QString familyProblem; // why the family could not be read or its choice kept

    QLabel *lblTitle = nullptr;
    QLabel *lblChild = nullptr;
    QComboBox *cboChild = nullptr;
    QPushButton *cmdChildren = nullptr;
    QPushButton *cmdOpenClass = nullptr;
    std::function<void()> classOpener;
    QString copyNote; // showAsCopy's
    ClassRow *classRow = nullptr;
    QWidget *pgeChildren = nullptr;
    QTreeWidget *tvwChildren = nullptr;
    QLabel *lblPeriod = nullptr;
    QComboBox *cboPeriod = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdExport = nullptr;
    QCheckBox *chkEnabled = nullptr;
    QPushButton *cmdPlan = nullptr;
    QPushButton *cmdErase = nullptr;
    QPushButton *cmdLock = nullptr;
    QLabel *lblProblem = nullptr;
    QPushButton *cmdLookAside = nullptr;
    QStackedWidget *pages = nullptr;
    QLabel *lblEmpty = nullptr;
    QTabWidget *tabs = nullptr;
    QLabel *lblDays = nullptr;
    QLabel *lblProblems = nullptr;
    QLabel *lblDrillTime = nullptr;
    QLabel *lblOperations = nullptr;
    QHBoxLayout *chartRow = nullptr;
    QListWidget *lstPractise = nullptr;
    QLabel *lblThreshold = nullptr;
    QDoubleSpinBox *spnThreshold = nullptr;
    QLabel *lblSuggestion = nullptr;
    QPushButton *cmdUseSuggestion = nullptr;
    std::optional<int> suggestedMs;
    // What the suggestion was worked out from: read again only when the journal, the day
    // or the child shown has moved on, not when the threshold changes.
    struct SuggestionMark {
        QDate today;
        HistoryStore::Extent extent;
        int child = 0;
        bool operator==(const SuggestionMark &) const = default;
    };
    std::optional<SuggestionMark> suggestedFor;
    QHBoxLayout *gridRow = nullptr;
    QLabel *lblNoGrid = nullptr;
    QTreeWidget *tvwSessions = nullptr;
    QPushButton *cmdOpenReport = nullptr;
    QTimer *tmrRefresh = nullptr;
};
