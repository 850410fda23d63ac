/*
 * Runs the progress window and its plan dialog through their real controls, then compares what the
 * journal holds with what is shown. A test builds a Family, which fills a journal and a family
 * file in a temporary folder and opens the window on them; the test picks a child, acts in the
 * window or through inPlanDialog, and reads the result from the store. Ranges take another way:
 * setRanges writes them to the child's settings, which outlive a Family, so cleanup puts them back
 * after each run, together with language and locale. Ana is child 1 and Ben child 2 throughout.
 */
#include "AccessKeys.h"
#include "ChildControl.h"
#include "FactGridView.h"
#include "FactSet.h"
#include "FamilyFile.h"
#include "FoldingGenerator.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "PracticePlanDialog.h"
#include "PracticePlanner.h"
#include "PrivateUserFolders.h"
#include "ProgressWindow.h"
#include "RangeSettings.h"
#include "SettingsStore.h"
#include "Translations.h"
#include "WhenModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

// Lets a DrillRanges travel in a QVariant, which is how addColumn and QFETCH carry the ranges of a
// data row.
Q_DECLARE_METATYPE(DrillRanges)

// The practice plan in the progress window, on real journal, family and range files in
// temporary folders: each child's choice of plain drill or plan and its facts, facts
// that the ranges leave out, the plan's state, and each child's threshold with the one
// the typing suggests.
class ProgressPlanTest : public QObject {
    Q_OBJECT

private:
    // Ana's (child 1) three weeks and Ben's (child 2) answers of today, given by `ben`.
    struct Family {
        // The members below have their initial values before this body runs, so the store is open
        // already. Extra answers from `ben` join the session begun here for child 2 and must be in
        // the journal before the window is made.
        explicit Family(const std::function<void(HistoryFixture &)> &ben = {}) {
            HistoryFixture::writeFewWeeks(*store, QDate::currentDate());
            HistoryFixture benFixture(*store);
            benFixture.session(QDateTime(QDate::currentDate(), QTime(8, 0)), 2);
            // This answer is there in each test, whatever `ben` adds, and counts in the expected
            // figures: 25 answers more make 26 quick right ones.
            benFixture.answer("2+2", QStringLiteral("4"), 1500);
            if (ben) {
                ben(benFixture);
            }
            FamilyFile family(dir.filePath(QStringLiteral("children.json")));
            // The order matters: the tests pick a child by name but ask the store by number, so
            // Ana has to come first as 1 and Ben second as 2.
            family.add(QStringLiteral("Ana"), 3);
            family.add(QStringLiteral("Ben"), 4);
            // Saved before the window is made, since the window is given only the path and not
            // this object.
            QVERIFY(family.save());
            window = std::make_unique<ProgressWindow>(
                *store, nullptr, dir.filePath(QStringLiteral("children.json")));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        template <typename T> T *child(const char *name) const {
            return childControl<T>(*window, QString::fromLatin1(name));
        }
        // Goes through the combo box, so that the window changes child as it would for a user. A
        // name that is not listed gives index -1, which leaves no child selected.
        void pick(const QString &name) const {
            auto *picker = child<QComboBox>("cboChild");
            picker->setCurrentIndex(picker->findText(name));
        }
        // Clicks Practice plan… and acts in the dialog, closed after unless the action did.
        void inPlanDialog(const std::function<void(QWidget *)> &act) const {
            bool acted = false;
            // Set up before the click, because the click returns only when the modal dialog has
            // closed; code after it would come too late to act in the dialog.
            whenModal([&](QWidget *dialog) {
                QCOMPARE(dialog->objectName(), QStringLiteral("frmPracticePlan"));
                act(dialog);
                acted = true;
                // A dialog that saved has closed itself. One that was only read, or that refused
                // to save, is still open and would keep the click below from returning.
                if (dialog->isVisible()) {
                    dialog->close();
                }
            });
            child<QPushButton>("cmdPlan")->click();
            // Without this a button that opens no dialog would let the test pass, as none of the
            // checks in `act` would have run.
            QVERIFY(acted);
        }

        // The order of these three members is needed: they are destroyed from the last to the
        // first, so the window goes before the store it refers to, and the store before the folder
        // that holds its file.
        QTemporaryDir dir;
        std::unique_ptr<HistoryStore> store =
            std::make_unique<HistoryStore>(dir.filePath(QStringLiteral("history.sqlite")));
        std::unique_ptr<ProgressWindow> window;
    };

