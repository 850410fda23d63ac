#pragma once

#include "DrillRanges.h"
#include "FactGrid.h"
#include "FactSet.h"
#include "HistoryStore.h"
#include "PracticeTry.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class FactGridView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTreeWidget;

// How one child practises, from the progress window: every problem by chance or by a
// practice plan, and the facts the plan is to practise: whole tables, additions within
// 10 or 20, and facts ticked in the addition and multiplication tables. Save keeps the
// choice in the journal, unless the facts picked share none with the child's ranges:
// then the dialog says so and nothing is saved. Below, where the child stands with the
// plan's facts today, per operation.
class PracticePlanDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int tableCount = FactGrid::size; // the tables 1 to 12 of each operation
    static constexpr std::array<std::int16_t, 2> withins = {10, 20}; // adding within

    // The store must outlive the dialog. childName is empty without a family; ranges
    // are the child's own; grids colour the tickable tables by how well each fact is
    // known (none: not yet met); tries are the child's, oldest first; today is a
    // Julian day.
    PracticePlanDialog(HistoryStore &store, int child, const QString &childName,
                       const DrillRanges &ranges, const std::vector<FactGrid> &grids,
                       std::vector<PracticeTry> tries, std::int64_t today,
                       QWidget *parent = nullptr);

    // The facts the controls pick.
    FactSet pickedFacts() const;
    // Those of the whole tables and sums alone; every fact when none is picked.
    FactSet wholeTables() const;
    // Whether a set shares a fact with the ranges of any operation.
    static bool sharesAFact(const FactSet &facts, const DrillRanges &ranges);

private Q_SLOTS:
    void cmdSave_Click();
    void optPlan_Toggled();
    void facts_Changed();

private:
    void showChoice(const HistoryStore::PracticeChoice &choice);
    // The plan's figures for the facts saved.
    void showOverview();
    void say(const QString &problem);
    void keepWhole();

    HistoryStore &store;
    int child;
    DrillRanges ranges;
    std::vector<PracticeTry> tries;
    std::int64_t today;
    HistoryStore::PracticeChoice saved;

    QRadioButton *optPlain = nullptr;
    QRadioButton *optPlan = nullptr;
    QGroupBox *fraFacts = nullptr;
    // [operation in button order][table - 1]
    std::array<std::array<QCheckBox *, tableCount>, 3> chkTables{};
    std::array<QCheckBox *, withins.size()> chkWithin{};
    FactGridView *grdAdd = nullptr;
    FactGridView *grdMulti = nullptr;
    QLabel *lblPicked = nullptr;
    QLabel *lblProblem = nullptr;
    QTreeWidget *tvwPlan = nullptr;
};
