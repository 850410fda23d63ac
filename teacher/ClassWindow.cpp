/*
 * Shows a teacher the class's week and fact maps, and opens or exports answers, without touching
 * the server on the GUI thread. What is asked goes as a queued call to a ClassReader on the
 * window's own thread, and the answer comes back as a signal. begin() goes with each call and
 * end() with each signal; the count between them drives the busy bar and keeps refreshes from
 * piling up. A child's answers are first copied to a file, on which a separate progress window
 * then opens.
 */
#include "ClassWindow.h"

#include "ClassChildrenModel.h"
#include "ClassHeatMapView.h"
#include "ClassReader.h"
#include "ClearLayout.h"
#include "FocusedButtonKeys.h"
#include "HistoryStore.h"
#include "ProblemBanner.h"
#include "ProgressWindow.h"
#include "ProgressWords.h"
#include "SettingsStore.h"
#include "TitleLabel.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// The order matters: the controls exist before they are laid out and connected, and the reader's
// signals are connected before the first refresh() can bring one. The timer only repeats that
// refresh, so the first figures do not wait for it.
ClassWindow::ClassWindow(const QString &service, QWidget *parent) : QWidget(parent) {
    setWindowTitle(tr("Abacuro  -  Class progress"));
    // The reader gets no parent, since an object with a parent cannot be moved to another thread.
    reader = new ClassReader(service);
    reader->moveToThread(&thread);
    // A database connection belongs to the thread that opened it, so the reader, which owns one,
    // is deleted on its own thread as that ends.
    connect(&thread, &QThread::finished, reader, &QObject::deleteLater);
    thread.start();
    createControls();
    layOutControls();
    connectControls();
    orderFocus();
    refresh();
    tmrRefresh->start(refreshMs);
}

// Returns null when the dialog is cancelled or only blanks are entered. The window has no parent
// and deletes itself when closed, so a caller must not delete it, nor keep the pointer beyond
// that.
ClassWindow *ClassWindow::askAndOpen(QWidget *parent) {
    bool ok = false;
    const QString service =
        QInputDialog::getText(parent, tr("Open a class"),
                              tr("The class server, as the school gave it: the name of a "
                                 "service of pg_service.conf, or an address such as "
                                 "host=school.example dbname=abacuro user=teacher"),
                              QLineEdit::Normal, QString(), &ok)
            .trimmed();
    if (!ok || service.isEmpty()) {
        return nullptr;
    }
    auto *window = new ClassWindow(service);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

ClassWindow::~ClassWindow() {
    for (const QPointer<QWidget> &window : childWindows) {
        if (window) {
            window->close();
        }
    }
    // A read under way ends first: the reader and its connection go with its thread.
    thread.quit();
    // quit() only asks the event loop to end. A QThread must not be destroyed while it runs, so
    // closing the window blocks here until the read under way is over.
    thread.wait();
}

void ClassWindow::createControls() {
    lblTitle = TitleLabel::make(tr("Class progress"), this);
    lblClasses = new QLabel(this);
    lblClasses->setWordWrap(true);
    lblClasses->hide(); // until the class is read

    lblBusy = new QLabel(this);
    prgBusy = new QProgressBar(this);
    prgBusy->setRange(0, 0); // moving, for as long as the server is read
    prgBusy->setTextVisible(false);
    prgBusy->setMaximumWidth(160);
    //: What a screen reader calls the busy mark while the class is read.
    prgBusy->setAccessibleName(tr("Reading"));
    // The hidden bar keeps its room, so that the controls below do not jump at the start and end
    // of a read.
    QSizePolicy keepPlace = prgBusy->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    prgBusy->setSizePolicy(keepPlace);
    prgBusy->hide();
    lblProblem = ProblemBanner::make(this);

    tabs = new QTabWidget(this);
    tabs->addTab(childrenPage(), tr("C&hildren"));
    tabs->addTab(factsPage(), tr("&Facts"));
    // The page's name is the tab's text without its shortcut mark: "C&hildren" is read out as
    // "Children".
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->widget(i)->setAccessibleName(tabs->tabText(i).remove(QLatin1Char('&')));
    }
    tabs->setAccessibleName(tr("Pages"));

    cmdRefresh = new QPushButton(tr("&Refresh"), this);
    cmdExport = new QPushButton(tr("E&xport the class…"), this);
    tmrRefresh = new QTimer(this);

    // The table, its button and lblNoMap are made by the two page functions, so this list has to
    // come after the tabs are filled, or it would hold null pointers.
    const std::pair<QWidget *, const char *> named[] = {
        {lblClasses, "lblClasses"},   {lblBusy, "lblBusy"},
        {prgBusy, "prgBusy"},         {tabs, "tabs"},
        {tblChildren, "tblChildren"}, {cmdOpenChild, "cmdOpenChild"},
        {lblNoMap, "lblNoMap"},       {cmdRefresh, "cmdRefresh"},
        {cmdExport, "cmdExport"}};
    for (const auto &[widget, name] : named) {
        widget->setObjectName(QString::fromLatin1(name));
    }
}