    template <typename T> static T *in(QWidget *dialog, const QString &name) {
        return childControl<T>(*dialog, name);
    }
    // The name is built from the number of the operation and the table: the 12 times table is
    // chkTable13_12, with 13 for OpType::Multi. The data rows below write the same numbers in
    // their picks.
    static QCheckBox *table(QWidget *dialog, OpType op, int n) {
        return in<QCheckBox>(dialog,
                             QStringLiteral("chkTable%1_%2").arg(static_cast<int>(op)).arg(n));
    }
    // Clicks the middle of the cell with the mouse rather than setting a tick, so the grid's own
    // way from a point to a cell is tested too.
    static void tick(QWidget *dialog, const char *grid, int a, int b) {
        auto *view = in<FactGridView>(dialog, QString::fromLatin1(grid));
        QTest::mouseClick(view, Qt::LeftButton, {}, view->cellRect(a, b).center());
    }
    // Writes all six bounds, so nothing of an earlier test's ranges is left over. Call it before
    // the window is made, and flush so that another SettingsStore on the same child finds the
    // values.
    static void setRanges(int child, const DrillRanges &r) {
        SettingsStore settings = SettingsStore::forChild(child);
        const std::pair<const char *, std::int16_t> keys[] = {
            {"Add-Low", r.addLow},       {"Add-High", r.addHigh},   {"Minus-Low", r.minusLow},
            {"Minus-High", r.minusHigh}, {"Multi-Low", r.multiLow}, {"Multi-High", r.multiHigh}};
        for (const auto &[key, value] : keys) {
            settings.WriteSetting(settingsApplication, settingsSection, QString::fromLatin1(key),
                                  QString::number(value));
        }
        QVERIFY(settings.flush());
    }

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row. Only child 2 has its ranges
    // changed by a test, so only those are put back. The old translators are deleted before
    // English is installed; the other way round, the new one could be deleted with them.
    void cleanup() {
        setRanges(2, DrillRanges::defaults());
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
        Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")});
        QLocale::setDefault(QLocale::c());
    }

    void eachLanguageHasItsOwnAccessKeysAndDecimalSign_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("threshold"); // 4.5 s as the spin box shows it
        // The empty language means that nothing is installed: the row runs with what the program
        // starts with or what cleanup left.
        QTest::newRow("English") << QString() << QStringLiteral("4.5 s");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("4,5 s");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("4,5 s");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("4,5 s");
    }
    void eachLanguageHasItsOwnAccessKeysAndDecimalSign() {
        QFETCH(QString, language);
        QFETCH(QString, threshold);
        if (!language.isEmpty()) {
            QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        }
        // With 2+2 these make 26 quick right answers, enough for a suggestion, so the button that
        // takes it over is on the page and its access key is part of the check.
        Family f([](HistoryFixture &ben) {
            for (int i = 0; i < 25; ++i) {
                ben.answer("2+3", QStringLiteral("5"), 2400);
            }
        });
        f.pick(QStringLiteral("Ben"));
        f.child<QTabWidget>("tabs")->setCurrentIndex(2);
        QVERIFY(f.child<QPushButton>("cmdUseSuggestion")->isVisible());
        const QString inWindow = AccessKeys::of(*f.window).twice;
        QVERIFY2(inWindow.isEmpty(), qPrintable(QStringLiteral("twice: ") + inWindow));
        // Made directly and never shown, with no grids and no tries: only the captions matter for
        // the access keys.
        const PracticePlanDialog dialog(*f.store, 2, QStringLiteral("Ben"), DrillRanges::defaults(),
                                        {}, {}, QDate::currentDate().toJulianDay());
        const QString inDialog = AccessKeys::of(dialog).twice;
        QVERIFY2(inDialog.isEmpty(), qPrintable(QStringLiteral("twice: ") + inDialog));
        auto *spin = f.child<QDoubleSpinBox>("spnThreshold");
        // The value is the same number in each language; only the text made from it changes its
        // decimal sign, as in 4.5 s and 4,5 s.
        spin->setValue(4.5);
        QCOMPARE(spin->text(), threshold);
    }

