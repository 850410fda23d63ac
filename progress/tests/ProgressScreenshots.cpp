// Pictures of the progress window for a look by eye: empty, each page with about three
// weeks of practice, with a journal that cannot be used, beside one that a game set
// aside, and with two children, with the Children dialog.
// Usage: progress_screenshots OUTPUT_FOLDER
#include "ChildrenDialog.h"
#include "DayChartView.h"
#include "FactGridView.h"
#include "FamilyFile.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "PracticePlanDialog.h"
#include "ProgressWindow.h"
#include "SavedPicture.h"
#include "TestLanguage.h"

#include <cstdio>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

bool save(QWidget &window, const QDir &folder, const QString &state) {
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    const QString name = QStringLiteral("%1@%2x.png").arg(state).arg(picture.devicePixelRatio());
    const bool saved = SavedPicture::saveGrab(picture, folder.filePath(name), window);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(folder.filePath(name)));
    return saved;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(historyApplicationName);
    // English unless ABACURO_TEST_LANGUAGE names a language to show.
    if (!TestLanguage::install(app)) {
        return 2;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: progress_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    QTemporaryDir dir;
    // The account's own children are none of these pictures' business.
    const QString noFamily = dir.filePath(QStringLiteral("no-children.json"));
    bool written = true;
    {
        HistoryStore store(dir.filePath(QStringLiteral("empty.sqlite")));
        ProgressWindow window(store, nullptr, noFamily);
        window.show();
        written = save(window, folder, QStringLiteral("progress-empty")) && written;
    }
    {
        HistoryStore store(dir.filePath(QStringLiteral("weeks.sqlite")));
        HistoryFixture::writeFewWeeks(store, QDate::currentDate());
        // And what the newer figures say: an Enter with nothing typed, a problem solved
        // without a try, problems beyond the tables.
        HistoryFixture today(store);
        today.session(QDateTime(QDate::currentDate(), QTime(19, 0)));
        today.answer("13+4", QString(), 1200);
        today.answer("13+4", QStringLiteral("17"), 2400);
        today.solve("5+21");
        today.answer("18x15", QStringLiteral("270"), 9000);
        ProgressWindow window(store, nullptr, noFamily);
        window.show();
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabs"));
        const char *const pages[] = {"summary", "practise", "facts", "sessions"};
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            written = save(window, folder, QStringLiteral("progress-") + QLatin1String(pages[i])) &&
                      written;
        }
        // The marks of the focus, where keys alone are used: a figure of the summary,
        // a chart's second day, and the multiplication grid's current cell moved to 8 x 7.
        window.activateWindow();
        tabs->setCurrentIndex(0);
        window.findChild<QLabel *>(QStringLiteral("lblDays"))->setFocus(Qt::TabFocusReason);
        written = save(window, folder, QStringLiteral("progress-summary-focus")) && written;
        if (auto *chart = window.findChild<DayChartView *>()) {
            chart->setFocus(Qt::TabFocusReason);
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(chart, &right);
            written = save(window, folder, QStringLiteral("progress-chart-focus")) && written;
        }
        tabs->setCurrentIndex(2);
        for (FactGridView *grid : window.findChildren<FactGridView *>()) {
            if (grid->grid().op == OpType::Multi) {
                grid->setFocus(Qt::TabFocusReason);
                for (const auto &[key, count] :
                     {std::pair{Qt::Key_Down, 7}, std::pair{Qt::Key_Right, 6}}) {
                    for (int i = 0; i < count; ++i) {
                        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                        QApplication::sendEvent(grid, &press);
                    }
                }
            }
        }
        written = save(window, folder, QStringLiteral("progress-facts-focus")) && written;
    }
    {
        const QString path = dir.filePath(QStringLiteral("folder.sqlite"));
        QDir().mkpath(path);
        HistoryStore store(path);
        ProgressWindow window(store, nullptr, noFamily);
        window.show();
        written = save(window, folder, QStringLiteral("progress-cannot-keep")) && written;
    }
    {
        const QString path = dir.filePath(QStringLiteral("aside/history.sqlite"));
        QDir().mkpath(QFileInfo(path).path());
        {
            QFile damaged(path);
            damaged.open(QIODevice::WriteOnly);
            damaged.write("Milk, bread and two apples.\n");
        }
        {
            HistoryStore game(path); // sets the file aside and begins anew
            HistoryFixture::writeFewWeeks(game, QDate::currentDate());
        }
        HistoryStore store(path);
        ProgressWindow window(store, nullptr, noFamily);
        window.show();
        written = save(window, folder, QStringLiteral("progress-set-aside")) && written;
    }
    {
        HistoryStore store(dir.filePath(QStringLiteral("children.sqlite")));
        HistoryFixture::writeFewWeeks(store, QDate::currentDate());
        HistoryFixture ben(store);
        ben.session(QDateTime(QDate::currentDate(), QTime(8, 0)), 2);
        ben.answer("2+2", QStringLiteral("4"), 1500);
        ben.answer("7x8", QStringLiteral("54"), 5200);
        ben.answer("7x8", QStringLiteral("56"), 3100);
        const QString familyPath = dir.filePath(QStringLiteral("children.json"));
        FamilyFile family(familyPath);
        family.add(QStringLiteral("Ana"), 3);
        family.add(QStringLiteral("Maximiliana Constanza"), 8);
        family.add(QStringLiteral("Leo"), 5);
        family.remove(3, true); // kept aside: shown nowhere
        family.save();
        ProgressWindow window(store, nullptr, familyPath);
        window.show();
        written = save(window, folder, QStringLiteral("progress-children-summary")) && written;
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabs"));
        tabs->setCurrentIndex(tabs->count() - 1);
        written = save(window, folder, QStringLiteral("progress-children-side")) && written;
        family.load();
        {
            ChildrenDialog dialog(family, store, &window);
            dialog.show();
            written = save(dialog, folder, QStringLiteral("progress-children-dialog")) && written;
        }
        // Ben's facts page: too few answers for a threshold from the typing.
        window.findChild<QComboBox *>(QStringLiteral("cboChild"))->setCurrentIndex(1);
        tabs->setCurrentIndex(2);
        written = save(window, folder, QStringLiteral("progress-facts-no-suggestion")) && written;
        window.findChild<QComboBox *>(QStringLiteral("cboChild"))->setCurrentIndex(0);

        // Ana's practice plan: the 7 and 8 times tables, adding within 10 and two facts
        // ticked, over the colours of her last 30 days, and where its facts stand.
        FactSet facts;
        facts.addTable(OpType::Multi, 7);
        facts.addTable(OpType::Multi, 8);
        facts.addWithin(OpType::Add, 10);
        facts.addFact(FactKey::of(OpType::Add, 9, 6));
        facts.addFact(FactKey::of(OpType::Multi, 6, 4));
        store.setPracticeChoice(1,
                                {.plan = true, .factSet = QString::fromStdString(facts.toText())});
        const std::int64_t today = QDate::currentDate().toJulianDay();
        {
            PracticePlanDialog plan(store, 1, QStringLiteral("Ana"), DrillRanges::defaults(),
                                    window.summary().grids, store.practiceTries(1), today, &window);
            plan.show();
            written = save(plan, folder, QStringLiteral("progress-plan")) && written;
        }
        // The 12 times table alone, with multiplication from 3 to 5: refused.
        {
            DrillRanges narrow = DrillRanges::defaults();
            narrow.addLow = 11;
            narrow.multiHigh = 5;
            PracticePlanDialog plan(store, 2, QStringLiteral("Maximiliana Constanza"), narrow, {},
                                    store.practiceTries(2), today, &window);
            plan.show();
            plan.findChild<QRadioButton *>(QStringLiteral("optPlan"))->click();
            plan.findChild<QCheckBox *>(QStringLiteral("chkTable13_12"))->click();
            plan.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
            written = save(plan, folder, QStringLiteral("progress-plan-refused")) && written;
        }
    }
    return written ? 0 : 1;
}