// The table shows the model through a sorting proxy, so a row of the view is not a row of
// `children`: every index taken from the table goes through mapToSource() before child() is asked.
QWidget *ClassWindow::childrenPage() {
    auto *page = new QWidget;
    auto *intro = new QLabel(
        QCoreApplication::translate("ProgressWindow", "Each child's practice in the last 7 days:"),
        page);
    children = new ClassChildrenModel(page);
    sortedChildren = new QSortFilterProxyModel(page);
    sortedChildren->setSourceModel(children);
    sortedChildren->setSortRole(ClassChildrenModel::sortRole);
    sortedChildren->setSortLocaleAware(true);
    tblChildren = new QTableView(page);
    tblChildren->setModel(sortedChildren);
    tblChildren->setSortingEnabled(true);
    tblChildren->sortByColumn(ClassChildrenModel::Login, Qt::AscendingOrder);
    tblChildren->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblChildren->setSelectionMode(QAbstractItemView::SingleSelection);
    tblChildren->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control, as orderFocus() lays out, instead of stepping
    // through the cells; the arrow keys still move within it.
    tblChildren->setTabKeyNavigation(false);
    tblChildren->verticalHeader()->hide();
    // Each column as wide as its longest text, the figures' last one taking what is left.
    tblChildren->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblChildren->horizontalHeader()->setStretchLastSection(true);
    tblChildren->setAccessibleName(QCoreApplication::translate("ProgressWindow", "Children"));
    intro->setBuddy(tblChildren);
    cmdOpenChild = new QPushButton(tr("&Open the child's progress"), page);
    // Stays off until a row becomes current, which connectControls() listens for.
    cmdOpenChild->setEnabled(false);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addWidget(tblChildren, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOpenChild);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

QWidget *ClassWindow::factsPage() {
    auto *page = new QWidget;
    auto *intro = new QLabel(tr("How many of the class's children are fluent in each fact: its "
                                "latest tries right and quick."),
                             page);
    intro->setWordWrap(true);
    lblNoMap = new QLabel(tr("No child of the class has tried a fact yet."), page);
    factsLayout = new QVBoxLayout(page);
    factsLayout->addWidget(intro);
    factsLayout->addWidget(lblNoMap);
    // Empty until the first figures arrive; showFigures() puts one column in it for each
    // operation.
    mapRow = new QHBoxLayout;
    factsLayout->addLayout(mapRow);
    factsLayout->addStretch(1);
    return page;
}

void ClassWindow::layOutControls() {
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblClasses);
    auto *busyRow = new QHBoxLayout;
    busyRow->addWidget(lblBusy);
    busyRow->addWidget(prgBusy);
    busyRow->addStretch(1);
    layout->addLayout(busyRow);
    layout->addWidget(lblProblem);
    // The tabs alone have a stretch factor, so they take the height that the window gains.
    layout->addWidget(tabs, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdExport);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The larger of the two in each direction: a hint of 700 by 600 opens at 760 by 600.
    resize(sizeHint().expandedTo(QSize(760, 580)));
}

