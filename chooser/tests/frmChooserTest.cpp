// The chooser as a child meets it: the real window, offscreen, used by keys and
// by the mouse.

#include "frmChooser.h"
#include "ChildButton.h"
#include "PictureCatalogue.h"
#include "PrivateUserFolders.h"
#include "TestLanguage.h"

#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The rows of key lists go through QTest's data table, where addColumn and QFETCH find the type by
// its metatype.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The ids 1, 4 and 7 differ from the places 1, 2 and 3 except for Ana, so a chooser that took the
// digit for an id would fail: key 3 must give id 7.
std::vector<Child> threeChildren() {
    return {{.id = 1, .name = QStringLiteral("Ana"), .picture = 3},
            {.id = 4, .name = QStringLiteral("Ben"), .picture = 10},
            {.id = 7, .name = QStringLiteral("Carla"), .picture = 1}};
}

} // namespace

// QTest runs the private slots one by one, and each builds its own chooser, so no focus or choice
// carries over from one test to the next. The windows are shown with show() and not exec(), which
// would block in its own event loop before a key could be sent.
class frmChooserTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A row holds the keys in the order they are pressed. A key that closes the window has to be
    // the last of its row, as the keys go to whatever widget has the focus.
    void keysChooseAChildOrNone_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("chosen"); // the child's id; 0 for none, -1 for still open
        QTest::newRow("1 chooses the first") << QList<int>{Qt::Key_1} << 1;
        QTest::newRow("3 chooses the third") << QList<int>{Qt::Key_3} << 7;
        QTest::newRow("4 with three children does nothing") << QList<int>{Qt::Key_4} << -1;
        QTest::newRow("0 does nothing") << QList<int>{Qt::Key_0} << -1;
        QTest::newRow("Enter chooses the first, which has the focus")
            << QList<int>{Qt::Key_Return} << 1;
        QTest::newRow("keypad Enter too") << QList<int>{Qt::Key_Enter} << 1;
        QTest::newRow("Space chooses the focused one") << QList<int>{Qt::Key_Space} << 1;
        // One Tab moves from Ana to Ben, so Enter gives Ben's id, 4.
        QTest::newRow("Tab then Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << 4;
        QTest::newRow("Tab, Shift+Tab back, Enter")
            << QList<int>{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return} << 1;
        QTest::newRow("Right, Right, Space")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Space} << 7;
        // A third Right has nowhere to go: the focus stays on Carla, id 7, and neither wraps round
        // to Ana nor moves on to Exit.
        QTest::newRow("Right stops at the last")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << 7;
        QTest::newRow("Left stops at the first") << QList<int>{Qt::Key_Left, Qt::Key_Return} << 1;
        // Down from Ana, the first, is expected to reach Carla, the third, so three children stand
        // two to a row.
        QTest::newRow("Down goes a row down") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 7;
        QTest::newRow("Down then Up comes back")
            << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return} << 4;
        QTest::newRow("a digit chooses wherever the focus is")
            << QList<int>{Qt::Key_Right, Qt::Key_2} << 4;
        QTest::newRow("Escape chooses none") << QList<int>{Qt::Key_Escape} << 0;
        // The first two Tabs pass Ben and Carla and the third reaches Exit, where Enter must
        // reject the dialog and not choose a child.
        QTest::newRow("Enter on Exit chooses none")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << 0;
    }

    void keysChooseAChildOrNone() {
        QFETCH(QList<int>, keys);
        QFETCH(int, chosen);
        frmChooser chooser(threeChildren(), pictures);
        chooser.show();
        // Keys need a focused widget, and there is none before the window is up.
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        for (const int key : keys) {
            // The focus widget is asked for again at each key, because Tab and the arrows move it.
            // A widget remembered from before the loop would get the later keys wrongly.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        }
        // For -1 the window must still be open with nothing chosen; the checks after this branch
        // are for a closed window.
        if (chosen < 0) {
            QVERIFY(chooser.isVisible());
            QVERIFY(!chooser.chosen());
            return;
        }
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.result(), chosen > 0 ? QDialog::Accepted : QDialog::Rejected);
        // No child counts as 0 here, which matches the 0 of the Escape and Exit rows; no child in
        // the list has that id.
        QCOMPARE(chooser.chosen() ? chooser.chosen()->id : 0, chosen);
    }

    void aClickChoosesTheChildClicked() {
        frmChooser chooser(threeChildren(), pictures);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // The object name ends in the child's id and not its place, so cmdChild_7 is Carla, the
        // third button.
        const auto *button = chooser.findChild<ChildButton *>(QStringLiteral("cmdChild_7"));
        QVERIFY(button);
        // On the picture, which is part of the button.
        QTest::mouseClick(const_cast<ChildButton *>(button), Qt::LeftButton, {},
                          QPoint(40, button->height() / 2));
        QCOMPARE(chooser.result(), QDialog::Accepted);
        QCOMPARE(chooser.chosen()->name, QStringLiteral("Carla"));
    }

    void exitClickedChoosesNone() {
        frmChooser chooser(threeChildren(), pictures);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("cmdExit")),
                          Qt::LeftButton);
        QCOMPARE(chooser.result(), QDialog::Rejected);
        QVERIFY(!chooser.chosen());
    }

    // Screen readers hear each child's name, with the key that chooses it.
    void eachButtonIsNamedAfterItsChild() {
        frmChooser chooser(threeChildren(), pictures);
        QStringList names;
        QStringList descriptions;
        // The comparisons below count on findChildren giving the buttons in the order of the
        // children passed in.
        for (const ChildButton *button : chooser.findChildren<ChildButton *>()) {
            names << button->accessibleName();
            descriptions << button->accessibleDescription();
        }
        QCOMPARE(names, (QStringList{QStringLiteral("Ana"), QStringLiteral("Ben"),
                                     QStringLiteral("Carla")}));
        QCOMPARE(descriptions.size(), 3);
        // The third description must name the digit 3, Carla's place, as her id 7 would be the
        // wrong key to press.
        QVERIFY2(descriptions[2].contains(QLatin1Char('3')), qPrintable(descriptions[2]));
        QVERIFY(!chooser.windowTitle().isEmpty());
    }

    // The tenth child and those after it have no digit, and 1 to 9 still choose.
    void aFamilyBeyondNineIsChosenByDigitsAndKeys() {
        std::vector<Child> many;
        for (int id = 1; id <= 11; ++id) {
            many.push_back({.id = id, .name = QStringLiteral("Child %1").arg(id), .picture = 1});
        }
        frmChooser chooser(many, pictures);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        const auto buttons = chooser.findChildren<ChildButton *>();
        QCOMPARE(buttons.size(), 11);
        // The last button is the eleventh, which no single digit can reach, so it must not
        // announce a key.
        QVERIFY(buttons.back()->accessibleDescription().isEmpty());
        // Every button lies inside the window.
        for (const ChildButton *button : buttons) {
            // geometry() is in the coordinates of the button's parent and rect() in the window's
            // own, so this comparison holds for buttons placed directly in the window.
            QVERIFY(chooser.rect().contains(button->geometry()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
        QCOMPARE(chooser.chosen()->id, 9);
    }

    // In every language: the question and Exit fit their controls, and the longest
    // name a child may have fits its button in full.
    void everyTextFitsItsControl() {
        // The first name has no space at which a line could break, the second has two; between
        // them they try both ways a long name can be laid out.
        const QString widest = QString(30, QLatin1Char('W'));
        const QString words = QStringLiteral("Maximiliana Wilhelmina Müller");
        frmChooser chooser(
            {{.id = 1, .name = widest, .picture = 2}, {.id = 2, .name = words, .picture = 6}},
            pictures);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        const auto *question = chooser.findChild<QLabel *>(QStringLiteral("lblWho"));
        QVERIFY(question);
        QVERIFY2(QFontMetrics(question->font()).horizontalAdvance(question->text()) <=
                     question->width(),
                 qPrintable(question->text()));
        const auto *exit = chooser.findChild<QPushButton *>(QStringLiteral("cmdExit"));
        QVERIFY(exit);
        // The ampersand only marks the shortcut letter and takes no width of its own, so it is
        // taken out before measuring. text() returns a copy, so the button keeps its shortcut. The
        // text must leave at least 8 pixels of the button's width free.
        QVERIFY2(
            QFontMetrics(exit->font()).horizontalAdvance(exit->text().remove(QLatin1Char('&'))) +
                    8 <=
                exit->width(),
            qPrintable(exit->text()));
        for (const ChildButton *button : chooser.findChildren<ChildButton *>()) {
            // Area, font and flags come from the button itself, so the name is measured with the
            // layout the button reports. The text must fit the area, and the area must lie inside
            // the button.
            const QRect area = button->nameArea();
            const ChildButton::NameLayout name = button->nameLayout();
            const QRect needed =
                QFontMetrics(name.font).boundingRect(area, name.flags, button->child().name);
            QVERIFY2(area.contains(needed), qPrintable(button->child().name));
            QVERIFY(button->rect().contains(area));
        }
    }

private:
    // It reads qApp when the test object is constructed, so a QApplication must exist by then;
    // main() makes the test after it.
    const PictureCatalogue pictures{qApp->devicePixelRatio()};
};

// The folders object comes before the application and so also outlives it. The language is
// installed before any window is made, and without it main() returns 2 and runs no test.
int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    if (!TestLanguage::install(application)) {
        return 2;
    }
    frmChooserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "frmChooserTest.moc"
