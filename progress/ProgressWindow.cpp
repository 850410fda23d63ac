/*
 * Shows a practice journal as figures, charts, problems to practise, fact tables and sessions,
 * with controls to export, erase and set it up. refresh is the centre: it marks the journal's
 * state, reads a summary of the chosen period and fills the pages. Handlers such as those of the
 * period, the child and the threshold change their setting and then call it, and a timer does so
 * when the mark no longer fits. Sessions, children and the typing suggestion are read only while
 * their tab is current. The store is shared by all of this, so whoever changes its child must
 * leave the right one set.
 */
#include "ProgressWindow.h"

#include "ChildrenDialog.h"
#include "ClassRow.h"
#include "ClearLayout.h"
#include "DayChartView.h"
#include "FactGridView.h"
#include "FocusedButtonKeys.h"
#include "HistoryStore.h"
#include "JournalExportFile.h"
#include "ParentLock.h"
#include "ParentLockEditor.h"
#include "PracticePlanDialog.h"
#include "ProblemBanner.h"
#include "ProgressCharts.h"
#include "ProgressWords.h"
#include "RangeSettings.h"
#include "SessionReport.h"
#include "SettingsStore.h"
#include "TitleLabel.h"
#include "Translations.h"
#include "TypingSuggestion.h"
#include "frmReport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// What the window says of a period without practice, a sentence for each, so
// that a language can word each period its own way.
QString nothingPractisedIn(ProgressPeriod period) {
    switch (period) {
    case ProgressPeriod::LastWeek:
        return ProgressWindow::tr("Nothing was practised in the last 7 days.\n\nPick a longer "
                                  "period above to see the earlier practice.");
    case ProgressPeriod::LastMonth:
        return ProgressWindow::tr("Nothing was practised in the last 30 days.\n\nPick a longer "
                                  "period above to see the earlier practice.");
    case ProgressPeriod::Everything:
        break;
    }
    return ProgressWindow::tr("Nothing was practised in the whole history.");
}

// The space before the unit belongs to the translated text. showSuggestion swaps it for a no-break
// space where a time stands inside a wrapped sentence.
QString secondsText(std::int64_t ms) {
    return ProgressWords::seconds(ms) + ProgressWindow::tr(" s");
}

