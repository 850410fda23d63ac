// The teacher's window offscreen: it says plainly when the server is away, without
// hanging; on the private server it lists the class, sorts it by each figure and opens a
// child's progress as the home window shows it.
#include "ClassWindow.h"
#include "AccessKeys.h"
#include "ClassChildrenModel.h"
#include "ClassFixture.h"
#include "ClassHeatMapView.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "ProgressWindow.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int waitMs = 20000;

template <typename T> T *control(const QWidget &window, const char *name) {
    return window.findChild<T *>(QLatin1String(name));
}

// The logins down the list as it is sorted.
QStringList shownLogins(const QTableView &table) {
    QStringList logins;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        logins << table.model()->index(row, ClassChildrenModel::Login).data().toString();
    }
    return logins;
}

TEST(ClassWindowTest, AServerThatIsAwayIsSaidPlainlyAndNothingHangs) {
    // A port of this machine where nothing listens (below 1024, kept for services).
    ClassWindow window(QStringLiteral("host=127.0.0.1 port=9 dbname=abacuro user=teacher "
                                      "sslmode=require connect_timeout=5"));
    window.show();
    EXPECT_TRUE(window.busy());
    EXPECT_TRUE(control<QProgressBar>(window, "prgBusy")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.busy(); }, waitMs));
    auto *problem = control<QLabel>(window, "lblProblem");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains(QStringLiteral("The class server cannot be reached.")))
        << qPrintable(problem->text());
    EXPECT_FALSE(control<QProgressBar>(window, "prgBusy")->isVisible());
    const AccessKeys keys = AccessKeys::of(window);
    EXPECT_TRUE(keys.twice.isEmpty()) << qPrintable(keys.twice);
}

TEST(ClassWindowTest, TheLegendsStepsAreTheCellsColours) {
    // A class of 25: each step a quarter of it; of 2: one child is half the class.
    const struct {
        int children;
        QString counts;
    } cases[] = {{25, QStringLiteral("0, 1–6, 7–12, 13–18, 19–25")},
                 {2, QStringLiteral("0, 1, 2")},
                 {0, QStringLiteral("0")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.children);
        QWidget parent;
        const QWidget *legend = ClassHeatMapView::legend(c.children, &parent);
        EXPECT_TRUE(legend->accessibleName().endsWith(c.counts))
            << qPrintable(legend->accessibleName());
    }
    EXPECT_EQ(ClassHeatMapView::stepOf(6, 25), 1);
    EXPECT_EQ(ClassHeatMapView::stepOf(7, 25), 2);
    EXPECT_EQ(ClassHeatMapView::stepOf(25, 25), ClassHeatMapView::steps - 1);
    EXPECT_NE(ClassHeatMapView::stepColour(0), ClassHeatMapView::stepColour(1));
}

class ClassWindowOnServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = std::make_unique<ClassFixture>();
        if (!fixture->unavailable().isEmpty()) {
            GTEST_SKIP() << qPrintable(fixture->unavailable());
        }
        ASSERT_TRUE(fixture->addClass(QStringLiteral("4b")));
        ASSERT_TRUE(fixture->addMember(fixture->login(QStringLiteral("teacher")),
                                       QStringLiteral("4b"), "teacher"));
        const QDate today = QDate::currentDate();
        // ada: three right of four; bo: one right of one; cy: nothing this week.
        const std::pair<const char *, std::vector<std::pair<const char *, const char *>>>
            children[] = {{"ada", {{"3+4", "7"}, {"5+5", "10"}, {"6x7", "41"}, {"6x7", "42"}}},
                          {"bo", {{"2+2", "4"}}},
                          {"cy", {}}};
        for (const auto &[name, answers] : children) {
            const QString login = fixture->login(QLatin1String(name));
            ASSERT_TRUE(fixture->addMember(login, QStringLiteral("4b"), "child"));
            HistoryStore store(dir.filePath(login + QStringLiteral(".sqlite")));
            HistoryFixture rows(store);
            rows.session(QDateTime(today, QTime(8, 0)));
            for (const auto &[problem, typed] : answers) {
                rows.answer(problem, QLatin1String(typed), 1500);
            }
            ASSERT_TRUE(fixture->ship(login, store));
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<ClassFixture> fixture;
};

