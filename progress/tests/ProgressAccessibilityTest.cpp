// What a screen reader reads of the progress window, offscreen, on a journal of
// a few weeks: the charts and fact grids, which only draw, named and described
// in words; the lists named.

#include "FactGridView.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "PrivateUserFolders.h"
#include "ProgressWindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtCharts/QChartView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ProgressAccessibilityTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<HistoryStore> store;
    std::unique_ptr<ProgressWindow> window;

    QString nameOf(QWidget *widget) const {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    QString descriptionOf(QWidget *widget) const {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }
    QWidget *chart(const QString &name) const {
        for (QChartView *view : window->findChildren<QChartView *>()) {
            if (nameOf(view) == name) {
                return view;
            }
        }
        return nullptr;
    }

    // A control as a screen reader reads it: the captions that label it, then its name.
    QString readAs(QWidget *widget) const {
        QStringList words;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        for (const auto &[label, relation] : face->relations(QAccessible::Label)) {
            words << label->text(QAccessible::Name);
        }
        words << face->text(QAccessible::Name);
        return words.join(QLatin1Char(' '));
    }

    // What a screen reader reads as Tab goes through the page of tab index,
    // from the tab bar until the focus leaves the page.
    QStringList namesOnTabPath(int index) {
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
        tabs->setCurrentIndex(index);
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
        QStringList names;
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            if (focus == nullptr || !tabs->currentWidget()->isAncestorOf(focus)) {
                break;
            }
            names << readAs(focus);
        }
        return names;
    }

