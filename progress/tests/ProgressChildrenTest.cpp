/*
 * Drives a real ProgressWindow through its own controls, then checks both what those controls show
 * and what a fresh reader finds in the journal and family files. Each test builds a Family, which
 * fills the files in its own temporary folder, and calls open() before it touches a control. A
 * modal dialog or message box holds up the click that opens it, so whatever answers it (whenModal,
 * a MessageBoxAnswerer or a timer) is set up before the click. Ben's three answers, two of them
 * right, are the measure throughout: Ana has more, so a count of 3 tells whose history is shown.
 */
#include "AccessKeys.h"
#include "ChildControl.h"
#include "FamilyFile.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "MessageBoxAnswerer.h"
#include "PrivateUserFolders.h"
#include "ProgressWindow.h"
#include "ProgressWords.h"
#include "WhenModal.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <optional>

// The progress window with the family's children, on real journal and family files in
// temporary folders: the picker, the children's page, the Children dialog, and export
// and erase by child.
class ProgressChildrenTest : public QObject {
    Q_OBJECT

private:
    // A journal of Ana's (child 1, about three weeks, the sessions of an installation
    // without children) and of Ben's (child 2, one session today: 2 + 2 and 3 + 3 right
    // in 1.5 s and 2.5 s, 5 + 5 wrong); the family file holds the names given.
    struct Family {
        // The journal gets both children's sessions whatever names are given; the names only
        // decide the family file. Ids follow the order of the names, so Ana has to come first to
        // own child 1's sessions and Ben second to own child 2's.
        explicit Family(const QStringList &names) {
            HistoryFixture::writeFewWeeks(*store, QDate::currentDate());
            HistoryFixture ben(*store);
            ben.session(QDateTime(QDate::currentDate(), QTime(8, 0)), 2);
            ben.answer("2+2", QStringLiteral("4"), 1500);
            ben.answer("3+3", QStringLiteral("6"), 2500);
            ben.answer("5+5", QStringLiteral("9"), 4000);
            // With no names no file is written at all, which is the case of a program without a
            // family.
            if (!names.isEmpty()) {
                FamilyFile family(familyPath());
                int picture = 3;
                for (const QString &name : names) {
                    family.add(name, picture++);
                }
                // A failed check returns from this constructor only: the failure is recorded, but
                // the test function goes on.
                QVERIFY(family.save());
            }
        }
        QString familyPath() const { return dir.filePath(QStringLiteral("children.json")); }
        // The window is null until this has run, so child(), picker(), tabs() and pick() may be
        // called only after it.
        void open() {
            window = std::make_unique<ProgressWindow>(*store, nullptr, familyPath());
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        template <typename T> T *child(const char *name) const {
            return childControl<T>(*window, QString::fromLatin1(name));
        }
        QComboBox *picker() const { return child<QComboBox>("cboChild"); }
        QTabWidget *tabs() const { return child<QTabWidget>("tabs"); }
        // Looks for the tree inside the tab pages instead of asking whether it is visible: the
        // tree exists even when its page is not among the tabs, and on a page that is not the
        // current one it is hidden too.
        bool hasChildrenPage() const {
            for (int i = 0; i < tabs()->count(); ++i) {
                if (tabs()->widget(i)->isAncestorOf(child<QTreeWidget>("tvwChildren"))) {
                    return true;
                }
            }
            return false;
        }
        // The sessions of one child, read from the journal file anew.
        std::size_t sessionsOf(int id) const {
            // A second store on the same file sees what was really written or erased, not what the
            // window's own store may hold in memory.
            HistoryStore reader(store->filePath(), HistoryStore::Access::ToRead);
            reader.setChild(id);
            return reader.sessions().size();
        }
        // Loads the file again at each call, so a check on the result proves that the window or
        // the dialog has saved its change.
        FamilyFile family() const {
            FamilyFile family(familyPath());
            family.load();
            return family;
        }
        // Changes the index as a user's choice would, so the window reacts to the combo box's
        // signal. The name must be in the list: findText gives -1 for an unknown one, which would
        // clear the choice.
        void pick(const QString &name) const {
            picker()->setCurrentIndex(picker()->findText(name));
        }

        // The order of these three members matters: the store's path needs the folder, and the
        // window needs the store. They are destroyed in reverse, so the window goes first and the
        // folder is removed last.
        QTemporaryDir dir;
        std::unique_ptr<HistoryStore> store =
            std::make_unique<HistoryStore>(dir.filePath(QStringLiteral("history.sqlite")));
        std::unique_ptr<ProgressWindow> window;
    };

