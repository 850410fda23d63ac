#pragma once

#include "ClassFigures.h"

#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <vector>

class ClassChildrenModel;
class ClassHeatMapView;
class ClassReader;
class QHBoxLayout;
class QLabel;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTabWidget;
class QTimer;
class QVBoxLayout;

// The teacher's window on a class: each child's week, sortable; the class's fact tables
// coloured by how many children are fluent in each fact; one child's progress as the
// home window shows it; and the class's answers as CSV. Everything is read from the
// class server by a ClassReader on a thread of its own, with a busy mark meanwhile, and
// again every refreshMs, so that answers arriving while children play show up.
class ClassWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int refreshMs = 15000;

    // service: a libpq service name or a connection string, of the teacher's own role.
    explicit ClassWindow(const QString &service, QWidget *parent = nullptr);
    ~ClassWindow() override;

    // Asks for the class server's service or address and opens a window on it of its
    // own, which goes when it is closed; nothing when the teacher cancels.
    static ClassWindow *askAndOpen(QWidget *parent);

    // Whether a read is under way (the busy mark is shown).
    bool busy() const { return pending > 0; }
    const ClassFigures &figures() const { return shown; }
    // Asks for the class's answers to be written to path as CSV, as Export does once a
    // file is chosen.
    void exportTo(const QString &path);
    // Opens the progress of the child with that login, as the button does for the
    // child picked.
    void openChild(const QString &login);

public Q_SLOTS:
    // Reads the class again.
    void refresh();

Q_SIGNALS:
    // The window on one child's progress is open.
    void childShown(QWidget *window);

private Q_SLOTS:
    void cmdExport_Click();
    void cmdOpenChild_Click();
    void tmrRefresh_Timer();

private:
    void createControls();
    void layOutControls();
    void connectControls();
    // Tab goes through the tab bar, the shown page's controls, then the buttons.
    void orderFocus();
    QWidget *childrenPage();
    QWidget *factsPage();

    // A read is asked for, or has ended: the busy mark follows.
    void begin(const QString &what);
    void end();
    void showFigures(const ClassFigures &figures);
    void widenForChildren();
    void showChildWindow(const QString &login, const QString &journalPath);
    void showProblem(const QString &problem);
    void showDone(const QString &words);

    QThread thread;
    ClassReader *reader = nullptr; // lives on thread
    int pending = 0;
    ClassFigures shown;
    QTemporaryDir copies; // the children's journals copied from the server
    int copiesMade = 0;
    std::vector<QPointer<QWidget>> childWindows; // close with this window, as their files go

    QLabel *lblTitle = nullptr;
    QLabel *lblClasses = nullptr;
    QLabel *lblBusy = nullptr;
    QProgressBar *prgBusy = nullptr;
    QLabel *lblProblem = nullptr;
    QTabWidget *tabs = nullptr;
    QTableView *tblChildren = nullptr;
    ClassChildrenModel *children = nullptr;
    QSortFilterProxyModel *sortedChildren = nullptr;
    QPushButton *cmdOpenChild = nullptr;
    QVBoxLayout *factsLayout = nullptr;
    QHBoxLayout *mapRow = nullptr;
    std::vector<ClassHeatMapView *> heatMaps;
    QWidget *legend = nullptr;
    QLabel *lblNoMap = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdExport = nullptr;
    QTimer *tmrRefresh = nullptr;
};
