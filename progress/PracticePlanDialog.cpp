/*
 * Turns a saved practice choice into controls and back. The constructor lays out and connects the
 * controls, then showChoice sets them from the stored choice. A later change to a box or tick
 * reaches facts_Changed, which works out the picked set anew through wholeTables and pickedFacts
 * and refreshes the grey cells, the counts and the banner. Saving writes that set as text, and the
 * dialog is accepted only once the store reports success. The figures of showOverview follow the
 * saved set, not the controls.
 */
#include "PracticePlanDialog.h"

#include "FactGridView.h"
#include "FoldingGenerator.h"
#include "PracticePlanner.h"
#include "ProblemBanner.h"
#include "ProgressCharts.h"
#include "ProgressWords.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The highest operand a range can have: a whole table reaches it.
constexpr std::int16_t highestOperand = 999;

// Whether the set holds the whole table of number (every fact with it as an operand):
// no set of ticked facts reaches so far.
bool holdsTable(const FactSet &facts, OpType op, std::int16_t number) {
    // The first fact lacking ends the scan, so a table that is not in the set is mostly settled
    // after few lookups; only a whole one takes all 999.
    for (std::int16_t other = 1; other <= highestOperand; ++other) {
        if (!facts.contains(FactKey::of(op, number, other))) {
            return false;
        }
    }
    return true;
}

// Tries each ordered pair of operands from 1 whose sum is at most total: for 10 that is a from 1
// to 9 with b up to 10 - a, 45 pairs in all.
bool holdsWithin(const FactSet &facts, std::int16_t total) {
    for (std::int16_t a = 1; a < total; ++a) {
        for (std::int16_t b = 1; a + b <= total; ++b) {
            if (!facts.contains(FactKey::of(OpType::Add, a, b))) {
                return false;
            }
        }
    }
    return true;
}

FactGrid gridOf(OpType op, const std::vector<FactGrid> &grids) {
    for (const FactGrid &grid : grids) {
        if (grid.op == op) {
            return grid;
        }
    }
    // An operation without a grid still gets one that carries its op, because the dialog later
    // reads the operation back from the view's grid.
    FactGrid none;
    none.op = op;
    return none;
}

} // namespace