    // Gives the header and the rows without line ends, or an empty list if the file cannot be
    // opened. The empty piece after the last line feed is dropped, so size() is the header plus
    // the rows; trimming takes off a carriage return, which would defeat the endsWith checks.
    static QList<QByteArray> csvLines(const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QList<QByteArray> lines = file.readAll().split('\n');
        lines.removeAll(QByteArray());
        for (QByteArray &line : lines) {
            line = line.trimmed();
        }
        return lines;
    }

    // Clicks Children… and acts in the dialog, which is closed after.
    static void inChildrenDialog(Family &f, const std::function<void(QWidget *)> &act) {
        // Stays false if no dialog comes up or it is not the Children dialog; without it, a click
        // that did nothing would pass unnoticed. A check that fails inside act returns from act
        // alone, so the dialog is still closed.
        bool acted = false;
        whenModal([&](QWidget *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("frmChildren"));
            act(dialog);
            acted = true;
            dialog->close();
        });
        f.child<QPushButton>("cmdChildren")->click();
        QVERIFY(acted);
    }

private Q_SLOTS:
    // answersShown serves as a flag: 1 means the answers of both children are expected, 0 means
    // Ana's alone.
    void withNoChildOrOneTheWindowIsAsItWas_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("answersShown"); // Ben's 3 among them, or not
        QTest::newRow("no family file") << QStringList() << 1;
        QTest::newRow("one child") << QStringList{QStringLiteral("Ana")} << 0;
    }
    void withNoChildOrOneTheWindowIsAsItWas() {
        QFETCH(QStringList, names);
        QFETCH(int, answersShown);
        Family f(names);
        f.open();
        QVERIFY(!f.picker()->isVisible());
        QCOMPARE(f.tabs()->count(), 4);
        QVERIFY(!f.hasChildrenPage());
        QVERIFY(!f.child<QTreeWidget>("tvwChildren")->isVisible());
        // Without a family every session is shown; with one child, that child's.
        HistoryStore all(f.store->filePath(), HistoryStore::Access::ToRead);
        // Narrowed to child 1, while the store above has no child set and reads everyone's
        // sessions.
        HistoryStore ana(f.store->filePath(), HistoryStore::Access::ToRead);
        ana.setChild(1);
        const QDateTime from = QDateTime::fromMSecsSinceEpoch(0);
        // A day ahead, because Ben's session is at 8:00 today whatever the time is now: run at
        // 6:00, an end at the present moment would miss his three answers.
        const QDateTime until = QDateTime::currentDateTime().addDays(1);
        const int anaAnswers = static_cast<int>(ana.entries(from, until).size());
        const int allAnswers = static_cast<int>(all.entries(from, until).size());
        // Makes sure the two expected counts differ, by Ben's three answers; if they were equal,
        // the last check could not tell the two cases apart.
        QCOMPARE(allAnswers - anaAnswers, 3);
        // The counts above take in the whole journal, so the window has to show the same span.
        f.window->setPeriod(ProgressPeriod::Everything);
        QCOMPARE(f.window->summary().answers, answersShown == 1 ? allAnswers : anaAnswers);
    }

    void twoChildrenArePickedOneAtATimeAndShownSideBySide() {
        Family f({QStringLiteral("Ana"), QStringLiteral("Ben")});
        f.open();
        QVERIFY(f.picker()->isVisible());
        QCOMPARE(f.picker()->count(), 2);
        QCOMPARE(f.picker()->currentText(), QStringLiteral("Ana"));
        QCOMPARE(f.tabs()->count(), 5);
        QVERIFY(f.hasChildrenPage());
        const int anaAnswers = f.window->summary().answers;
        // More than Ben's three, so that a 3 further down cannot be Ana's figure.
        QVERIFY(anaAnswers > 3);

        // Ben's figures and sessions alone, and Ben kept as the one shown.
        f.pick(QStringLiteral("Ben"));
        QCOMPARE(f.window->summary().answers, 3);
        // Only 2 + 2 and 3 + 3 count as done; 5 + 5 was answered wrongly and never solved.
        QCOMPARE(f.window->summary().problemsDone, 2);
        QCOMPARE(f.child<QLabel>("lblDays")->text(), QStringLiteral("1"));
        f.tabs()->setCurrentIndex(3);
        QCOMPARE(f.child<QTreeWidget>("tvwSessions")->topLevelItemCount(), 1);
        // Read from the file: picking a child saves the choice at once, not when the window
        // closes.
        QCOMPARE(f.family().lastShown(), 2);

        // Side by side: each child's last 7 days, and Ben still the one shown after.
        f.tabs()->setCurrentIndex(4);
        // Rows follow the order of the family file, so Ana is row 0 and Ben row 1.
        const QTreeWidget *side = f.child<QTreeWidget>("tvwChildren");
        QCOMPARE(side->topLevelItemCount(), 2);
        const QTreeWidgetItem *ben = side->topLevelItem(1);
        QCOMPARE(ben->text(0), QStringLiteral("Ben"));
        QCOMPARE(ben->text(1), QStringLiteral("1"));
        QCOMPARE(ben->text(2), QStringLiteral("2"));
        // Two right of three answers is 66.7 %, shown rounded.
        QCOMPARE(ben->text(3), QStringLiteral("67 %"));
        // The right answers took 1500 and 2500 ms, which gives 2000. The wrong one's 4000 ms stays
        // out: with it the mean would be 2667 and the median 2500.
        QCOMPARE(ben->text(4), ProgressWords::seconds(2000) + QStringLiteral(" s"));
        QCOMPARE(side->topLevelItem(0)->text(0), QStringLiteral("Ana"));
        QVERIFY(side->topLevelItem(0)->text(1).toInt() > 1);
        // The side by side page needs the figures of both children; filling it again must not
        // leave the rest of the window on another child than Ben.
        f.window->refresh();
        QCOMPARE(f.window->summary().answers, 3);

        // Back to Ana, and a window opened later shows the one shown last.
        f.pick(QStringLiteral("Ana"));
        QCOMPARE(f.window->summary().answers, anaAnswers);
        // Ends on Ben, since a window with no earlier choice opens on Ana and she would prove
        // nothing about what was remembered.
        f.pick(QStringLiteral("Ben"));
        ProgressWindow again(*f.store, nullptr, f.familyPath());
        QCOMPARE(again.findChild<QComboBox *>(QStringLiteral("cboChild"))->currentText(),
                 QStringLiteral("Ben"));

        // Access keys stay unique with the picker and the children's page.
        const QString twice = AccessKeys::of(*f.window).twice;
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("twice: ") + twice));
    }

    void theDialogAddsAndRenamesChildrenAndSaysWhatIsWrongWithAName() {
        Family f({});
        f.open();
        inChildrenDialog(f, [](QWidget *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("txtName"));
            auto *picture = dialog->findChild<QComboBox *>(QStringLiteral("cboPicture"));
            auto *add = dialog->findChild<QPushButton *>(QStringLiteral("cmdAdd"));
            auto *problem = dialog->findChild<QLabel *>(QStringLiteral("lblProblem"));
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstChildren"));
            // The pictures are numbered from 1 and the list from 0: index 2 is stored as picture
            // 3, and index 9 as picture 10.
            QCOMPARE(picture->count(), 10);
            // There is no child yet that could be removed.
            QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("cmdRemove"))->isEnabled());
            // The blanks around the name are dropped before it is stored; the file is checked for
            // plain "Ana" below.
            name->setText(QStringLiteral("  Ana "));
            picture->setCurrentIndex(2);
            add->click();
            QVERIFY(!problem->isVisible());
            QCOMPARE(list->count(), 1);
            // A name taken (without regard to case) or empty is said, and not added.
            for (const QString &bad : {QStringLiteral("ANA"), QStringLiteral("   ")}) {
                name->setText(bad);
                add->click();
                QVERIFY(problem->isVisible());
                QVERIFY(!problem->text().isEmpty());
                QCOMPARE(list->count(), 1);
            }
            name->setText(QStringLiteral("Ben"));
            picture->setCurrentIndex(6);
            add->click();
            QVERIFY(!problem->isVisible());
            QCOMPARE(list->count(), 2);
            // The child just added becomes the current one, so the Save below acts on Ben without
            // a row being chosen.
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Ben"));
            // Renaming Ben and changing his picture.
            name->setText(QStringLiteral("Benjamin"));
            picture->setCurrentIndex(9);
            dialog->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Benjamin"));
            // A rename to the other child's name is refused.
            name->setText(QStringLiteral("ana"));
            dialog->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
            QVERIFY(problem->isVisible());
        });
        // Loaded after the dialog has closed. The refused "ana" must have left no trace: the
        // second child is still Benjamin.
        const FamilyFile family = f.family();
        QCOMPARE(family.children().size(), std::size_t(2));
        QCOMPARE(family.byId(1)->name, QStringLiteral("Ana")); // the first takes the history
        QCOMPARE(family.byId(1)->picture, 3);
        QCOMPARE(family.byId(2)->name, QStringLiteral("Benjamin"));
        QCOMPARE(family.byId(2)->picture, 10);
        // The window now picks between them; Ana holds the history kept so far.
        QVERIFY(f.picker()->isVisible());
        QVERIFY(f.hasChildrenPage());
        QCOMPARE(f.picker()->currentText(), QStringLiteral("Ana"));
        // Child 1's sessions were in the journal before there was a family, and Ana, who was added
        // first, got id 1.
        QVERIFY(f.window->summary().answers > 3);
    }

    // listed is whether the name is still found among the children, inFile whether the id is still
    // known to the family file. They part in "kept aside": Ben is no longer listed, but his id and
    // his sessions stay.
    void removingAChildAsksAndKeepsOrErasesItsHistory_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("inFile");
        QTest::addColumn<bool>("historyLeft");
        QTest::newRow("kept aside") << int(QMessageBox::Save) << false << true << true;
        QTest::newRow("erased") << int(QMessageBox::Discard) << false << false << false;
        QTest::newRow("cancelled") << int(QMessageBox::Cancel) << true << true << true;
    }
    void removingAChildAsksAndKeepsOrErasesItsHistory() {
        QFETCH(int, answer);
        QFETCH(bool, listed);
        QFETCH(bool, inFile);
        QFETCH(bool, historyLeft);
        Family f({QStringLiteral("Ana"), QStringLiteral("Ben")});
        f.open();
        // Taken before the dialog opens, to compare with Ana's count once Ben is gone.
        const std::size_t anaSessions = f.sessionsOf(1);
        QCOMPARE(f.sessionsOf(2), std::size_t(1));
        QString asked;
        inChildrenDialog(f, [&](QWidget *dialog) {
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstChildren"));
            // Row 1 is Ben; Remove acts on the current row.
            list->setCurrentRow(1);
            // Has to exist before the click, which does not return until the question has been
            // answered. It is made inside the dialog's callback because the question comes up on
            // top of that dialog.
            MessageBoxAnswerer answerer({static_cast<QMessageBox::StandardButton>(answer)});
            dialog->findChild<QPushButton *>(QStringLiteral("cmdRemove"))->click();
            QCOMPARE(answerer.seen().size(), 1);
            asked = answerer.seen().front().text;
        });
        QVERIFY(asked.contains(QStringLiteral("Ben")));
        QVERIFY(asked.contains(QStringLiteral("kept aside")));
        QVERIFY(asked.contains(QStringLiteral("erased")));
        const FamilyFile family = f.family();
        QCOMPARE(family.byName(QStringLiteral("Ben")).has_value(), listed);
        QCOMPARE(family.byId(2).has_value(), inFile);
        QCOMPARE(f.sessionsOf(2), std::size_t(historyLeft ? 1 : 0));
        QCOMPARE(f.sessionsOf(1), anaSessions); // the other child's history as it was
        // One child left: no picker, no children's page.
        QCOMPARE(f.picker()->isVisible(), listed);
        QCOMPARE(f.hasChildrenPage(), listed);
    }

    void theExportNamesEachChildAndAsksWhoseToWrite() {
        {
            // Without a family the child column is there and empty.
            Family f({});
            f.open();
            const QString target = f.dir.filePath(QStringLiteral("all.csv"));
            QVERIFY(f.window->exportTo(target));
            const QList<QByteArray> lines = csvLines(target);
            QVERIFY(lines.front().endsWith(",child"));
            QVERIFY(lines.size() > 4);
            // Starts at 1 to pass over the header. A row that ends in a comma has an empty last
            // column.
            for (qsizetype i = 1; i < lines.size(); ++i) {
                QVERIFY2(lines[i].endsWith(','), lines[i].constData());
            }
        }
        Family f({QStringLiteral("Ana"), QStringLiteral("Ben")});
        f.open();
        const QString everyone = f.dir.filePath(QStringLiteral("everyone.csv"));
        // Without an id the export takes in all children, although the window is showing Ana
        // alone.
        QVERIFY(f.window->exportTo(everyone));
        QList<QByteArray> lines = csvLines(everyone);
        QVERIFY(lines.front().endsWith(",child"));
        int ben = 0;
        int ana = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            ben += lines[i].endsWith(",Ben") ? 1 : 0;
            ana += lines[i].endsWith(",Ana") ? 1 : 0;
        }
        QCOMPARE(ben, 3);
        // The 4 are the header and Ben's three rows; the equality shows that the remaining rows
        // all carry Ana's name and none is left without one.
        QCOMPARE(ana, lines.size() - 4);
        const QString onlyBen = f.dir.filePath(QStringLiteral("ben.csv"));
        // The id decides, not the child picked: Ana is still the one shown here.
        QVERIFY(f.window->exportTo(onlyBen, 2));
        lines = csvLines(onlyBen);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.back().endsWith(",Ben"));

        // With a child picked, Export asks whose history first; Cancel asks for no file.
        f.pick(QStringLiteral("Ben"));
        bool fileAsked = false;
        QTimer chooser;
        // Polls because the file dialog runs its own event loop inside the click below. While the
        // message box is the active modal widget the cast gives null and nothing happens; once the
        // file dialog is up it is noted and rejected, so no file is chosen.
        connect(&chooser, &QTimer::timeout, [&fileAsked] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                fileAsked = true;
                QMetaObject::invokeMethod(dialog, &QDialog::reject);
            }
        });
        chooser.start(20);
        for (const auto &[button, asksFile] :
             {std::pair{QMessageBox::Cancel, false}, std::pair{QMessageBox::Yes, true}}) {
            // Reset for each pass, or a file dialog seen in one would count for the next.
            fileAsked = false;
            MessageBoxAnswerer answerer({button});
            f.child<QPushButton>("cmdExport")->click();
            QCOMPARE(answerer.seen().size(), 1);
            QVERIFY(answerer.seen().front().text.contains(QStringLiteral("Ben")));
            QCOMPARE(fileAsked, asksFile);
        }
    }

    void eraseWithTwoChildrenAsksWhoseHistory_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("anaLeft");
        QTest::addColumn<bool>("benLeft");
        // Yes stands for the picked child, here Ben, and YesToAll for everyone; Cancel must leave
        // both histories.
        QTest::newRow("the picked child's") << int(QMessageBox::Yes) << true << false;
        QTest::newRow("every child's") << int(QMessageBox::YesToAll) << false << false;
        QTest::newRow("cancelled") << int(QMessageBox::Cancel) << true << true;
    }
    void eraseWithTwoChildrenAsksWhoseHistory() {
        QFETCH(int, answer);
        QFETCH(bool, anaLeft);
        QFETCH(bool, benLeft);
        Family f({QStringLiteral("Ana"), QStringLiteral("Ben")});
        f.open();
        f.pick(QStringLiteral("Ben"));
        MessageBoxAnswerer answerer({static_cast<QMessageBox::StandardButton>(answer)});
        f.child<QPushButton>("cmdErase")->click();
        // One question covers both the choice of whose history and the warning; a second box would
        // make this count 2.
        QCOMPARE(answerer.seen().size(), 1);
        QVERIFY(answerer.seen().front().text.contains(QStringLiteral("Ben")));
        QVERIFY(answerer.seen().front().text.contains(QStringLiteral("cannot be undone")));
        // Compares presence, not counts: each child has sessions at the start, so 0 can only come
        // from the erasing.
        QCOMPARE(f.sessionsOf(1) > 0, anaLeft);
        QCOMPARE(f.sessionsOf(2) > 0, benLeft);
    }
};

int main(int argc, char *argv[]) {
    // The file dialog remembers its folders in the configuration folder.
    const PrivateUserFolders folders;
    // Made after the private folders, so they are in place before Qt looks up any path, and
    // destroyed before them.
    QApplication application(argc, argv);
    ProgressChildrenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ProgressChildrenTest.moc"