TEST_F(ClassWindowOnServerTest, TheListSortsByEachFigureAndOpensAChildsProgress) {
    ClassWindow window(fixture->as(fixture->login(QStringLiteral("teacher"))));
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.busy(); }, waitMs));
    EXPECT_FALSE(control<QLabel>(window, "lblProblem")->isVisible())
        << qPrintable(control<QLabel>(window, "lblProblem")->text());
    auto *table = control<QTableView>(window, "tblChildren");
    const QString ada = fixture->login(QStringLiteral("ada"));
    const QString bo = fixture->login(QStringLiteral("bo"));
    const QString cy = fixture->login(QStringLiteral("cy"));
    EXPECT_EQ(shownLogins(*table), (QStringList{ada, bo, cy}));
    // Right answers: none this week sorts below any share; 75 % below 100 %.
    table->sortByColumn(ClassChildrenModel::Accuracy, Qt::DescendingOrder);
    EXPECT_EQ(shownLogins(*table), (QStringList{bo, ada, cy}));
    EXPECT_EQ(table->model()->index(1, ClassChildrenModel::Accuracy).data().toString(),
              QStringLiteral("75 %"));
    table->sortByColumn(ClassChildrenModel::Problems, Qt::DescendingOrder);
    EXPECT_EQ(shownLogins(*table).front(), ada);

    // The fact tables read by a screen reader: 3 + 4 is ada's alone, 2 + 2 bo's.
    const QList<ClassHeatMapView *> maps = window.findChildren<ClassHeatMapView *>();
    ASSERT_EQ(maps.size(), 2);
    QAccessibleInterface *addition = QAccessible::queryAccessibleInterface(maps[0]);
    ASSERT_NE(addition, nullptr);
    ASSERT_NE(addition->tableInterface(), nullptr);
    EXPECT_EQ(addition->tableInterface()->cellAt(2, 3)->text(QAccessible::Name),
              QStringLiteral("3 plus 4: 1 of 3 children fluent"));
    EXPECT_EQ(addition->tableInterface()->cellAt(1, 1)->text(QAccessible::Name),
              QStringLiteral("2 plus 2: 1 of 3 children fluent"));
    // 6 x 7: ada's latest try is right, her first wrong: not fluent.
    EXPECT_EQ(maps[1]->map().at(6, 7), 0);

    QWidget *shown = nullptr;
    QObject::connect(&window, &ClassWindow::childShown, [&](QWidget *w) { shown = w; });
    table->setCurrentIndex(table->model()->index(0, 0));
    control<QPushButton>(window, "cmdOpenChild")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown != nullptr; }, waitMs));
    auto *progress = qobject_cast<ProgressWindow *>(shown);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->windowTitle().contains(ada));
    EXPECT_EQ(progress->summary().answers, 4);
    // A copy of the server's rows: the controls that would act on this computer's lock,
    // family and journal are not offered, and the window says whose copy it is.
    for (const char *own : {"cmdLock", "cmdChildren", "cmdPlan", "cmdErase", "chkEnabled"}) {
        SCOPED_TRACE(own);
        EXPECT_FALSE(control<QWidget>(*progress, own)->isVisibleTo(progress));
    }
    const QString words = control<QLabel>(*progress, "lblProblem")->text();
    EXPECT_TRUE(words.contains(ada)) << words.toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral(".sqlite"))) << words.toStdString();
    progress->close();
}

TEST_F(ClassWindowOnServerTest, ExportsTheClassAndSaysAWrongPasswordPlainly) {
    ClassWindow window(fixture->as(fixture->login(QStringLiteral("teacher"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.busy(); }, waitMs));
    const QString path = dir.filePath(QStringLiteral("class.csv"));
    window.exportTo(path);
    EXPECT_TRUE(window.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.busy(); }, waitMs));
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    // The header, ada's four answers and bo's one, and the end of the last line.
    EXPECT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines.front().endsWith(",child\r"));
    const QByteArray bo = fixture->login(QStringLiteral("bo")).toUtf8();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const QByteArray &line) { return line.contains(bo); }),
              1);
    EXPECT_TRUE(control<QLabel>(window, "lblBusy")->text().contains(path));

    ClassWindow refused(fixture->testServer().tcpText(fixture->login(QStringLiteral("teacher")),
                                                      QStringLiteral("not the password")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refused.busy(); }, waitMs));
    EXPECT_TRUE(control<QLabel>(refused, "lblProblem")
                    ->text()
                    .startsWith(QStringLiteral("The class server refused the password.")))
        << qPrintable(control<QLabel>(refused, "lblProblem")->text());
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
