// What a screen reader reads of the progress window, offscreen, on a journal of
// a few weeks: the charts and fact grids, which only draw, named and described
// in words; the lists named.

#include "FactGridView.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "PrivateUserFolders.h"
#include "ProgressWindow.h"

#include <QAccessible>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtCharts/QChartView>
#include <QtTest>

#include <memory>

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