// The progress window is a window to screen readers (a frame), though it is
// a plain widget, which Qt shows as a filler.
QAccessibleInterface *windowFace(const QString &className, QObject *object) {
    // Qt asks a factory about the class names an object inherits, and null leaves the object to
    // other factories or to Qt's own choice. The check for a widget is what makes the cast valid.
    if (className == QLatin1String("ProgressWindow") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

ProgressWindow::ProgressWindow(HistoryStore &store, QWidget *parent, const QString &familyPath)
    : QWidget(parent), store(store), familyPath(familyPath), family(familyPath) {
    // A factory serves the whole program, so the static local installs it once, however many
    // windows are made; cmdLookAside_Click can open a second one.
    static const bool faceInstalled = [] {
        QAccessible::installFactory(windowFace);
        return true;
    }();
    Q_UNUSED(faceInstalled);
    setWindowTitle(tr("Abacuro  -  Practice progress"));
    // How opening went stays on show: the reads that follow report Ok over it.
    openingStatus = store.status();
    if (store.status() != HistoryStore::Status::Ok) {
        openingProblem = store.problem();
    }
    // The order matters. Layout, connections and tab order need the controls to exist, and
    // showFamily has to fill the child picker and set the store's child before refresh reads
    // anything.
    createControls();
    layOutControls();
    connectControls();
    orderFocus();
    showFamily();
    refresh();
    tmrRefresh->start(refreshMs);
}

void ProgressWindow::createControls() {
    lblTitle = TitleLabel::make(tr("Practice progress"), this);

    lblPeriod = new QLabel(tr("&Period:"), this);
    cboPeriod = new QComboBox(this);
    for (const ProgressPeriod period : progressPeriods) {
        cboPeriod->addItem(periodName(period), static_cast<int>(period));
    }
    // cboPeriod_Changed is not connected yet, so this choice starts no read.
    cboPeriod->setCurrentIndex(cboPeriod->findData(static_cast<int>(defaultPeriod)));
    lblPeriod->setBuddy(cboPeriod);
    // A screen reader reads a closed combo box's new value from its list's selected
    // item (Orca 43 passes over the change of its name), which Qt selects only while
    // the list is open.
    const auto selectInList = [this](int index) {
        cboPeriod->view()->selectionModel()->setCurrentIndex(cboPeriod->model()->index(index, 0),
                                                             QItemSelectionModel::ClearAndSelect);
    };
    // Done once by hand, as the connection below hears only of later changes.
    selectInList(cboPeriod->currentIndex());
    connect(cboPeriod, &QComboBox::currentIndexChanged, this, selectInList);

    cmdRefresh = new QPushButton(tr("&Refresh"), this);
    cmdExport = new QPushButton(tr("E&xport…"), this);
    chkEnabled = new QCheckBox(tr("&Keep a history"), this);
    cmdPlan = new QPushButton(tr("Pr&actice plan…"), this);
    cmdErase = new QPushButton(tr("Erase &history…"), this);
    cmdLock = new QPushButton(tr("Parent's lo&ck…"), this);
    cmdChildren = new QPushButton(tr("Childre&n…"), this);
    cmdOpenClass = new QPushButton(tr("&View a class…"), this);
    cmdOpenClass->hide();
    classRow = new ClassRow(QFileInfo(familyPath).absolutePath(), this);
    lblChild = new QLabel(tr("Chil&d:"), this);
    cboChild = new QComboBox(this);
    lblChild->setBuddy(cboChild);

    lblProblem = ProblemBanner::make(this);
    cmdLookAside = new QPushButton(tr("&Look at the earlier journal"), this);
    cmdLookAside->hide();

    // Holds two pages, the message of lblEmpty and the tabs; refresh decides which of them is
    // shown.
    pages = new QStackedWidget(this);
    lblEmpty = new QLabel(pages);
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    lblEmpty->setAlignment(Qt::AlignCenter);
    lblEmpty->setWordWrap(true);
    lblEmpty->setMargin(24);
    tabs = new QTabWidget(pages);
    tabs->addTab(summaryPage(), tr("&Summary"));
    tabs->addTab(practisePage(), tr("&To practise"));
    tabs->addTab(factsPage(), tr("&Facts"));
    tabs->addTab(sessionsPage(), tr("Sess&ions"));
    // The containers a screen reader passes on the way to a control are named, not
    // read as a bare "filler" or "layered pane": the window's pages by its title, the
    // tabs and their stack as the pages, each page by its tab.
    pages->setAccessibleName(lblTitle->text());
    //: What a screen reader calls the tabbed pages of the progress window.
    const QString tabbedPages = tr("Pages");
    tabs->setAccessibleName(tabbedPages);
    // The tab widget keeps its pages in an inner stack without an accessor, so it is looked up as
    // a child. If none is found, only its name is missing.
    if (auto *stack = tabs->findChild<QStackedWidget *>()) {
        stack->setAccessibleName(tabbedPages);
    }
    // Among the tabs only while there are two or more children.
    pgeChildren = childrenPage();
    // Gives the page an owner while it is not a tab. showFamily puts it among the tabs and takes
    // it out again.
    pgeChildren->setParent(tabs);
    pgeChildren->hide();
    for (int i = 0; i < tabs->count(); ++i) {
        // The tab's text still holds the mark of its shortcut key, which has no place in a spoken
        // name: "Sess&ions" becomes "Sessions".
        tabs->widget(i)->setAccessibleName(tabs->tabText(i).remove(QLatin1Char('&')));
    }
    pgeChildren->setAccessibleName(tr("Children"));
    pages->addWidget(lblEmpty);
    pages->addWidget(tabs);

    tmrRefresh = new QTimer(this);

    // Names for the tests and for accessibility tools.
    const std::pair<QWidget *, const char *> named[] = {{cboPeriod, "cboPeriod"},
                                                        {cmdRefresh, "cmdRefresh"},
                                                        {cmdExport, "cmdExport"},
                                                        {chkEnabled, "chkEnabled"},
                                                        {cmdPlan, "cmdPlan"},
                                                        {cmdErase, "cmdErase"},
                                                        {cmdLock, "cmdLock"},
                                                        {cmdChildren, "cmdChildren"},
                                                        {cmdOpenClass, "cmdOpenClass"},
                                                        {cboChild, "cboChild"},
                                                        {tvwChildren, "tvwChildren"},
                                                        {cmdLookAside, "cmdLookAside"},
                                                        {tabs, "tabs"},
                                                        {lblDays, "lblDays"},
                                                        {lblProblems, "lblProblems"},
                                                        {lblDrillTime, "lblDrillTime"},
                                                        {lblOperations, "lblOperations"},
                                                        {lstPractise, "lstPractise"},
                                                        {spnThreshold, "spnThreshold"},
                                                        {lblSuggestion, "lblSuggestion"},
                                                        {cmdUseSuggestion, "cmdUseSuggestion"},
                                                        {lblNoGrid, "lblNoGrid"},
                                                        {tvwSessions, "tvwSessions"},
                                                        {cmdOpenReport, "cmdOpenReport"}};
    // Has to follow the building of the pages, since pointers such as tvwChildren and lblDays are
    // set there.
    for (const auto &[widget, name] : named) {
        widget->setObjectName(QString::fromLatin1(name));
    }
}

// Builds the figures' labels without text and the chart row without charts; showFigures and
// showCharts fill them at each refresh that finds answers.
QWidget *ProgressWindow::summaryPage() {
    auto *page = new QWidget;
    lblDays = new QLabel(page);
    lblProblems = new QLabel(page);
    lblDrillTime = new QLabel(page);
    lblOperations = new QLabel(page);
    lblOperations->setTextFormat(Qt::PlainText);
    // Each caption is its figure's buddy, by which a screen reader reads the figure:
    // "Days practised: 12 label".
    auto *daysCaption = new QLabel(tr("Days practised:"), page);
    auto *problemsCaption =
        new QLabel(tr("Problems done (answered right, solved or skipped):"), page);
    auto *drillTimeCaption = new QLabel(tr("Drill time:"), page);
    auto *figuresLayout = new QGridLayout;
    const std::pair<QLabel *, QLabel *> rows[] = {
        {daysCaption, lblDays}, {problemsCaption, lblProblems}, {drillTimeCaption, lblDrillTime}};
    int row = 0;
    for (const auto &[caption, figure] : rows) {
        caption->setBuddy(figure);
        figuresLayout->addWidget(caption, row, 0);
        figuresLayout->addWidget(figure, row, 1);
        ++row;
    }
    // Each figure is reached by Tab, so that a screen reader reads it with its caption.
    for (QLabel *figure : {lblDays, lblProblems, lblDrillTime, lblOperations}) {
        figure->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        figure->setFocusPolicy(Qt::StrongFocus);
    }
    // Spans the three rows of captions beside it, so a fourth caption would need a wider span.
    figuresLayout->addWidget(lblOperations, 0, 2, 3, 1, Qt::AlignTop);
    figuresLayout->setColumnMinimumWidth(1, 80);
    figuresLayout->setColumnStretch(2, 1);
    chartRow = new QHBoxLayout;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(figuresLayout);
    layout->addLayout(chartRow, 1);
    return page;
}

QWidget *ProgressWindow::practisePage() {
    auto *page = new QWidget;
    auto *intro = new QLabel(
        tr("The problems answered wrong or solved with help most often, then the slowest:"), page);
    lstPractise = new QListWidget(page);
    lstPractise->setAccessibleName(tr("Problems to practise"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addWidget(lstPractise);
    return page;
}

QWidget *ProgressWindow::factsPage() {
    auto *page = new QWidget;
    lblThreshold = new QLabel(tr("&Quick within:"), page);
    // To a tenth of a second, as the suggestion from the typing is.
    spnThreshold = new QDoubleSpinBox(page);
    spnThreshold->setLocale(ProgressWords::locale());
    // Set before the range and the value, because the box rounds both to the decimals in force at
    // the time.
    spnThreshold->setDecimals(1);
    spnThreshold->setSingleStep(0.1);
    spnThreshold->setRange(TypingSuggestion::lowestMs / 1000.0,
                           TypingSuggestion::highestMs / 1000.0);
    spnThreshold->setSuffix(tr(" s"));
    spnThreshold->setValue(HistoryStore::defaultFluencyThresholdMs / 1000.0);
    lblThreshold->setBuddy(spnThreshold);
    auto *thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(lblThreshold);
    thresholdRow->addWidget(spnThreshold);
    thresholdRow->addSpacing(16);
    for (const Fluency fluency : fluencies) {
        auto *swatch = new QLabel(page);
        swatch->setFixedSize(14, 14);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;")
                                  .arg(fluencyColour(fluency).name()));
        thresholdRow->addWidget(swatch);
        thresholdRow->addWidget(new QLabel(fluencyName(fluency), page));
        thresholdRow->addSpacing(8);
    }
    thresholdRow->addStretch(1);
    lblSuggestion = new QLabel(page);
    lblSuggestion->setWordWrap(true);
    lblSuggestion->setTextFormat(Qt::PlainText);
    // Reached by Tab, so that a screen reader reads the suggestion before its button.
    lblSuggestion->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    lblSuggestion->setFocusPolicy(Qt::StrongFocus);
    cmdUseSuggestion = new QPushButton(page);
    // Stays hidden until showSuggestion has a time to offer.
    cmdUseSuggestion->hide();
    auto *suggestionRow = new QHBoxLayout;
    suggestionRow->addWidget(lblSuggestion, 1);
    suggestionRow->addWidget(cmdUseSuggestion, 0, Qt::AlignTop);
    // This label's parent is how the window knows the facts page: refresh and tabs_Changed compare
    // the current tab with it, and orderFocus searches it for the grids. Putting the label inside
    // another container would break all three.
    lblNoGrid = new QLabel(tr("The fact tables show the addition and multiplication facts from 1 "
                              "to 12. This period has none of them."),
                           page);
    lblNoGrid->setWordWrap(true);
    gridRow = new QHBoxLayout;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(thresholdRow);
    layout->addLayout(suggestionRow);
    layout->addWidget(lblNoGrid);
    layout->addLayout(gridRow);
    layout->addStretch(1);
    return page;
}

QWidget *ProgressWindow::sessionsPage() {
    auto *page = new QWidget;
    // Its parent has to stay the page itself, because refresh and tabs_Changed recognise the
    // sessions tab by it.
    tvwSessions = new QTreeWidget(page);
    tvwSessions->setRootIsDecorated(false);
    // showSessions fills the columns by number, so a heading added or moved here needs the same
    // change there. childrenPage and showChildren are tied together in the same way.
    tvwSessions->setHeaderLabels({tr("Started"), tr("Problems done"), tr("Answers"), tr("Right"),
                                  tr("Wrong"), tr("Solved")});
    tvwSessions->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tvwSessions->setAccessibleName(tr("Sessions"));
    cmdOpenReport = new QPushButton(tr("&Open report"), page);
    cmdOpenReport->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOpenReport);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(tvwSessions);
    layout->addLayout(buttons);
    return page;
}

QWidget *ProgressWindow::childrenPage() {
    auto *page = new QWidget;
    auto *intro = new QLabel(tr("Each child's practice in the last 7 days:"), page);
    tvwChildren = new QTreeWidget(page);
    tvwChildren->setRootIsDecorated(false);
    tvwChildren->setHeaderLabels({tr("Child"), tr("Days practised"), tr("Problems done"),
                                  tr("Right answers"), tr("Median answer")});
    // The figures close to their names, right-aligned under their headings.
    tvwChildren->header()->setStretchLastSection(false);
    tvwChildren->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvwChildren->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tvwChildren->setAccessibleName(tr("Children"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addWidget(tvwChildren);
    return page;
}

// Only places the controls on screen. The order in which Tab reaches them is kept apart in
// orderFocus, so a control that moves here may have to move there too.
void ProgressWindow::layOutControls() {
    auto *bar = new QHBoxLayout;
    bar->addWidget(lblPeriod);
    bar->addWidget(cboPeriod);
    bar->addWidget(cmdRefresh);
    bar->addStretch(1);
    bar->addWidget(cmdExport);
    bar->addWidget(chkEnabled);
    bar->addWidget(cmdErase);
    bar->addWidget(cmdLock);
    bar->addWidget(cmdChildren);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(lblTitle);
    titleRow->addStretch(1);
    titleRow->addWidget(cmdOpenClass);
    titleRow->addWidget(lblChild);
    titleRow->addWidget(cboChild);
    // Beside the child picker: each child practises in a way of their own.
    titleRow->addWidget(cmdPlan);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addLayout(bar);
    layout->addWidget(classRow);
    auto *problemRow = new QHBoxLayout;
    problemRow->addWidget(lblProblem, 1);
    problemRow->addWidget(cmdLookAside, 0, Qt::AlignTop);
    layout->addLayout(problemRow);
    layout->addWidget(pages, 1);

    resize(980, 680);
}

void ProgressWindow::orderFocus() {
    // The pages' controls follow the tab bar, page by page (Tab skips the hidden
    // pages), the charts and grids where they stand, though they are made anew.
    QList<QWidget *> order = {
        cmdOpenClass,   cboChild, cmdPlan,     cboPeriod,    cmdRefresh,         cmdExport,
        chkEnabled,     cmdErase, cmdLock,     cmdChildren,  classRow->button(), cmdLookAside,
        tabs->tabBar(), lblDays,  lblProblems, lblDrillTime, lblOperations};
    for (int i = 0; i < chartRow->count(); ++i) {
        if (QWidget *chart = chartRow->itemAt(i)->widget()) {
            order << chart;
        }
    }
    order << lstPractise << spnThreshold << lblSuggestion << cmdUseSuggestion;
    // The grids stand inside column widgets of their own, so they are searched for below the page;
    // the charts are direct items of their row and are read from it.
    for (FactGridView *grid : lblNoGrid->parentWidget()->findChildren<FactGridView *>()) {
        order << grid;
    }
    order << tvwSessions << cmdOpenReport << tvwChildren;
    // setTabOrder puts its second widget right after its first, so the pairs have to be given from
    // front to back for the chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void ProgressWindow::connectControls() {
    connect(cboPeriod, &QComboBox::currentIndexChanged, this, &ProgressWindow::cboPeriod_Changed);
    connect(cmdRefresh, &QPushButton::clicked, this, &ProgressWindow::refresh);
    connect(cmdExport, &QPushButton::clicked, this, &ProgressWindow::cmdExport_Click);
    connect(chkEnabled, &QCheckBox::toggled, this, &ProgressWindow::chkEnabled_Toggled);
    connect(cmdErase, &QPushButton::clicked, this, &ProgressWindow::cmdErase_Click);
    connect(cmdLock, &QPushButton::clicked, this, &ProgressWindow::cmdLock_Click);
    connect(cmdChildren, &QPushButton::clicked, this, &ProgressWindow::cmdChildren_Click);
    // The opener is looked up at the click, so setClassOpener can set or replace it after the
    // connection is made.
    connect(cmdOpenClass, &QPushButton::clicked, this, [this] {
        if (classOpener) {
            classOpener();
        }
    });
    connect(cboChild, &QComboBox::currentIndexChanged, this, &ProgressWindow::cboChild_Changed);
    connect(cmdLookAside, &QPushButton::clicked, this, &ProgressWindow::cmdLookAside_Click);
    connect(spnThreshold, &QDoubleSpinBox::valueChanged, this,
            &ProgressWindow::spnThreshold_Changed);
    connect(cmdUseSuggestion, &QPushButton::clicked, this, &ProgressWindow::cmdUseSuggestion_Click);
    connect(cmdPlan, &QPushButton::clicked, this, &ProgressWindow::cmdPlan_Click);
    connect(cmdOpenReport, &QPushButton::clicked, this, &ProgressWindow::cmdOpenReport_Click);
    // An activated row takes the same way as the button. The button's disabled state does not hold
    // this back, so cmdOpenReport_Click itself turns away a row without a report.
    connect(tvwSessions, &QTreeWidget::itemActivated, this, &ProgressWindow::cmdOpenReport_Click);
    connect(tvwSessions, &QTreeWidget::currentItemChanged, this,
            [this] { cmdOpenReport->setEnabled(selectedSession() != 0); });
    connect(tmrRefresh, &QTimer::timeout, this, &ProgressWindow::tmrRefresh_Timer);
    connect(tabs, &QTabWidget::currentChanged, this, &ProgressWindow::tabs_Changed);
    // Enter presses the focused button, as Space does (the escape shortcut
    // below still closes the window).
    FocusedButtonKeys::install(this);
    tvwSessions->installEventFilter(this);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool ProgressWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == tvwSessions && event->type() == QEvent::FocusIn) {
        // The list tells a screen reader of itself, not of the session it shows as
        // current: that one is told after it.
        QMetaObject::invokeMethod(this, &ProgressWindow::announceCurrentSession,
                                  Qt::QueuedConnection);
    }
    // The focus event is passed on, not swallowed, so the list still takes the focus as usual.
    return QWidget::eventFilter(watched, event);
}

void ProgressWindow::announceCurrentSession() {
    const QModelIndex current = tvwSessions->currentIndex();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tvwSessions);
    // The call was queued, so by now the focus may have moved on or the list may have been
    // emptied. The table interface is checked as well, since the cell is looked up through it.
    if (!tvwSessions->hasFocus() || !current.isValid() || list == nullptr ||
        list->tableInterface() == nullptr) {
        return;
    }
    QAccessibleInterface *cell = list->tableInterface()->cellAt(current.row(), 0);
    if (cell == nullptr) {
        return;
    }
    // A cell is no QObject of its own, so the event names the list and gives the cell by its index
    // among the list's children.
    QAccessibleEvent focus(tvwSessions, QAccessible::Focus);
    focus.setChild(list->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

void ProgressWindow::setClassOpener(std::function<void()> open) {
    classOpener = std::move(open);
    // An empty function hides the button again, so the button shows only while there is something
    // for it to call.
    cmdOpenClass->setVisible(static_cast<bool>(classOpener));
}

void ProgressWindow::showAsCopy(const QString &about) {
    copyNote = about;
    // Hides the controls for the lock, the children, the plan, erasing, the history switch and the
    // class. Calling setClassOpener with a function after this would bring cmdOpenClass back.
    for (QWidget *own : std::initializer_list<QWidget *>{cmdLock, cmdChildren, cmdPlan, cmdErase,
                                                         chkEnabled, cmdOpenClass}) {
        own->hide();
    }
    // Brings the note on show, as showStoreStatus puts it into the window's messages.
    refresh();
}

void ProgressWindow::setPeriod(ProgressPeriod period) {
    // Goes through the picker, whose signal sets shownPeriod and refreshes. Choosing the period
    // already shown sends no signal and reads nothing.
    cboPeriod->setCurrentIndex(cboPeriod->findData(static_cast<int>(period)));
}

void ProgressWindow::cboPeriod_Changed(int index) {
    shownPeriod = static_cast<ProgressPeriod>(cboPeriod->itemData(index).toInt());
    refresh();
}

// Gathers what the figures depend on and what can change behind the window's back. The date is
// part of it, so that after midnight the last 7 or 30 days move on even if nothing was written;
// the threshold is part of it because fluency and the problems to practise are judged by it.
ProgressWindow::JournalMark ProgressWindow::journalMark() {
    return {.today = QDate::currentDate(),
            .extent = store.extent(),
            .thresholdMs = store.fluencyThresholdMs(shownChild())};
}

void ProgressWindow::tmrRefresh_Timer() {
    classRow->refresh();
    // Comparing marks spares a read of the whole period at each tick while nothing has changed.
    if (journalMark() != shownMark) {
        refresh();
    } else {
        showStoreStatus(); // a file set aside by a game, or a disk filling up meanwhile
    }
}

void ProgressWindow::refresh() {
    // Taken before the reads. An answer written while they run makes the next mark differ, so the
    // timer reads again; a mark taken after them could cover an answer that the figures lack.
    shownMark = journalMark();
    const PeriodBounds bounds = periodBounds(shownPeriod, shownMark.today);
    // Without the blockers, setting the two controls from the store would call chkEnabled_Toggled
    // and spnThreshold_Changed, which write to the store and call refresh again. They hold until
    // the method returns.
    const QSignalBlocker blockEnabled(chkEnabled);
    const QSignalBlocker blockThreshold(spnThreshold);
    chkEnabled->setChecked(store.enabled());
    const int thresholdMs = shownMark.thresholdMs;
    spnThreshold->setValue(thresholdMs / 1000.0);
    figures = ProgressSummary::ofPeriod(store, bounds.from, bounds.until, thresholdMs);
    showStoreStatus();
    const bool historyEmpty = !shownMark.extent.anyEntries;
    // The sessions and the children need reads of their own and do not depend on the chosen
    // period. They are read here only if their tab is current; otherwise tabs_Changed does it when
    // the tab is opened.
    if (tabs->currentWidget() == tvwSessions->parentWidget()) {
        showSessions();
    }
    if (tabs->currentWidget() == pgeChildren) {
        showChildren();
    }
    // Asked before the period, because a journal without any entry needs other words than a period
    // without practice. The tabs keep their old contents behind the message until a refresh finds
    // answers.
    if (historyEmpty) {
        lblEmpty->setText(
            tr("Nothing practised yet.\n\nWhen your child plays Abacuro, every answer is kept "
               "here on this computer: the days practised, how quick and how right the answers "
               "are, and the problems that still need practice."));
        pages->setCurrentWidget(lblEmpty);
        return;
    }
    // empty looks at answers and solves alone, so a period in which problems were only drawn and
    // skipped gets the message too.
    if (figures.empty()) {
        lblEmpty->setText(nothingPractisedIn(shownPeriod));
        pages->setCurrentWidget(lblEmpty);
        return;
    }
    pages->setCurrentWidget(tabs);
    showFigures();
    showCharts();
    showPractise();
    showGrids();
    if (tabs->currentWidget() == lblNoGrid->parentWidget()) {
        showSuggestion();
    }
    orderFocus();
}

void ProgressWindow::showStoreStatus() {
    const HistoryStore::Status status = store.status();
    const QString journal = QDir::toNativeSeparators(store.filePath());
    // Collects one line for each thing to tell, from the opening of the journal to the state of
    // the disk. Each call starts afresh, so a message goes away by itself once its cause is gone.
    QStringList words;
    if (!openingProblem.isEmpty()) {
        words << openingProblem;
    }
    // Switched off is no trouble: the check box says so.
    if (status != HistoryStore::Status::Ok && status != HistoryStore::Status::SwitchedOff &&
        store.problem() != openingProblem) {
        words << store.problem();
    }
    // Stays from a failed change until a later one succeeds, as noteChange sets it. The check
    // keeps the same words from standing twice while the store still reports that trouble.
    if (!changeProblem.isEmpty() && !words.contains(changeProblem)) {
        words << changeProblem;
    }
    if (!familyProblem.isEmpty()) {
        words << familyProblem;
    }
    // The note given to showAsCopy takes the place of the general sentence on a journal that is
    // only read.
    if (!copyNote.isEmpty()) {
        words << copyNote;
    } else if (store.openedToRead()) {
        words << tr("This practice journal, %1, is only read here: nothing in it is changed.")
                     .arg(journal);
    }
    // A file that a game set aside, which the journal shown here was begun after.
    const QStringList aside = store.setAsideFiles();
    // For an empty list this gives an empty string, which leaves out the message and hides the
    // button below.
    shownAside = aside.value(0);
    // The message is left out for the file at setAsidePath, but the button is shown for that one
    // as well.
    if (!shownAside.isEmpty() && shownAside != store.setAsidePath()) {
        words << tr("An earlier practice journal could not be used and was put aside, unchanged, "
                    "as %1. The history shown here was kept after that. You can look at what can "
                    "still be read of it; once you no longer need it, you may delete the file.")
                     .arg(QDir::toNativeSeparators(shownAside));
    }
    cmdLookAside->setVisible(!shownAside.isEmpty());
    // A game on a full disk keeps its answers waiting, and says so only on standard error.
    const QStorageInfo disk(QFileInfo(store.filePath()).path());
    // A negative size means that the free space is not known, which is not taken for a low disk.
    // Where the disk was full at opening or is full now, the store's own message stands above
    // already.
    if (store.canWrite() && disk.isValid() && disk.bytesAvailable() >= 0 &&
        disk.bytesAvailable() < lowDiskBytes && status != HistoryStore::Status::DiskFull &&
        openingStatus != HistoryStore::Status::DiskFull) {
        words << tr("The disk that holds the practice journal has only %1 free, so new answers "
                    "may not be written down. Free some space on it: a game that is running "
                    "writes the answers it kept waiting as soon as there is room.")
                     .arg(Translations::locale().formattedDataSize(disk.bytesAvailable()));
    }
    lblProblem->setText(words.join(QLatin1Char('\n')));
    lblProblem->setVisible(!words.isEmpty());
    // Asked at each refresh and timer tick, so the controls follow a store that changes while the
    // window is open. Export needs no more than an open journal.
    const bool writable = store.canWrite();
    chkEnabled->setEnabled(writable);
    cmdErase->setEnabled(writable);
    spnThreshold->setEnabled(writable);
    cmdUseSuggestion->setEnabled(writable);
    cmdPlan->setEnabled(writable);
    cmdExport->setEnabled(store.isOpen());
}

void ProgressWindow::showFigures() {
    lblDays->setText(QString::number(figures.daysPractised));
    lblProblems->setText(QString::number(figures.problemsDone));
    lblDrillTime->setText(durationText(figures.drillSeconds));
    QStringList lines;
    for (const auto &op : figures.operations) {
        // An operation with no judged try gets no line, even if problems of it were solved. This
        // also keeps the percentage below from dividing by zero.
        if (op.judged == 0) {
            continue;
        }
        // The count of right answers picks the translation's plural form.
        QString line = tr("%1: %2 right of %3 (%4 %)", nullptr, op.correct)
                           .arg(ProgressWords::operationName(op.op))
                           .arg(op.correct)
                           .arg(op.judged)
                           .arg(qRound(100.0 * op.correct / op.judged));
        // There is no median when every try was wrong, and the line then ends with the percentage.
        if (op.medianCorrectMs) {
            line += tr(", median answer %1").arg(secondsText(*op.medianCorrectMs));
        }
        lines << line;
    }
    if (figures.emptyEnters == 1) {
        lines << tr("Once Enter with no answer");
    } else if (figures.emptyEnters > 1) {
        lines << tr("%1 times Enter with no answer").arg(figures.emptyEnters);
    }
    lblOperations->setText(lines.join(QLatin1Char('\n')));
}

void ProgressWindow::showCharts() {
    clearLayout(chartRow);
    // The views come without a parent; adding them to the row makes the page their parent and so
    // their owner.
    for (DayChartView *chart : ProgressCharts::ofDays(figures.days)) {
        chartRow->addWidget(chart);
    }
}

void ProgressWindow::showPractise() {
    lstPractise->clear();
    for (const ProblemToPractise &problem : figures.toPractise) {
        lstPractise->addItem(problem.words());
    }
    if (figures.toPractise.empty()) {
        lstPractise->addItem(tr("Nothing to practise: every problem was right and quick."));
    }
}

void ProgressWindow::showGrids() {
    clearLayout(gridRow);
    for (const FactGrid &grid : figures.grids) {
        // The column owns its heading, grid and note as child widgets, so deleting the column
        // takes them along.
        auto *column = new QWidget;
        column->setAccessibleName(ProgressWords::operationName(grid.op));
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 16, 0);
        layout->addWidget(new QLabel(ProgressWords::operationName(grid.op), column));
        layout->addWidget(ProgressCharts::ofFacts(grid, column));
        if (grid.outside > 0) {
            auto *outside =
                new QLabel(grid.outside == 1
                               ? tr("1 problem beyond 1 to 12 is not shown.")
                               : tr("%1 problems beyond 1 to 12 are not shown.").arg(grid.outside),
                           column);
            outside->setObjectName(QStringLiteral("lblOutside"));
            outside->setWordWrap(true);
            layout->addWidget(outside);
        }
        layout->addStretch(1);
        gridRow->addWidget(column);
    }
    gridRow->addStretch(1);
    lblNoGrid->setVisible(figures.grids.empty());
}

// Fills the pages that refresh passes over while another tab is current. showSessions and
// showSuggestion return at once if what they show still fits the mark, while showChildren reads
// each child again.
void ProgressWindow::tabs_Changed() {
    if (tabs->currentWidget() == tvwSessions->parentWidget()) {
        showSessions();
    }
    if (tabs->currentWidget() == pgeChildren) {
        showChildren();
    }
    if (tabs->currentWidget() == lblNoGrid->parentWidget()) {
        showSuggestion();
    }
}

void ProgressWindow::showSuggestion() {
    // Holds what the suggestion depends on: the day its 30 days end with, the extent of the
    // journal and the child. The period picked above has no part in it, so changing that does not
    // read the entries again.
    const SuggestionMark mark{
        .today = shownMark.today, .extent = shownMark.extent, .child = shownChild()};
    if (suggestedFor == mark) {
        return;
    }
    suggestedFor = mark;
    // A time kept on one line inside the wrapped sentence.
    const auto time = [](std::int64_t ms) {
        return secondsText(ms).replace(QLatin1Char(' '), QChar::Nbsp);
    };
    // Typing speeds up as a child grows: the last 30 days, not the whole history.
    const PeriodBounds month = periodBounds(ProgressPeriod::LastMonth, shownMark.today);
    const TypingSuggestion typing = TypingSuggestion::of(store.entries(month.from, month.until));
    // Kept for cmdUseSuggestion_Click. Without a value the button is hidden and a click would
    // change nothing.
    suggestedMs = typing.thresholdMs;
    if (!suggestedMs) {
        lblSuggestion->setText(
            tr("No threshold is suggested from the typing yet: that takes at least %1 quick "
               "right answers (right, with the first digit within %2) of the last 30 days; so "
               "far: %3.")
                .arg(TypingSuggestion::fewestAnswers)
                .arg(time(TypingSuggestion::fluentThinkMs))
                .arg(typing.answers));
        cmdUseSuggestion->hide();
        return;
    }
    // Takes for granted that a typing suggestion with a threshold has a median typing time too,
    // since the sentence reads it without asking.
    lblSuggestion->setText(
        tr("Suggested from the typing: %1. Over %2 quick right answers of the last 30 days, "
           "the median time from the first digit to Enter is %3; %4 to recall and that time to "
           "type make the threshold, so that a slow typist is not judged slow at recall.")
            .arg(time(*suggestedMs))
            .arg(typing.answers)
            .arg(time(*typing.medianTypingMs))
            .arg(time(TypingSuggestion::fluentThinkMs)));
    cmdUseSuggestion->setText(tr("&Use %1").arg(secondsText(*suggestedMs)));
    cmdUseSuggestion->setAccessibleName(
        tr("Use %1 as the threshold").arg(secondsText(*suggestedMs)));
    cmdUseSuggestion->show();
}

// Reads the family file again and fits the picker, the children's tab, the class row and the
// store's child to it. It does not refresh, so the caller has to do that afterwards for the
// figures to follow.
void ProgressWindow::showFamily() {
    family = FamilyFile(familyPath);
    QString error;
    // A file that cannot be read leaves its error for showStoreStatus to show, and the window goes
    // on with the children that family then holds.
    familyProblem = family.load(&error) ? QString() : error;
    const std::vector<Child> children = family.children();
    {
        // The first item added to an empty picker becomes current by itself. Unblocked, that would
        // call cboChild_Changed, which would save the first child as the last shown before the
        // right one is chosen below.
        const QSignalBlocker blocker(cboChild);
        cboChild->clear();
        for (const Child &child : children) {
            cboChild->addItem(child.name, child.id);
        }
        cboChild->setCurrentIndex(cboChild->findData(family.lastShown()));
    }
    const bool several = children.size() >= 2;
    lblChild->setVisible(several);
    cboChild->setVisible(several);
    // Below 0 while the page is not among the tabs, so the page is added or removed only when the
    // number of children crosses two. removeTab does not delete the page, which can therefore be
    // added again later.
    const int at = tabs->indexOf(pgeChildren);
    if (several && at < 0) {
        tabs->addTab(pgeChildren, tr("Childr&en"));
    } else if (!several && at >= 0) {
        tabs->removeTab(at);
        pgeChildren->hide();
    }
    showClass();
    // Without children every session is shown, as it always was.
    store.setChild(children.empty() ? std::nullopt : std::optional<int>(family.lastShown()));
    // The list may be another child's, so showSessions has to read again even if the journal's
    // extent has not changed.
    sessionsListed = false;
}

// Gives the child whose threshold and plan apply. The picked child comes first, then the one the
// family names as last shown; where that is 0, as it is taken to be without children, number 1
// stands for the only player.
int ProgressWindow::shownChild() const {
    if (const std::optional<Child> picked = pickedChild()) {
        return picked->id;
    }
    const int only = family.lastShown();
    return only != 0 ? only : 1;
}

std::optional<Child> ProgressWindow::pickedChild() const {
    // Asks whether the picker would show once the window does. isVisible would be false in the
    // constructor, where the window itself is still hidden, and no child would count as picked
    // there.
    if (!cboChild->isVisibleTo(this)) {
        return std::nullopt;
    }
    return family.byId(cboChild->currentData().toInt());
}

// Asks whether an action is for the picked child or for every child, with the child's name in the
// question's %1. After true, child holds the picked id or is empty for every child; without a
// picked child that is the answer straight away. It is empty after Cancel too, so callers have to
// check the result first, or a cancelled question would read as one for every child.
bool ProgressWindow::whose(const QString &question, const char *name, std::optional<int> &child) {
    child.reset();
    const std::optional<Child> picked = pickedChild();
    if (!picked) {
        return true;
    }
    QMessageBox ask(QMessageBox::Question, tr("Abacuro"), question.arg(picked->name),
                    QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel, this);
    ask.setObjectName(QLatin1String(name));
    ask.button(QMessageBox::Yes)->setText(tr("Only %1's").arg(picked->name));
    ask.button(QMessageBox::YesToAll)->setText(tr("Every child's"));
    // With Cancel as the default, an Enter pressed by mistake neither exports nor erases anything.
    ask.setDefaultButton(QMessageBox::Cancel);
    const int answer = ask.exec();
    if (answer == QMessageBox::Yes) {
        child = picked->id;
    }
    return answer == QMessageBox::Yes || answer == QMessageBox::YesToAll;
}

void ProgressWindow::cboChild_Changed(int index) {
    const int child = cboChild->itemData(index).toInt();
    family.setLastShown(child);
    QString error;
    // A failed save is only told of in the window's messages. The child is shown all the same, but
    // the choice is not written down.
    familyProblem = family.save(&error) ? QString() : error;
    // Has to come before the refresh, which reads the entries of the child the store is set to.
    store.setChild(child);
    sessionsListed = false;
    showClass();
    refresh();
}

void ProgressWindow::showClass() {
    const std::optional<Child> picked = pickedChild();
    const std::vector<Child> children = family.children();
    // Without a family, or with one child, the class is the first child's.
    const std::optional<Child> shown =
        picked ? picked : (children.empty() ? std::nullopt : std::optional(children.front()));
    // Number 1 without a name is used when there is no family, the same number that shownChild
    // falls back to.
    classRow->setChild(shown ? shown->id : 1, shown ? shown->name : QString());
}

void ProgressWindow::showChildren() {
    tvwChildren->clear();
    const PeriodBounds week = periodBounds(ProgressPeriod::LastWeek, shownMark.today);
    // Each child's week is read in turn; the store shows the child it showed afterwards.
    const std::optional<int> shown = store.child();
    for (const Child &child : family.children()) {
        store.setChild(child.id);
        // This local hides the member of the same name, which goes on holding the shown child's
        // figures for the other pages.
        const ProgressSummary figures = ProgressSummary::ofPeriod(
            store, week.from, week.until, store.fluencyThresholdMs(child.id));
        int judged = 0;
        int correct = 0;
        // Adds up the tries before taking the percentage, so that each try weighs the same: 8 of
        // 10 and 1 of 5 make 9 of 15, which is 60 %, while the mean of 80 % and 20 % would be 50
        // %.
        for (const auto &op : figures.operations) {
            judged += op.judged;
            correct += op.correct;
        }
        auto *item = new QTreeWidgetItem(tvwChildren);
        item->setText(0, child.name);
        item->setText(1, QString::number(figures.daysPractised));
        item->setText(2, QString::number(figures.problemsDone));
        const std::optional<double> accuracy = ProgressSummary::accuracyOf(correct, judged);
        //: A child's share of right answers, in percent.
        item->setText(3, accuracy ? tr("%1 %").arg(qRound(*accuracy)) : QStringLiteral("–"));
        item->setText(4, figures.medianCorrectMs ? secondsText(*figures.medianCorrectMs)
                                                 : QStringLiteral("–"));
        for (int column = 1; column < tvwChildren->columnCount(); ++column) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    store.setChild(shown);
    if (tvwChildren->topLevelItemCount() > 0) {
        tvwChildren->setCurrentItem(tvwChildren->topLevelItem(0));
    }
}

void ProgressWindow::cmdChildren_Click() {
    family = FamilyFile(familyPath);
    QString error;
    // If the file cannot be read now, the dialog is not opened, so no changes are made on top of a
    // family that failed to load.
    if (!family.load(&error)) {
        QMessageBox::warning(this, tr("Abacuro"), error);
        return;
    }
    ChildrenDialog dialog(family, store, this);
    dialog.exec();
    // How the dialog was closed is not asked: the family is loaded and shown afresh in either
    // case, and the figures follow it.
    showFamily();
    refresh();
    activateWindow();
}

void ProgressWindow::showSessions() {
    // Lists the whole history rather than the period, so only a changed journal or another child
    // calls for a new list. Returning here also keeps the selection and the scroll position.
    if (sessionsListed && listedExtent == shownMark.extent) {
        return;
    }
    sessionsListed = true;
    listedExtent = shownMark.extent;
    // Read before clear, which drops the current row, so that the same session can be made current
    // again below.
    const std::int64_t selected = selectedSession();
    tvwSessions->clear();
    const std::vector<JournalSession> sessions = store.sessions();
    // Both by session, newest last; a session where nothing was done has no tally.
    const std::vector<HistoryStore::SessionTally> tallies = store.sessionTallies();
    // Walks both lists once from the newest back, which needs both sorted by id. With sessions 3,
    // 4, 5 and tallies for 3 and 5, session 5 meets its tally, 4 moves on to tally 3 and is left
    // out, and 3 then meets its own.
    auto tally = tallies.rbegin();
    for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
        while (tally != tallies.rend() && tally->session > it->id) {
            ++tally;
        }
        if (tally == tallies.rend() || tally->session != it->id) {
            continue; // nothing was done: no report and nothing to show
        }
        const int right = tally->correct;
        const int wrong = tally->wrong;
        const int solved = tally->solved;
        auto *item = new QTreeWidgetItem(tvwSessions);
        item->setText(0,
                      ProgressWords::locale().toString(it->startedAt.date(), QLocale::LongFormat) +
                          QStringLiteral(", ") + it->startedAt.toString(QStringLiteral("HH:mm")));
        // The same figure as the session's report.
        item->setText(1, QString::number(tally->problemsDone));
        // Solves are not counted as answers here; they stand in a column of their own.
        item->setText(2, QString::number(right + wrong));
        item->setText(3, QString::number(right));
        item->setText(4, QString::number(wrong));
        item->setText(5, QString::number(solved));
        // A session of solves alone has no judged answer and so no report.
        item->setData(0, Qt::UserRole,
                      right + wrong > 0 ? QVariant::fromValue(it->id) : QVariant());
        if (it->id == selected) {
            tvwSessions->setCurrentItem(item);
        }
    }
    // Falls to the newest session when the list is first filled, and when the row that was current
    // is gone or had no report, for which selectedSession gives 0.
    if (tvwSessions->currentItem() == nullptr && tvwSessions->topLevelItemCount() > 0) {
        tvwSessions->setCurrentItem(tvwSessions->topLevelItem(0));
    }
    cmdOpenReport->setEnabled(selectedSession() != 0);
}

// Gives 0 for no current row and for one without a report: such a row holds an empty QVariant,
// whose value as a number is 0.
std::int64_t ProgressWindow::selectedSession() const {
    const QTreeWidgetItem *item = tvwSessions->currentItem();
    if (item == nullptr) {
        return 0;
    }
    return item->data(0, Qt::UserRole).value<std::int64_t>();
}

// Keeps the words of a failed change in the window, because the reads of the next refresh can put
// the store's own status back to Ok. It therefore has to be called before that refresh; a change
// that succeeds clears the words.
void ProgressWindow::noteChange(HistoryStore::Status status) {
    changeProblem = status == HistoryStore::Status::Ok ? QString() : store.problem();
}

void ProgressWindow::spnThreshold_Changed(double seconds) {
    // A tenth such as 2.3 has no exact binary form, so the product is rounded to the nearest
    // millisecond, here 2300, rather than cut off.
    noteChange(store.setFluencyThresholdMs(shownChild(), qRound(seconds * 1000)));
    refresh();
}

void ProgressWindow::cmdUseSuggestion_Click() {
    if (suggestedMs) {
        // Goes through the spin box, whose signal stores the threshold and refreshes. If the box
        // shows that value already, no signal comes and nothing is written.
        spnThreshold->setValue(*suggestedMs / 1000.0);
    }
}

void ProgressWindow::cmdPlan_Click() {
    // Works without a family too: the child is then number 1 and the dialog gets an empty name.
    const int child = shownChild();
    const std::optional<Child> named = family.byId(child);
    SettingsStore settings = SettingsStore::forChild(child);
    DrillRanges ranges;
    LoadRanges(settings, ranges);
    // The grids are those of the period on show, so what the dialog is told about the facts
    // depends on the period picked in the window.
    PracticePlanDialog dialog(store, child, named ? named->name : QString(), ranges, figures.grids,
                              store.practiceTries(child), QDate::currentDate().toJulianDay(), this);
    dialog.exec();
    activateWindow();
}

void ProgressWindow::chkEnabled_Toggled(bool on) {
    noteChange(store.setEnabled(on));
    // Also sets the check box back to what the store reports, so a switch that could not be stored
    // does not stay shown as made.
    refresh();
}

void ProgressWindow::cmdExport_Click() {
    SettingsStore::keepQtDialogsMemoryWith(historyApplicationName);
    std::optional<int> only;
    if (!whose(tr("Export the history of %1 alone, or of every child?"), "msgExportWhose", only)) {
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, tr("Export the practice history"),
                                                      QStringLiteral("abacuro-history.csv"),
                                                      tr("CSV files (*.csv)"));
    // An empty path means that the file dialog was cancelled.
    if (!path.isEmpty()) {
        exportTo(path, only);
    }
}

bool ProgressWindow::exportTo(const QString &path, std::optional<int> child) {
    JournalStore::ExportChoice choice;
    choice.child = child;
    for (const Child &known : family.everyChild()) {
        choice.childNames[known.id] = known.name;
    }
    // The rows read before the journal could not be read further are put in place too.
    const JournalExportFile::Outcome done = JournalExportFile::write(store, path, choice);
    // An error of the file itself goes first, then that of an export that failed altogether. A
    // partial export is told of apart, and only if neither applies, so at most one box comes up.
    const QString error = !done.fileError.isEmpty() ? done.fileError
                          : done.exported.result == HistoryStore::Export::Result::Failed
                              ? done.exported.problem
                              : QString();
    if (!error.isEmpty()) {
        // Both places are filled by a single arg call, so a path that happens to contain %2 is not
        // mistaken for the place of the error.
        QMessageBox::warning(this, tr("Abacuro"),
                             tr("The history could not be exported to %1: %2")
                                 .arg(QDir::toNativeSeparators(path), error));
    } else if (done.exported.result == HistoryStore::Export::Result::Partial) {
        QMessageBox::warning(this, tr("Abacuro"), done.exported.problem);
    }
    return done.exported.result == HistoryStore::Export::Result::Whole;
}

void ProgressWindow::cmdLock_Click() {
    ParentLock lock;
    ParentLockEditor::edit(this, lock);
}

void ProgressWindow::cmdErase_Click() {
    std::optional<int> only;
    // With a picked child the question offers that child alone or every child. Without one it is a
    // plain yes or no on the whole history, and only stays empty, which stands for every child.
    if (pickedChild()) {
        if (!whose(tr("Erase the practice history of %1 alone, or of every child? What is "
                      "erased is removed from this computer, and this cannot be undone."),
                   "msgEraseWhose", only)) {
            return;
        }
    } else {
        const auto answer = QMessageBox::question(
            this, tr("Abacuro"),
            tr("Erase the whole practice history? Every session and answer kept on "
               "this computer is removed, and this cannot be undone."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return;
        }
    }
    if (store.erase(only) != HistoryStore::Status::Ok) {
        QMessageBox::warning(this, tr("Abacuro"),
                             tr("The history could not be erased: %1").arg(store.problem()));
    }
    // Runs after a failure as well, so the window shows what the journal holds by then.
    refresh();
}

void ProgressWindow::cmdLookAside_Click() {
    if (shownAside.isEmpty()) {
        return;
    }
    // A window of its own on the file, with a store that it takes along when it closes.
    auto *aside = new HistoryStore(shownAside, HistoryStore::Access::ToRead);
    // Has no parent, so it stands beside this window and stays open when this one is closed.
    // Closing it deletes it, through the attribute set next.
    auto *window = new ProgressWindow(*aside, nullptr, familyPath);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The store has to outlive the window that reads it. destroyed is sent from QObject's
    // destructor, when that of ProgressWindow has already run, so the store can go at that point.
    connect(window, &QObject::destroyed, [aside] { delete aside; });
    // A journal set aside may hold only practice older than the default period, which would open
    // on an empty page.
    window->setPeriod(ProgressPeriod::Everything);
    window->show();
}

void ProgressWindow::cmdOpenReport_Click() {
    const std::int64_t session = selectedSession();
    if (session == 0) {
        return;
    }
    const std::optional<std::string> report = sessionReport(store, session);
    // The report is put together at the click, not kept with the list. If the store can give none
    // for this session, nothing opens.
    if (!report) {
        return;
    }
    frmReport viewer(this);
    viewer.setText(QString::fromUtf8(report->data(), static_cast<qsizetype>(report->size())));
    viewer.exec();
    activateWindow();
}