// Chains the controls pair by pair, in the order of the list. It runs once before there are tables
// and again from showFigures() when new ones are made, since those would otherwise come after the
// buttons.
void ClassWindow::orderFocus() {
    QList<QWidget *> order = {tabs->tabBar(), tblChildren, cmdOpenChild};
    for (ClassHeatMapView *map : heatMaps) {
        order << map;
    }
    order << cmdRefresh << cmdExport;
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void ClassWindow::connectControls() {
    connect(cmdRefresh, &QPushButton::clicked, this, &ClassWindow::refresh);
    connect(cmdExport, &QPushButton::clicked, this, &ClassWindow::cmdExport_Click);
    connect(cmdOpenChild, &QPushButton::clicked, this, &ClassWindow::cmdOpenChild_Click);
    // Enter or a double click on a row, as the platform has it, does the same as the button.
    connect(tblChildren, &QTableView::activated, this, &ClassWindow::cmdOpenChild_Click);
    connect(tblChildren->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { cmdOpenChild->setEnabled(tblChildren->currentIndex().isValid()); });
    connect(tmrRefresh, &QTimer::timeout, this, &ClassWindow::tmrRefresh_Timer);
    // The reader lives on another thread, so its signals are queued, and with `this` as context
    // the handlers run on the GUI thread, where widgets may be touched. Each of the four calls
    // end() once, for the begin() of its request; a handler without it would leave the window busy
    // and stop its refreshes.
    connect(reader, &ClassReader::figuresRead, this, [this](const ClassFigures &figures) {
        end();
        showFigures(figures);
        showDone(
            tr("Read from the server at %1.")
                .arg(ProgressWords::locale().toString(QTime::currentTime(), QLocale::ShortFormat)));
    });
    connect(reader, &ClassReader::childCopied, this,
            [this](const QString &login, const QString &path) {
                end();
                // Clears the "Reading…" text; the new window is the answer.
                showDone(QString());
                showChildWindow(login, path);
            });
    connect(reader, &ClassReader::exported, this, [this](const QString &path, qint64 rows) {
        end();
        Q_UNUSED(rows);
        showDone(
            tr("The class's answers were exported to %1.").arg(QDir::toNativeSeparators(path)));
    });
    connect(reader, &ClassReader::failed, this, [this](const QString &problem) {
        end();
        showProblem(problem);
    });
    FocusedButtonKeys::install(this);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// The controls stay as they are (a control that loses its use while it has the focus
// would pass the focus on): what is asked meanwhile waits for the reads before it.
void ClassWindow::begin(const QString &what) {
    ++pending;
    lblBusy->setText(what);
    prgBusy->show();
}

void ClassWindow::end() {
    pending = std::max(0, pending - 1);
    prgBusy->setVisible(pending > 0);
}

// Does nothing while a request is open, so that the timer does not queue read upon read behind a
// slow server. The date is taken anew each time, so a window left open past midnight moves on to
// the new day.
void ClassWindow::refresh() {
    if (busy()) {
        return;
    }
    begin(tr("Reading the class from the server…"));
    const QDate today = QDate::currentDate();
    // The call runs on the reader's thread, later than this function. The lambda holds copies of
    // the pointer and the date, not the window, so that it reads no member from the other thread.
    QMetaObject::invokeMethod(reader, [reader = reader, today] {
        reader->readFigures(today, HistoryStore::defaultFluencyThresholdMs);
    });
}

void ClassWindow::tmrRefresh_Timer() {
    refresh();
}

// Brings the whole window up to date with one read, and keeps what the teacher had picked where it
// still exists. It is also what takes down the banner of an earlier problem.
void ClassWindow::showFigures(const ClassFigures &figures) {
    shown = figures;
    lblProblem->hide();
    lblClasses->show();
    lblClasses->setText(figures.classes.isEmpty() ? tr("This login teaches no class on the server.")
                        : figures.classes.size() == 1
                            ? tr("Class %1").arg(figures.classes.front())
                            : tr("Classes %1").arg(figures.classes.join(QStringLiteral(", "))));
    // The child picked stays picked over the read.
    const QModelIndex current = tblChildren->currentIndex();
    // The pick is remembered by login, because the row of a child may change with the new figures
    // and their sorting.
    const QString picked = current.isValid()
                               ? children->child(sortedChildren->mapToSource(current).row()).login
                               : QString();
    children->setChildren(figures.children);
    widenForChildren();
    for (int row = 0; row < sortedChildren->rowCount(); ++row) {
        const QModelIndex index = sortedChildren->index(row, 0);
        if (children->child(sortedChildren->mapToSource(index).row()).login == picked) {
            tblChildren->setCurrentIndex(index);
        }
    }
    // The first child is picked until another is.
    if (!tblChildren->currentIndex().isValid() && sortedChildren->rowCount() > 0) {
        tblChildren->setCurrentIndex(sortedChildren->index(0, 0));
    }
    // The tables are kept over a read of the same operations, with the current cell and
    // the focus they have.
    bool sameOps = heatMaps.size() == figures.factMaps.size();
    // The sizes were compared first, so i is a valid index in both lists; the operations must also
    // agree in order.
    for (std::size_t i = 0; sameOps && i < heatMaps.size(); ++i) {
        sameOps = heatMaps[i]->map().op == figures.factMaps[i].op;
    }
    bool anyTried = false;
    for (const ClassFigures::FactMap &map : figures.factMaps) {
        for (const auto &row : map.fluent) {
            for (const int fluent : row) {
                anyTried = anyTried || fluent > 0;
            }
        }
    }
    if (sameOps) {
        for (std::size_t i = 0; i < heatMaps.size(); ++i) {
            heatMaps[i]->setMap(figures.factMaps[i]);
        }
    } else {
        // heatMaps holds plain pointers to the tables within mapRow, so the two are emptied
        // together, or a later read would use tables that are gone.
        clearLayout(mapRow);
        heatMaps.clear();
        for (const ClassFigures::FactMap &map : figures.factMaps) {
            auto *column = new QWidget;
            column->setAccessibleName(ProgressWords::operationName(map.op));
            auto *layout = new QVBoxLayout(column);
            layout->setContentsMargins(0, 0, 16, 0);
            layout->addWidget(new QLabel(ProgressWords::operationName(map.op), column));
            heatMaps.push_back(new ClassHeatMapView(map, column));
            layout->addWidget(heatMaps.back());
            layout->addStretch(1);
            mapRow->addWidget(column);
        }
        mapRow->addStretch(1);
        // Comes after the columns are in the layout: setTabOrder() needs both widgets in the same
        // window, and they join this one when they are added.
        orderFocus();
    }
    // The legend after the tables, for the class's count of children.
    delete legend;
    // The counts beside the colours depend on the size of the class, so the legend is built anew
    // at each read, even when the tables are kept.
    legend = ClassHeatMapView::legend(static_cast<int>(figures.children.size()),
                                      factsLayout->parentWidget());
    // The page holds the intro at 0, lblNoMap at 1, the tables at 2 and the stretch at 3. With
    // lblNoMap at 1 the legend goes in at 3, below the tables and above the stretch.
    factsLayout->insertWidget(factsLayout->indexOf(lblNoMap) + 2, legend);
    lblNoMap->setVisible(!anyTried);
}

// The figures of the last good read stay on view beneath the banner, which remains until
// showFigures() hides it.
void ClassWindow::showProblem(const QString &problem) {
    lblBusy->setText(QString());
    lblProblem->setText(problem);
    lblProblem->show();
}

void ClassWindow::showDone(const QString &words) {
    lblBusy->setText(words);
}

void ClassWindow::cmdOpenChild_Click() {
    const QModelIndex current = tblChildren->currentIndex();
    if (!current.isValid()) {
        return;
    }
    openChild(children->child(sortedChildren->mapToSource(current).row()).login);
}

// Each request gets a new file, child-1.sqlite, then child-2.sqlite, so that opening the same
// child again does not write over a copy that a window still shows. The path comes back with
// childCopied(), which leads to showChildWindow(). A request made during another read waits its
// turn on the reader's thread.
void ClassWindow::openChild(const QString &login) {
    const QString path = copies.filePath(QStringLiteral("child-%1.sqlite").arg(++copiesMade));
    begin(tr("Reading %1's answers from the server…").arg(login));
    QMetaObject::invokeMethod(reader,
                              [reader = reader, login, path] { reader->copyChild(login, path); });
}

void ClassWindow::showChildWindow(const QString &login, const QString &journalPath) {
    // A window of its own on the copy, with a store that it takes along when it closes;
    // without a family, every session of the copy is the child's.
    auto *store = new HistoryStore(journalPath, HistoryStore::Access::ToRead);
    auto *window = new ProgressWindow(
        *store, nullptr, copies.filePath(QStringLiteral("no-family-%1.json").arg(copiesMade)));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window uses the store by reference. destroyed() is sent by QObject's destructor, after
    // ProgressWindow's own has run, so the store outlives the window's last use of it.
    connect(window, &QObject::destroyed, [store] { delete store; });
    window->setWindowTitle(tr("Abacuro  -  Practice progress of %1").arg(login));
    window->showAsCopy(tr("%1's answers as the class server held them at %2.")
                           .arg(login, ProgressWords::locale().toString(QTime::currentTime(),
                                                                        QLocale::ShortFormat)));
    window->show();
    // The list does not own the windows: an entry turns null when its window is closed and
    // deleted, and the destructor closes those that are left.
    childWindows.emplace_back(window);
    Q_EMIT childShown(window);
}

void ClassWindow::cmdExport_Click() {
    SettingsStore::keepQtDialogsMemoryWith(historyApplicationName);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export the class's answers"), QStringLiteral("abacuro-class.csv"),
        QCoreApplication::translate("ProgressWindow", "CSV files (*.csv)"));
    // The path is empty when the dialog is cancelled.
    if (!path.isEmpty()) {
        exportTo(path);
    }
}

// Returns at once; the outcome is told later by exported() or failed(). Unlike refresh(), it is
// not dropped while another request is open.
void ClassWindow::exportTo(const QString &path) {
    begin(tr("Exporting the class's answers…"));
    QMetaObject::invokeMethod(reader, [reader = reader, path] { reader->exportCsv(path); });
}

void ClassWindow::widenForChildren() {
    // The window grows until every column of the list shows whole.
    QHeaderView *header = tblChildren->horizontalHeader();
    // A stretched last column fills the table's width, and the header's length would then hide
    // what the columns really need, so stretching is off while they are measured.
    header->setStretchLastSection(false);
    tblChildren->resizeColumnsToContents();
    int needed = 2 * tblChildren->frameWidth() + header->length();
    header->setStretchLastSection(true);
    // The bar takes its width from the columns, so it counts towards what is needed.
    if (tblChildren->verticalScrollBar()->isVisible()) {
        needed += tblChildren->verticalScrollBar()->sizeHint().width();
    }
    // The window grows by just what the table lacks: 640 needed in a table 600 wide adds 40. With
    // nothing missing it keeps its size, so it does not shrink again for shorter texts or undo a
    // width the teacher chose.
    if (const int missing = needed - tblChildren->width(); missing > 0) {
        resize(width() + missing, height());
    }
}