    void theChoiceIsKeptForTheChildShownAndReadBack() {
        Family f;
        f.pick(QStringLiteral("Ben"));
        f.inPlanDialog([&](QWidget *dialog) {
            const QString twice = AccessKeys::of(*dialog).twice;
            QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("twice: ") + twice));
            // Nothing has been saved for Ben yet, so the dialog starts at plain drill with the
            // facts disabled. The plan has to be chosen before the clicks on tables and grids
            // below can have an effect.
            QVERIFY(in<QRadioButton>(dialog, QStringLiteral("optPlain"))->isChecked());
            QVERIFY(!in<QGroupBox>(dialog, QStringLiteral("fraFacts"))->isEnabled());
            QVERIFY(!in<QLabel>(dialog, QStringLiteral("lblProblem"))->isVisibleTo(dialog));
            in<QRadioButton>(dialog, QStringLiteral("optPlan"))->click();
            table(dialog, OpType::Multi, 7)->click();
            table(dialog, OpType::Multi, 8)->click();
            in<QCheckBox>(dialog, QStringLiteral("chkWithin10"))->click();
            tick(dialog, "grdAdd", 11, 2);
            tick(dialog, "grdAdd", 2, 3);   // within 10 already: no tick of its own
            tick(dialog, "grdMulti", 8, 5); // the 8 times table already
            in<QPushButton>(dialog, QStringLiteral("cmdSave"))->click();
            QVERIFY(!dialog->isVisible());
        });
        // Four entries for six picks: 2 + 3 = 5 is covered by adding within 10, and 8 x 5 by the 8
        // times table, while 11 + 2 = 13 is in neither and stays as a fact of its own.
        FactSet wanted;
        wanted.addTable(OpType::Multi, 7);
        wanted.addTable(OpType::Multi, 8);
        wanted.addWithin(OpType::Add, 10);
        wanted.addFact(FactKey::of(OpType::Add, 11, 2));
        const HistoryStore::PracticeChoice ben = f.store->practiceChoice(2);
        QVERIFY(ben.plan);
        // Compared as sets and not as text, so the order in which the facts are written does not
        // matter. Text that cannot be read gives an empty optional and fails as well.
        QCOMPARE(FactSet::fromText(ben.factSet.toStdString()), std::optional<FactSet>(wanted));
        QCOMPARE(f.store->practiceChoice(1), HistoryStore::PracticeChoice());

        // Read back as saved; Ana's is plain drill still.
        f.inPlanDialog([](QWidget *dialog) {
            QVERIFY(in<QRadioButton>(dialog, QStringLiteral("optPlan"))->isChecked());
            QVERIFY(table(dialog, OpType::Multi, 7)->isChecked());
            QVERIFY(table(dialog, OpType::Multi, 8)->isChecked());
            QVERIFY(!table(dialog, OpType::Multi, 6)->isChecked());
            // The 7 was picked for multiplication only; the same number under addition must stay
            // clear.
            QVERIFY(!table(dialog, OpType::Add, 7)->isChecked());
            QVERIFY(in<QCheckBox>(dialog, QStringLiteral("chkWithin10"))->isChecked());
            QVERIFY(!in<QCheckBox>(dialog, QStringLiteral("chkWithin20"))->isChecked());
            QCOMPARE(in<FactGridView>(dialog, QStringLiteral("grdAdd"))->ticked(),
                     (std::set<FactGridView::Cell>{{11, 2}}));
            QVERIFY(in<FactGridView>(dialog, QStringLiteral("grdMulti"))->ticked().empty());
        });
        f.pick(QStringLiteral("Ana"));
        f.inPlanDialog([](QWidget *dialog) {
            QVERIFY(in<QLabel>(dialog, QStringLiteral("lblHow"))
                        ->text()
                        .contains(QStringLiteral("Ana")));
            QVERIFY(in<QRadioButton>(dialog, QStringLiteral("optPlain"))->isChecked());
            QVERIFY(!table(dialog, OpType::Multi, 7)->isChecked());
        });

        // Back to plain drill for Ben: the facts stay for another time.
        f.pick(QStringLiteral("Ben"));
        f.inPlanDialog([](QWidget *dialog) {
            in<QRadioButton>(dialog, QStringLiteral("optPlain"))->click();
            in<QPushButton>(dialog, QStringLiteral("cmdSave"))->click();
        });
        // Here the text itself is compared: saving plain drill turns the plan off and must leave
        // the saved facts exactly as they were.
        QCOMPARE(f.store->practiceChoice(2), (HistoryStore::PracticeChoice{false, ben.factSet}));
    }

    void factsSavedThatCannotBeReadAreSaidSo() {
        Family f;
        // The store takes any text, hence the Ok; it is the dialog that finds it unreadable. Ana
        // is shown when the window opens, so she needs no pick.
        QCOMPARE(f.store->setPracticeChoice(1, {.plan = true, .factSet = QStringLiteral("x?!")}),
                 HistoryStore::Status::Ok);
        f.inPlanDialog([](QWidget *dialog) {
            QVERIFY(in<QRadioButton>(dialog, QStringLiteral("optPlan"))->isChecked());
            const auto *problem = in<QLabel>(dialog, QStringLiteral("lblProblem"));
            QVERIFY(problem->isVisibleTo(dialog));
            QCOMPARE(problem->text(), QStringLiteral("The facts saved for the plan could not be "
                                                     "read; pick them again."));
        });
    }

    void factsTheRangesLeaveOutAreRefused_data() {
        QTest::addColumn<DrillRanges>("ranges");
        QTest::addColumn<QString>("picks"); // "table <op> <n>", "within <n>", "tick <grid> a b"
        QTest::addColumn<bool>("saved");
        // Designated initialisers must follow the order in which the members are declared, so each
        // high bound stands before its low one.
        const DrillRanges narrow{.addHigh = 25,
                                 .addLow = 11,
                                 .minusHigh = 30,
                                 .minusLow = 2,
                                 .multiHigh = 5,
                                 .multiLow = 3};
        // Both factors must lie in the range: 12 x 3 is left out because of the 12, whereas the 4
        // times table below keeps 4 x 3 to 4 x 5. One fact within the ranges is enough for a plan
        // to be saved.
        QTest::newRow("the 12 times table, multiplying 3 to 5") << narrow << "table 13 12" << false;
        QTest::newRow("adding within 10, adding from 11") << narrow << "within 10" << false;
        QTest::newRow("12 x 12 ticked, multiplying 3 to 5")
            << narrow << "tick grdMulti 12 12" << false;
        QTest::newRow("the 4 times table, multiplying 3 to 5") << narrow << "table 13 4" << true;
        QTest::newRow("adding 7 taken away, subtracting 2 to 30") << narrow << "table 12 7" << true;
        // An empty choice is not a choice without facts: it stands for all of them, so it is
        // saved.
        QTest::newRow("nothing picked: every fact") << narrow << "" << true;
    }
    void factsTheRangesLeaveOutAreRefused() {
        QFETCH(DrillRanges, ranges);
        QFETCH(QString, picks);
        QFETCH(bool, saved);
        // Comes before the Family, so that the ranges are in place when the window and its dialog
        // are made.
        setRanges(2, ranges);
        Family f;
        f.pick(QStringLiteral("Ben"));
        f.inPlanDialog([&](QWidget *dialog) {
            in<QRadioButton>(dialog, QStringLiteral("optPlan"))->click();
            // Empty picks give an empty list. value(0) is then an empty string that matches no
            // branch, where words[0] would be out of range.
            const QStringList words = picks.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("table")) {
                table(dialog, static_cast<OpType>(words[1].toInt()), words[2].toInt())->click();
            } else if (words.value(0) == QLatin1String("within")) {
                in<QCheckBox>(dialog, QStringLiteral("chkWithin") + words[1])->click();
            } else if (words.value(0) == QLatin1String("tick")) {
                tick(dialog, qPrintable(words[1]), words[2].toInt(), words[3].toInt());
            }
            in<QPushButton>(dialog, QStringLiteral("cmdSave"))->click();
            // A saved plan closes the dialog; a refused one leaves it open with the reason shown,
            // so the facts can be changed.
            QCOMPARE(!dialog->isVisible(), saved);
            const auto *problem = in<QLabel>(dialog, QStringLiteral("lblProblem"));
            QCOMPARE(problem->isVisibleTo(dialog), !saved);
            if (!saved) {
                QVERIFY2(problem->text().startsWith(
                             QStringLiteral("None of the facts picked lies within the ranges "
                                            "(addition 11 to 25, subtraction 2 to 30, "
                                            "multiplication 3 to 5), so the plan was not saved.")),
                         qPrintable(problem->text()));
            }
        });
        QCOMPARE(f.store->practiceChoice(2).plan, saved);
        if (!saved) {
            // A refusal must write nothing at all, neither the plan nor the facts picked.
            QCOMPARE(f.store->practiceChoice(2), HistoryStore::PracticeChoice());
        }
    }

    void theStateShownIsThePlannersOverTheChildsTries() {
        // Of the 7 times table, 7 x 8 is right and quick twice, in 2 s and 1.8 s; 7 x 4 is missed
        // once before it is right; 7 x 9 is right only once; 7 x 6 is solved for him. 3 + 4 is no
        // fact of the plan and must not be counted.
        Family f([](HistoryFixture &ben) {
            ben.answer("7x8", QStringLiteral("56"), 2000);
            ben.go("7x4");
            ben.answer("7x4", QStringLiteral("27"), 5000);
            ben.answer("7x4", QStringLiteral("28"), 2000);
            ben.go("7x9");
            ben.answer("7x9", QStringLiteral("63"), 2400);
            ben.go("7x8");
            ben.answer("7x8", QStringLiteral("56"), 1800);
            ben.solve("7x6");
            ben.answer("3+4", QStringLiteral("7"), 1000);
        });
        FactSet seven;
        seven.addTable(OpType::Multi, 7);
        QCOMPARE(f.store->setPracticeChoice(
                     2, {.plan = true, .factSet = QString::fromStdString(seven.toText())}),
                 HistoryStore::Status::Ok);
        f.pick(QStringLiteral("Ben"));
        FoldingGenerator random;
        // A planner of the test's own, with the same facts and tries as the dialog. Its 3000 ms
        // has to equal the threshold of a child who has set none, or the two would judge quick
        // answers differently.
        PracticePlanner planner(random, {.facts = seven, .thresholdMs = 3000});
        planner.load(f.store->practiceTries(2));
        const std::int64_t today = QDate::currentDate().toJulianDay();
        f.inPlanDialog([&](QWidget *dialog) {
            const auto *state = in<QTreeWidget>(dialog, QStringLiteral("tvwPlan"));
            QCOMPARE(state->topLevelItemCount(), 6);
            QCOMPARE(state->columnCount(), 4);
            // Column 0 holds no figures; columns 1 to 3 follow the order of `operations`, hence
            // the index one lower.
            for (int column = 1; column <= 3; ++column) {
                const OpType op = operations[static_cast<std::size_t>(column - 1)];
                const auto [low, high] = DrillRanges::defaults().bounds(op);
                const PracticePlanner::Overview o = planner.overview(op, low, high, today);
                QStringList shown;
                for (int row = 0; row < 6; ++row) {
                    shown << state->topLevelItem(row)->text(column);
                }
                // The order of this list is the order of the rows in the dialog; a row moved there
                // has to be moved here too.
                const QStringList wanted = {QString::number(o.fluent),
                                            QString::number(o.learning),
                                            QString::number(o.fresh),
                                            QString::number(o.dueToday),
                                            QString::number(o.becameFluentThisWeek),
                                            QString::number(o.slippedThisWeek)};
                QCOMPARE(shown, wanted);
            }
            // Only the 7 times table within 3 to 12: 7 x 3 to 7 x 12, ten facts; of them
            // 7 x 8 right and quick twice, 7 x 4 missed, 7 x 6 solved.
            const auto multi = [state](int row) { return state->topLevelItem(row)->text(3); };
            // The first three rows divide the facts between them: 1 fluent (7 x 8), 3 being
            // learned (7 x 4, 7 x 9 and 7 x 6) and 6 not yet tried make 10.
            QCOMPARE(multi(0).toInt() + multi(1).toInt() + multi(2).toInt(), 10);
            QCOMPARE(multi(0), QStringLiteral("1"));
            QCOMPARE(multi(2), QStringLiteral("6"));
            QCOMPARE(state->topLevelItem(2)->text(1), QStringLiteral("0")); // no addition
        });
    }

    void theThresholdIsEachChildsOwn() {
        Family f;
        f.child<QTabWidget>("tabs")->setCurrentIndex(2);
        auto *threshold = f.child<QDoubleSpinBox>("spnThreshold");
        f.pick(QStringLiteral("Ben"));
        // Stored at once for the child shown, in milliseconds: 4.5 s becomes 4500. There is no
        // button to press.
        threshold->setValue(4.5);
        QCOMPARE(f.store->fluencyThresholdMs(2), 4500);
        QCOMPARE(f.store->fluencyThresholdMs(1), HistoryStore::defaultFluencyThresholdMs);
        f.pick(QStringLiteral("Ana"));
        // Changing the child sets the spin box from the store, and that must not count as an
        // entry: Ana still has the default of 3 s, not Ben's 4.5 s.
        QCOMPARE(threshold->value(), 3.0);
        threshold->setValue(2.2);
        QCOMPARE(f.store->fluencyThresholdMs(1), 2200);
        f.pick(QStringLiteral("Ben"));
        QCOMPARE(threshold->value(), 4.5);
        // Asked once more after the way back, since a value stored during the change could have
        // put Ana's 2200 in Ben's place.
        QCOMPARE(f.store->fluencyThresholdMs(2), 4500);
    }

    void theChildsTypingSuggestsAThreshold_data() {
        QTest::addColumn<int>("answers");  // right answers of 2 + 3, each typed...
        QTest::addColumn<int>("answerMs"); // ...with the first digit at half that time
        QTest::addColumn<int>("suggestedMs");
        // A suggestedMs of 0 stands for no suggestion; the label then says how many quick right
        // answers there are so far.
        QTest::addColumn<QString>("words");
        // 2 + 2 is right in 1.5 s too: the first digit at 0.75 s, 0.75 s of typing.
        QTest::newRow("25 right, 1.2 s to the first digit and 1.2 s of typing")
            << 25 << 2400 << 4200
            << QStringLiteral("Suggested from the typing: 4.2") + QChar::Nbsp +
                   QStringLiteral("s. Over 26 quick right");
        // 18 and the 2 + 2 make 19. In the next row the 30 slow ones do not count, as 7 s puts the
        // first digit at 3.5 s, which leaves only the 2 + 2.
        QTest::newRow("18 right and quick, and 2 + 2: too few") << 18 << 2400 << 0 << "so far: 19.";
        QTest::newRow("30 right, but 3.5 s to the first digit: none quick")
            << 30 << 7000 << 0 << "so far: 1.";
    }
    void theChildsTypingSuggestsAThreshold() {
        QFETCH(int, answers);
        QFETCH(int, answerMs);
        QFETCH(int, suggestedMs);
        QFETCH(QString, words);
        Family f([&](HistoryFixture &ben) {
            for (int i = 0; i < answers; ++i) {
                ben.answer("2+3", QStringLiteral("5"), answerMs);
            }
        });
        f.pick(QStringLiteral("Ben"));
        // The page has to be in front before isVisible is asked below, because a widget on a
        // hidden tab is never visible.
        f.child<QTabWidget>("tabs")->setCurrentIndex(2);
        const auto *label = f.child<QLabel>("lblSuggestion");
        auto *use = f.child<QPushButton>("cmdUseSuggestion");
        QVERIFY2(label->text().contains(words), qPrintable(label->text()));
        QCOMPARE(use->isVisible(), suggestedMs != 0);
        if (suggestedMs != 0) {
            // 4200 ms gives "&Use 4.2 s"; the & marks the access key and is part of the text.
            QCOMPARE(use->text(), QStringLiteral("&Use %1 s").arg(suggestedMs / 1000.0, 0, 'f', 1));
            use->click();
            // One click must reach both the store and the spin box, and leave Ana's threshold
            // alone.
            QCOMPARE(f.store->fluencyThresholdMs(2), suggestedMs);
            QCOMPARE(f.child<QDoubleSpinBox>("spnThreshold")->value(), suggestedMs / 1000.0);
            QCOMPARE(f.store->fluencyThresholdMs(1), HistoryStore::defaultFluencyThresholdMs);
        }
    }
};

// The private folders are made before the application and destroyed after it, so the settings that
// the tests write for a child stay in them for the whole run.
int main(int argc, char *argv[]) {
    // The ranges of each child are read from the configuration folder.
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    ProgressPlanTest test;
    // The result is the number of failed tests, so the program ends with 0 only when all have
    // passed.
    return QTest::qExec(&test, argc, argv);
}
#include "ProgressPlanTest.moc"