// In the body the parameter names hide the members, and the parameter tries has already been moved
// from: read the tries only in other methods, through the member. The controls must all exist
// before the connections, and the connections come before the saved choice is shown.
PracticePlanDialog::PracticePlanDialog(HistoryStore &store, int child, const QString &childName,
                                       const DrillRanges &ranges,
                                       const std::vector<FactGrid> &grids,
                                       std::vector<PracticeTry> tries, std::int64_t today,
                                       QWidget *parent)
    : QDialog(parent), store(store), child(child), ranges(ranges), tries(std::move(tries)),
      today(today) {
    setObjectName(QStringLiteral("frmPracticePlan"));
    setWindowTitle(tr("Abacuro  -  Practice plan"));

    auto *lblHow = new QLabel(childName.isEmpty() ? tr("&How your child practises:")
                                                  : tr("&How %1 practises:").arg(childName),
                              this);
    optPlain = new QRadioButton(tr("Plain drill (every problem by chance)"), this);
    optPlan = new QRadioButton(tr("Practice plan"), this);
    lblHow->setBuddy(optPlain);
    lblHow->setObjectName(QStringLiteral("lblHow"));
    optPlain->setObjectName(QStringLiteral("optPlain"));
    optPlan->setObjectName(QStringLiteral("optPlan"));
    auto *planNote = new QLabel(tr("A practice plan brings back the facts missed or slow soon, "
                                   "and then at growing intervals, among facts already known. "
                                   "The ranges, the judging and the scores stay as they are."),
                                this);
    planNote->setWordWrap(true);

    fraFacts = new QGroupBox(tr("&Facts the plan practises"), this);
    fraFacts->setObjectName(QStringLiteral("fraFacts"));
    auto *factsNote = new QLabel(tr("With nothing picked, the plan practises every fact within "
                                    "the ranges; what is picked outside them is left out."),
                                 fraFacts);
    factsNote->setWordWrap(true);
    auto *tablesGrid = new QGridLayout;
    // Matched to operations by position, as are the rows of chkTables and the counts in
    // facts_Changed: a new order must be made in all of them.
    const std::array<QString, 3> captions = {tr("Adding:"), tr("Subtracting:"),
                                             tr("Times tables:")};
    for (std::size_t i = 0; i < operations.size(); ++i) {
        tablesGrid->addWidget(new QLabel(captions[i], fraFacts), static_cast<int>(i), 0);
        for (int n = 1; n <= tableCount; ++n) {
            auto *box = new QCheckBox(QString::number(n), fraFacts);
            switch (operations[i]) {
            case OpType::Add:
                //: A check box that picks every addition with this number: "Adding 7".
                box->setAccessibleName(tr("Adding %1").arg(n));
                break;
            case OpType::Minus:
                box->setAccessibleName(tr("Subtracting %1").arg(n));
                break;
            case OpType::Multi:
            case OpType::None:
                box->setAccessibleName(tr("The %1 times table").arg(n));
                break;
            }
            box->setObjectName(
                QStringLiteral("chkTable%1_%2").arg(static_cast<int>(operations[i])).arg(n));
            // Table n is kept at index n - 1 but stands in layout column n, as column 0 holds the
            // caption.
            chkTables[i][static_cast<std::size_t>(n - 1)] = box;
            tablesGrid->addWidget(box, static_cast<int>(i), n);
        }
    }
    // The empty column after the last table takes the spare width, so the boxes stay close
    // together on the left.
    tablesGrid->setColumnStretch(tableCount + 1, 1);
    // In the order of withins: the box at index i is read and set as the sum withins[i], whatever
    // its caption says.
    chkWithin = {new QCheckBox(tr("Adding within &10"), fraFacts),
                 new QCheckBox(tr("Adding within &20"), fraFacts)};
    auto *withinRow = new QHBoxLayout;
    for (std::size_t i = 0; i < withins.size(); ++i) {
        chkWithin[i]->setObjectName(QStringLiteral("chkWithin%1").arg(withins[i]));
        withinRow->addWidget(chkWithin[i]);
    }
    withinRow->addStretch(1);
    auto *tickNote =
        new QLabel(tr("Or tick single facts in the tables, by a click or by the arrow keys and "
                      "Space; the colours show how well each is known:"),
                   fraFacts);
    tickNote->setWordWrap(true);
    auto *gridRow = new QHBoxLayout;
    // Only addition and multiplication have a grid of single facts; subtraction is picked by whole
    // tables.
    for (const OpType op : {OpType::Add, OpType::Multi}) {
        FactGridView *view = ProgressCharts::ofFacts(gridOf(op, grids), fraFacts);
        view->setTickable(true);
        view->setObjectName(op == OpType::Add ? QStringLiteral("grdAdd")
                                              : QStringLiteral("grdMulti"));
        (op == OpType::Add ? grdAdd : grdMulti) = view;
        auto *column = new QVBoxLayout;
        column->addWidget(new QLabel(ProgressWords::operationName(op), fraFacts));
        column->addWidget(view);
        gridRow->addLayout(column);
        gridRow->addSpacing(16);
    }
    gridRow->addStretch(1);
    lblPicked = new QLabel(fraFacts);
    lblPicked->setObjectName(QStringLiteral("lblPicked"));
    lblPicked->setWordWrap(true);
    auto *factsLayout = new QVBoxLayout(fraFacts);
    factsLayout->addWidget(factsNote);
    factsLayout->addLayout(tablesGrid);
    factsLayout->addLayout(withinRow);
    factsLayout->addWidget(tickNote);
    factsLayout->addLayout(gridRow);
    factsLayout->addWidget(lblPicked);

    lblProblem = ProblemBanner::make(this);

    auto *lblPlan = new QLabel(tr("Where the plan's facts stand today, as last saved:"), this);
    tvwPlan = new QTreeWidget(this);
    tvwPlan->setObjectName(QStringLiteral("tvwPlan"));
    tvwPlan->setRootIsDecorated(false);
    // A column per operation, a row per figure: narrow enough to stand beside the choice.
    QStringList headings = {tr("Facts")};
    for (const OpType op : operations) {
        headings << ProgressWords::operationName(op);
    }
    tvwPlan->setHeaderLabels(headings);
    tvwPlan->header()->setStretchLastSection(false);
    tvwPlan->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise overwrite it: the figures keep
    // to their contents and the column of words takes the remaining width.
    tvwPlan->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // No scroll bars are needed, since showOverview sizes the tree to fit all its rows and
    // columns.
    tvwPlan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvwPlan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvwPlan->setAccessibleName(tr("The plan today"));

    auto *cmdSave = new QPushButton(tr("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdSave, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);

    // The choice beside where the plan stands, over the facts to pick: wide rather than
    // tall, as the fact tables need their height.
    auto *choice = new QVBoxLayout;
    choice->addWidget(lblHow);
    choice->addWidget(optPlain);
    choice->addWidget(optPlan);
    choice->addWidget(planNote);
    choice->addStretch(1);
    auto *state = new QVBoxLayout;
    state->addWidget(lblPlan);
    state->addWidget(tvwPlan);
    auto *top = new QHBoxLayout;
    top->addLayout(choice, 2);
    top->addSpacing(16);
    top->addLayout(state, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraFacts);
    layout->addWidget(lblProblem);
    layout->addWidget(buttons);

    // Tab in reading order: the choice, the state beside it, then the facts.
    setTabOrder(optPlan, tvwPlan);
    setTabOrder(tvwPlan, chkTables[0][0]);

    // From here on, setting a control in code runs the slots too. They use the grids, the boxes,
    // both labels and the dialog's layout, so all of these have to be in place by now.
    connect(optPlan, &QRadioButton::toggled, this, &PracticePlanDialog::optPlan_Toggled);
    for (const auto &row : chkTables) {
        for (QCheckBox *box : row) {
            connect(box, &QCheckBox::toggled, this, &PracticePlanDialog::facts_Changed);
        }
    }
    for (QCheckBox *box : chkWithin) {
        connect(box, &QCheckBox::toggled, this, &PracticePlanDialog::facts_Changed);
    }
    for (FactGridView *view : {grdAdd, grdMulti}) {
        connect(view, &FactGridView::tickedChanged, this, &PracticePlanDialog::facts_Changed);
    }
    // The button box's accepted signal is left unconnected: a click on Save runs cmdSave_Click,
    // which alone decides whether the dialog closes.
    connect(cmdSave, &QPushButton::clicked, this, &PracticePlanDialog::cmdSave_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Read before showOverview, which takes its facts from saved.
    saved = store.practiceChoice(child);
    showChoice(saved);
    showOverview();
    keepWhole();
}

// Runs again whenever the banner's text changes, as a shown message needs more height. When the
// message goes the minimum drops again, though the window keeps the size it has.
void PracticePlanDialog::keepWhole() {
    // The wrapped texts would let the layout squeeze the fact tables: never smaller than
    // the room everything takes, the message in the banner included.
    layout()->invalidate();
    layout()->activate();
    setMinimumSize(sizeHint());
}

void PracticePlanDialog::showChoice(const HistoryStore::PracticeChoice &choice) {
    (choice.plan ? optPlan : optPlain)->setChecked(true);
    const std::optional<FactSet> facts = FactSet::fromText(choice.factSet.toStdString());
    // Text that cannot be read gives no set; the default one stands in, so that the controls show
    // nothing picked, and the message at the end tells why.
    const FactSet set = facts.value_or(FactSet());
    // A set of every fact is shown by leaving all boxes and cells clear, the same state that
    // wholeTables reads back as every fact. Without this test every box would be checked.
    if (!set.everyFact()) {
        for (std::size_t i = 0; i < operations.size(); ++i) {
            for (std::int16_t n = 1; n <= tableCount; ++n) {
                chkTables[i][static_cast<std::size_t>(n - 1)]->setChecked(
                    holdsTable(set, operations[i], n));
            }
        }
        // The wider sum holds the narrower.
        for (std::size_t i = withins.size(); i-- > 0;) {
            // Counting down lets the wider box be settled first. A set with all sums within 20
            // checks that box at i = 1; at i = 0 wider is then true, and the box for 10 stays
            // clear. The loop's test comes before the decrement, so the unsigned index ends at 0.
            const bool wider = i + 1 < withins.size() && chkWithin[i + 1]->isChecked();
            chkWithin[i]->setChecked(!wider && holdsWithin(set, withins[i]));
        }
        // Ticked: what the set holds beyond the tables and sums found in it.
        const FactSet wholes = wholeTables();
        for (FactGridView *view : {grdAdd, grdMulti}) {
            const OpType op = view->grid().op;
            std::set<FactGridView::Cell> ticked;
            // Only the half with b up to a is walked, so 5 + 7 is ticked as the cell {7, 5}.
            for (std::int16_t a = 1; a <= FactGrid::size; ++a) {
                for (std::int16_t b = 1; b <= a; ++b) {
                    const FactKey fact = FactKey::of(op, a, b);
                    // With no box checked, wholes is every fact and would contain each cell,
                    // hiding all single ticks; in that case it counts as covering none.
                    if (set.contains(fact) && (wholes.everyFact() || !wholes.contains(fact))) {
                        ticked.insert({a, b});
                    }
                }
            }
            view->setTicked(ticked);
        }
    }
    // Called by hand, because toggled is sent only on a change: with a plain drill saved, optPlan
    // was never checked, sends nothing, and the facts would stay enabled.
    optPlan_Toggled();
    facts_Changed();
    // Comes last, since facts_Changed ends by clearing the banner.
    if (!facts) {
        say(tr("The facts saved for the plan could not be read; pick them again."));
    }
}

FactSet PracticePlanDialog::wholeTables() const {
    // A new set stands for every fact until the first table or sum is added, which narrows it to
    // what was added; this is why no box checked means no limit.
    FactSet facts;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        for (std::int16_t n = 1; n <= tableCount; ++n) {
            if (chkTables[i][static_cast<std::size_t>(n - 1)]->isChecked()) {
                facts.addTable(operations[i], n);
            }
        }
    }
    for (std::size_t i = 0; i < withins.size(); ++i) {
        if (chkWithin[i]->isChecked()) {
            facts.addWithin(OpType::Add, withins[i]);
        }
    }
    return facts;
}

FactSet PracticePlanDialog::pickedFacts() const {
    FactSet facts = wholeTables();
    // Noted before the loop, as the first fact added ends the set's state of every fact. With no
    // table, a tick on {7, 5} must be added although the set already contains it; with "Adding 7"
    // checked, the same tick is skipped as part of that table.
    const bool noTable = facts.everyFact();
    for (const FactGridView *view : {grdAdd, grdMulti}) {
        const OpType op = view->grid().op;
        for (const auto &[a, b] : view->ticked()) {
            const FactKey fact =
                FactKey::of(op, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
            if (noTable || !facts.contains(fact)) {
                facts.addFact(fact);
            }
        }
    }
    return facts;
}

// One operation with a common fact is enough, and the search stops there; the others may have
// none.
bool PracticePlanDialog::sharesAFact(const FactSet &facts, const DrillRanges &ranges) {
    return std::any_of(operations.begin(), operations.end(), [&](OpType op) {
        const auto [low, high] = ranges.bounds(op);
        return !facts.factsWithin(op, low, high).empty();
    });
}

void PracticePlanDialog::optPlan_Toggled() {
    // Disabling only greys the group: the boxes and ticks keep their state and come back when the
    // plan is chosen again.
    fraFacts->setEnabled(optPlan->isChecked());
}

void PracticePlanDialog::facts_Changed() {
    // What a whole table or sum picks is ticked in grey in the grids.
    const FactSet wholes = wholeTables();
    for (FactGridView *view : {grdAdd, grdMulti}) {
        const OpType op = view->grid().op;
        // The set and the operation are captured by value, so the function can still be called
        // after this slot has returned. With no box checked it covers nothing, or every cell would
        // turn grey.
        view->setCovered([wholes, op](int a, int b) {
            return !wholes.everyFact() &&
                   wholes.contains(
                       FactKey::of(op, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)));
        });
    }
    const FactSet facts = pickedFacts();
    std::array<std::size_t, 3> within{};
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const auto [low, high] = ranges.bounds(operations[i]);
        within[i] = facts.factsWithin(operations[i], low, high).size();
    }
    lblPicked->setText(tr("Facts within the ranges: addition %1, subtraction %2, "
                          "multiplication %3.")
                           .arg(within[0])
                           .arg(within[1])
                           .arg(within[2]));
    // A message about an earlier save no longer fits the changed picks, so any change clears it.
    say(QString());
}

void PracticePlanDialog::cmdSave_Click() {
    // Starts from the facts saved before, so that changing to the plain drill stores the mode
    // alone and keeps the plan's facts for a later return; picks changed meanwhile are dropped.
    HistoryStore::PracticeChoice choice{.plan = optPlan->isChecked(), .factSet = saved.factSet};
    if (choice.plan) {
        const FactSet facts = pickedFacts();
        if (!sharesAFact(facts, ranges)) {
            say(tr("None of the facts picked lies within the ranges (addition %1 to %2, "
                   "subtraction %3 to %4, multiplication %5 to %6), so the plan was not "
                   "saved. Pick other facts, or change the ranges in the game.")
                    .arg(ranges.addLow)
                    .arg(ranges.addHigh)
                    .arg(ranges.minusLow)
                    .arg(ranges.minusHigh)
                    .arg(ranges.multiLow)
                    .arg(ranges.multiHigh));
            return;
        }
        choice.factSet = QString::fromStdString(facts.toText());
    }
    // On failure the dialog stays open with its picks, and saved still matches the last choice
    // known to be stored.
    if (store.setPracticeChoice(child, choice) != HistoryStore::Status::Ok) {
        say(tr("The practice plan could not be saved: %1").arg(store.problem()));
        return;
    }
    saved = choice;
    accept();
}

// Loads the child's tries into a planner made just for this call, asks it for one overview per
// operation, and then turns these round: a row per figure, a column per operation. The tries must
// be loaded before the overviews are asked for.
void PracticePlanDialog::showOverview() {
    tvwPlan->clear();
    FoldingGenerator random;
    PracticePlanner::Settings settings;
    settings.facts = FactSet::fromText(saved.factSet.toStdString()).value_or(FactSet());
    settings.thresholdMs = store.fluencyThresholdMs(child);
    PracticePlanner planner(random, settings);
    planner.load(tries);
    using Overview = PracticePlanner::Overview;
    // Each row pairs its words with a pointer to a member, so one loop can read that figure from
    // every operation's overview.
    const std::pair<QString, int Overview::*> rows[] = {
        {tr("Fluent"), &Overview::fluent},
        {tr("Learning"), &Overview::learning},
        {tr("Not yet tried"), &Overview::fresh},
        {tr("Due today"), &Overview::dueToday},
        {tr("Became fluent this week"), &Overview::becameFluentThisWeek},
        {tr("Slipped this week"), &Overview::slippedThisWeek}};
    std::vector<Overview> overviews;
    for (const OpType op : operations) {
        const auto [low, high] = ranges.bounds(op);
        overviews.push_back(planner.overview(op, low, high, today));
    }
    for (const auto &[words, figure] : rows) {
        auto *item = new QTreeWidgetItem(tvwPlan);
        item->setText(0, words);
        for (std::size_t i = 0; i < overviews.size(); ++i) {
            // Column 0 holds the words, so the overview at index 0 goes to column 1.
            const int column = static_cast<int>(i) + 1;
            item->setText(column, QString::number(overviews[i].*figure));
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Every row and column shown, with no room to scroll.
    // QTreeView keeps its column hint protected; the item view's is public.
    const QAbstractItemView *view = tvwPlan;
    // The frame counts on both sides; each column then adds the wider of its contents and its
    // heading.
    int width = 2 * tvwPlan->frameWidth();
    for (int column = 0; column < tvwPlan->columnCount(); ++column) {
        width +=
            std::max(view->sizeHintForColumn(column), tvwPlan->header()->sectionSizeHint(column));
    }
    tvwPlan->setMinimumWidth(width);
    // Done after the rows are added, as the height of row 0 stands for all. With a header of 24,
    // six rows of 20 and a frame of 1, the height is 24 + 120 + 2 = 146.
    tvwPlan->setFixedHeight(tvwPlan->header()->sizeHint().height() +
                            tvwPlan->topLevelItemCount() * tvwPlan->sizeHintForRow(0) +
                            2 * tvwPlan->frameWidth());
}

// An empty text hides the banner. The size is worked out last, because the hint depends on whether
// the banner is shown and how its text wraps.
void PracticePlanDialog::say(const QString &problem) {
    lblProblem->setText(problem);
    lblProblem->setVisible(!problem.isEmpty());
    keepWhole();
}