private Q_SLOTS:
    void initTestCase() {
        store = std::make_unique<HistoryStore>(dir.filePath(QStringLiteral("history.sqlite")));
        HistoryFixture::writeFewWeeks(*store, QDate::currentDate());
        window = std::make_unique<ProgressWindow>(*store);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void chartsAreNamedAndSayTheirDaysAndFigures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("figure"); // 0 problems done, 1 right answers, 2 median time
        QTest::newRow("problems") << QStringLiteral("Problems done chart") << 0;
        QTest::newRow("right") << QStringLiteral("Right answers (%) chart") << 1;
        QTest::newRow("time") << QStringLiteral("Median answer time (s) chart") << 2;
    }

    void chartsAreNamedAndSayTheirDaysAndFigures() {
        QFETCH(QString, name);
        QFETCH(int, figure);
        QWidget *view = chart(name);
        QVERIFY2(view != nullptr, qPrintable(name));
        // One "day: figure" for each day with a figure, in the order of the days.
        QStringList expected;
        for (const ProgressSummary::DayFigures &day : window->summary().days) {
            std::optional<double> value;
            if (figure == 0) {
                value = day.problemsDone;
            } else if (figure == 1) {
                value = day.accuracy();
            } else if (day.medianCorrectMs) {
                value = static_cast<double>(*day.medianCorrectMs) / 1000.0;
            }
            if (value) {
                expected << QStringLiteral("%1: %2").arg(day.day.toString(QStringLiteral("d MMMM")),
                                                         QString::number(*value, 'g', 4));
            }
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(descriptionOf(view), expected.join(QStringLiteral("; ")));
    }

    // Each chart is on the Tab path, and a table of its days and figures: the arrows
    // walk from day to day, each read with its figure.
    void chartsAreTablesOfTheirDays() {
        const QStringList names = namesOnTabPath(0);
        for (const char *title : {"Problems done", "Right answers (%)", "Median answer time (s)"}) {
            const QString name = QLatin1String(title) + QStringLiteral(" chart");
            QVERIFY2(names.contains(name), qPrintable(names.join(QStringLiteral(" | "))));
            QWidget *view = chart(name);
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
            QCOMPARE(face->role(), QAccessible::Table);
            QAccessibleTableInterface *table = face->tableInterface();
            QVERIFY(table != nullptr);
            QCOMPARE(table->columnCount(), 1);
            // A row for each "day: figure" of the description, in the same words, under
            // the chart's title.
            const QStringList days = descriptionOf(view).split(QStringLiteral("; "));
            QCOMPARE(table->rowCount(), days.size());
            const auto headers = table->cellAt(0, 0)->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.front()->text(QAccessible::Name), QLatin1String(title));
            const auto row = [](QAccessibleInterface *cell) {
                return cell->text(QAccessible::Name);
            };
            QCOMPARE(row(table->cellAt(0, 0)), days.front());

            view->setFocus(Qt::TabFocusReason);
            QVERIFY(table->cellAt(0, 0)->state().focused);
            QTest::keyClick(view, Qt::Key_Left); // stays on the first day
            QTest::keyClick(view, Qt::Key_Right);
            QCOMPARE(row(table->selectedCells().front()), days.value(1));
            QVERIFY(table->cellAt(1, 0)->state().focused);
            QTest::keyClick(view, Qt::Key_End);
            QCOMPARE(row(table->selectedCells().front()), days.back());
            QTest::keyClick(view, Qt::Key_Right); // stays on the last day
            QCOMPARE(row(table->selectedCells().front()), days.back());
            // The cell stands where the day's point is drawn, inside the chart.
            const QRect area = table->selectedCells().front()->rect();
            QVERIFY(QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).contains(area));
        }
    }

    void factGridsAreNamedAndCountTheirFacts() {
        QStringList names;
        for (FactGridView *view : window->findChildren<FactGridView *>()) {
            names << nameOf(view);
            // The 78 facts of 1..12 (a + b and b + a are one), each counted once.
            const QRegularExpression count(QStringLiteral(": (\\d+)"));
            int facts = 0;
            for (const QRegularExpressionMatch &match : count.globalMatch(descriptionOf(view))) {
                facts += match.captured(1).toInt();
            }
            QCOMPARE(facts, 78);
            if (view->grid().op == OpType::Multi) {
                // 8 x 7 is answered wrong often in the journal.
                QVERIFY2(
                    !descriptionOf(view).contains(QStringLiteral("Wrong or solved with help: 0")),
                    qPrintable(descriptionOf(view)));
            }
        }
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("Addition facts"),
                                     QStringLiteral("Multiplication facts")}));
    }

    void listsAreNamed() {
        QCOMPARE(nameOf(window->findChild<QListWidget *>(QStringLiteral("lstPractise"))),
                 QStringLiteral("Problems to practise"));
        QCOMPARE(nameOf(window->findChild<QTreeWidget *>(QStringLiteral("tvwSessions"))),
                 QStringLiteral("Sessions"));
    }

    void theWindowIsAWindowNamedByItsTitle() {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), window->windowTitle());
    }

    // Keys alone: Enter on a focused button presses it, as Space does.
    void enterPressesTheFocusedButton() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *refresh = window->findChild<QPushButton *>(QStringLiteral("cmdRefresh"));
        QVERIFY(refresh != nullptr);
        QSignalSpy pressed(refresh, &QPushButton::clicked);
        refresh->setFocus(Qt::TabFocusReason);
        QTest::keyClick(refresh, Qt::Key_Return);
        QTest::keyClick(refresh, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(refresh, Qt::Key_Space);
        QCOMPARE(pressed.count(), 3);
    }

    // Each figure of the summary is on the Tab path, named by its caption.
    void theSummarysFiguresAreReachedByTabWithTheirCaptions() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const ProgressSummary &figures = window->summary();
        const QStringList names = namesOnTabPath(0);
        const QStringList expected = {
            QStringLiteral("Days practised: %1").arg(figures.daysPractised),
            QStringLiteral("Problems done (answered right, solved or skipped): %1")
                .arg(figures.problemsDone),
            QStringLiteral("Drill time: ") + durationText(figures.drillSeconds)};
        for (const QString &name : expected) {
            QVERIFY2(names.contains(name), qPrintable(names.join(QStringLiteral(" | "))));
        }
        // The lines of each operation, read as they are written.
        auto *operations = window->findChild<QLabel *>(QStringLiteral("lblOperations"));
        QVERIFY(names.contains(operations->text()));
        QVERIFY(operations->text().contains(QStringLiteral("Multiplication: ")));
    }

    // The period chosen is the combo box's name (Qt tells a screen reader of each new
    // one, as the name changes), labelled by its caption.
    void aNewPeriodIsTheCombosNameBesideItsCaption() {
        auto *combo = window->findChild<QComboBox *>(QStringLiteral("cboPeriod"));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(combo);
        const auto labels = face->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), QStringLiteral("Period:"));
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(window->period(), ProgressPeriod::Everything);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Everything"));
        // And the selected item of its list, where a screen reader looks for the value.
        QAccessibleInterface *list = face->child(0);
        QVERIFY(list != nullptr && list->tableInterface() != nullptr);
        const QList<QAccessibleInterface *> selected = list->tableInterface()->selectedCells();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front()->text(QAccessible::Name), QStringLiteral("Everything"));
        window->setPeriod(defaultPeriod);
    }

    // Each fact grid is a table of 12 by 12 facts, each cell read with its fact and how
    // well it is known, under the numbers 1 to 12 as row and column headers; the arrow
    // keys move its current cell.
    void factGridsAreTablesOfNamedFacts() {
        FactGridView *times = nullptr;
        for (FactGridView *view : window->findChildren<FactGridView *>()) {
            if (view->grid().op == OpType::Multi) {
                times = view;
            }
        }
        QVERIFY(times != nullptr);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(times);
        QCOMPARE(face->role(), QAccessible::Table);
        QAccessibleTableInterface *table = face->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 12);
        QCOMPARE(table->columnCount(), 12);
        // 8 x 7 is answered wrong often in the journal; 12 x 11 never met.
        QAccessibleInterface *cell = table->cellAt(7, 6);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name),
                 QStringLiteral("8 times 7: Wrong or solved with help"));
        QCOMPARE(table->cellAt(11, 10)->text(QAccessible::Name),
                 QStringLiteral("12 times 11: Not yet met"));
        QAccessibleTableCellInterface *place = cell->tableCellInterface();
        QCOMPARE(place->rowIndex(), 7);
        QCOMPARE(place->columnIndex(), 6);
        QCOMPARE(place->rowHeaderCells().size(), 1);
        QCOMPARE(place->rowHeaderCells().front()->text(QAccessible::Name), QStringLiteral("8"));
        QCOMPARE(place->rowHeaderCells().front()->role(), QAccessible::RowHeader);
        QCOMPARE(place->columnHeaderCells().front()->text(QAccessible::Name), QStringLiteral("7"));
        QCOMPARE(place->columnHeaderCells().front()->role(), QAccessible::ColumnHeader);
        // The cell is a child of the table, found again as the same one, and where it
        // is drawn.
        QCOMPARE(cell->parent(), face);
        QCOMPARE(face->child(face->indexOfChild(cell)), cell);
        QCOMPARE(face->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        QCOMPARE(cell->rect().size(), times->cellRect(8, 7).size());

        // Tab reaches the grids on the Facts page; the arrows walk to 8 x 7.
        const QStringList names = namesOnTabPath(2);
        QVERIFY2(names.contains(QStringLiteral("Addition facts")) &&
                     names.contains(QStringLiteral("Multiplication facts")),
                 qPrintable(names.join(QStringLiteral(" | "))));
        times->setFocus(Qt::TabFocusReason);
        QVERIFY(table->cellAt(0, 0)->state().focused);
        QTest::keyClick(times, Qt::Key_Up); // stays in the grid
        for (const auto &[key, count] : {std::pair{Qt::Key_Down, 7}, std::pair{Qt::Key_Right, 6}}) {
            for (int i = 0; i < count; ++i) {
                QTest::keyClick(times, key);
            }
        }
        QVERIFY(cell->state().focused);
        QVERIFY(!table->cellAt(0, 0)->state().focused);
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface *>{cell});
        QTest::keyClick(times, Qt::Key_End);
        QCOMPARE(table->selectedCells().front()->text(QAccessible::Name).left(11),
                 QStringLiteral("8 times 12:"));
    }

    // The sessions list reads its column headers, and Tab from the tab bar lands on
    // its current session, the newest, selected.
    void theSessionsListHasHeadersAndACurrentSession() {
        auto *sessions = window->findChild<QTreeWidget *>(QStringLiteral("tvwSessions"));
        QCOMPARE(namesOnTabPath(3).value(0), QStringLiteral("Sessions"));
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sessions);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(sessions);
        QAccessibleTableInterface *table = face->tableInterface();
        QVERIFY(table != nullptr);
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column) {
            const auto cells = table->cellAt(0, column)->tableCellInterface()->columnHeaderCells();
            QCOMPARE(cells.size(), 1);
            // Qt makes the header cell anew for the caller, who keeps it: in the cache.
            QAccessible::registerAccessibleInterface(cells.front());
            headers << cells.front()->text(QAccessible::Name);
        }
        QCOMPARE(headers, QStringList({QStringLiteral("Started"), QStringLiteral("Problems done"),
                                       QStringLiteral("Answers"), QStringLiteral("Right"),
                                       QStringLiteral("Wrong"), QStringLiteral("Solved")}));
        QAccessibleInterface *first = table->cellAt(0, 0);
        QVERIFY(first->state().selected);
        QVERIFY(first->state().focused);
        QCOMPARE(first->text(QAccessible::Name), sessions->topLevelItem(0)->text(0));
    }

    // Every control that Tab reaches, on every page, is named, and so is each plain
    // container around it that a screen reader reads out on the way (a filler or a
    // layered pane to AT-SPI).
    void nothingUnnamedOnTheFocusPath() {
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
        QStringList unnamed;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            QWidget *focus = tabs->tabBar();
            for (int step = 0; step < 60 && focus != nullptr; ++step) {
                for (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(focus);
                     face != nullptr && face->role() != QAccessible::Window;
                     face = face->parent()) {
                    const QAccessible::Role role = face->role();
                    const bool container = role == QAccessible::Client ||
                                           role == QAccessible::LayeredPane ||
                                           role == QAccessible::Pane;
                    if ((container || face->object() == focus) &&
                        face->text(QAccessible::Name).isEmpty()) {
                        QString what;
                        QDebug(&what) << face->object() << role;
                        if (!unnamed.contains(what)) {
                            unnamed << what;
                        }
                    }
                }
                QTest::keyClick(focus, Qt::Key_Tab);
                focus = QApplication::focusWidget();
                if (focus == tabs->tabBar()) {
                    break;
                }
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
    }

    void aRefreshNamesTheNewChartsAgain() {
        window->refresh();
        QVERIFY(chart(QStringLiteral("Problems done chart")) != nullptr);
        QVERIFY(!descriptionOf(chart(QStringLiteral("Problems done chart"))).isEmpty());
    }
};

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    ProgressAccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ProgressAccessibilityTest.moc"
