// The drill played with the keyboard alone: the picture buttons' chords, a
// focused command button that takes Enter and Space but never the answer's
// keys, and a whole drill from the first choice to Exit without the mouse.
// Every key goes where a real one goes: to the widget that has the focus.

#include "ChildControl.h"
#include "DrillTexts.h"
#include "PictureCatalogue.h"
#include "PrivateUserFolders.h"
#include "TestText.h"
#include "frmAbacuro.h"

#include <functional>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pictures = std::make_unique<PictureCatalogue>(1.0); }
    void init();
    void cleanup() { window.reset(); }

    void picturesNameTheirKeysInTheirToolTips_data();
    void picturesNameTheirKeysInTheirToolTips();
    void altChordsChooseAnOperationAsAPressOnItsButton_data();
    void altChordsChooseAnOperationAsAPressOnItsButton();
    void altGPressesGoOnlyOnceItShows();
    void aFocusedButtonTakesNoneOfTheAnswersKeys_data();
    void aFocusedButtonTakesNoneOfTheAnswersKeys();
    void enterOrSpacePressesTheFocusedButton_data();
    void enterOrSpacePressesTheFocusedButton();
    void tabReachesThePictureButtonsWhereSpaceOrEnterPressesThem_data();
    void tabReachesThePictureButtonsWhereSpaceOrEnterPressesThem();
    void aWholeDrillWithTheKeyboardAlone();

private:
    template <typename T = QWidget> T *find(const QString &name) const {
        return childControl<T>(*window, name);
    }
    QLabel *label(const QString &name) const { return find<QLabel>(name); }
    QWidget *picMain() const { return find(QStringLiteral("picMain")); }
    const DrillSession &session() const { return window->engine().session(); }
    bool shows(const QString &name, int picture) const {
        return label(name)->pixmap().toImage() == pictures->picture(picture).toImage();
    }

    // A key pressed and released where the keyboard focus is.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target != nullptr);
        QTest::keyClick(target, k, modifiers);
    }
    // Digits, Backspace ('\b') and Enter ('\r') where the focus is.
    void type(const std::string &keys) {
        for (const char c : keys) {
            key(c == '\r'   ? Qt::Key_Return
                : c == '\b' ? Qt::Key_Backspace
                            : Qt::Key(Qt::Key_0 + (c - '0')));
        }
    }
    // Tab until the focus is on the control named name; false if it never comes.
    bool tabTo(const QString &name) {
        for (int i = 0; i < 12; ++i) {
            if (QApplication::focusWidget() == find(name)) {
                return true;
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return false;
    }
    // Runs act on the modal dialog as soon as one shows after open, waiting
    // a while for it (an access key clicks its button a moment late).
    // Returns the dialog's object name, or nothing if no dialog came.
    QString withDialog(const std::function<void()> &open, const std::function<void()> &act) {
        QString seen;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget(); modal && seen.isEmpty()) {
                seen = modal->objectName();
                // Keys go to the dialog once it has the keyboard, which the
                // platform hands over in its own time.
                modal->activateWindow();
                if (QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; })) {
                    act();
                } else {
                    modal->close();
                }
            }
        });
        watcher.start(10);
        open();
        static_cast<void>(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 1000));
        return seen;
    }
    std::string rightAnswer() const { return std::to_string(session().num1 + session().num2); }

    std::unique_ptr<PictureCatalogue> pictures;
    std::unique_ptr<frmAbacuro> window;
};

void KeyboardPlayTest::init() {
    window = std::make_unique<frmAbacuro>();
    window->ranges().addLow = 2;
    window->ranges().addHigh = 9;
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), picMain());
}

void KeyboardPlayTest::picturesNameTheirKeysInTheirToolTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("Plus") << "imgOper_15"
                          << "Plus (Alt+P, Alt++)";
    QTest::newRow("Minus") << "imgOper_17"
                           << "Minus (Alt+N, Alt+-)";
    QTest::newRow("Multiply") << "imgOper_19"
                              << "Multiply (Alt+M, Alt+*)";
    QTest::newRow("Go") << "imgGo"
                        << "Go (Alt+G)";
}

void KeyboardPlayTest::picturesNameTheirKeysInTheirToolTips() {
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QCOMPARE(label(name)->toolTip(), toolTip);
}

void KeyboardPlayTest::altChordsChooseAnOperationAsAPressOnItsButton_data() {
    QTest::addColumn<Qt::Key>("k");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<OpType>("chosen");
    QTest::addColumn<bool>("acts");
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers shifted = Qt::AltModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::AltModifier | Qt::KeypadModifier;
    QTest::newRow("Alt++, needing Shift") << Qt::Key_Plus << shifted << OpType::Add << true;
    QTest::newRow("Alt++ without Shift") << Qt::Key_Plus << alt << OpType::Add << true;
    QTest::newRow("Alt and keypad +") << Qt::Key_Plus << keypad << OpType::Add << true;
    QTest::newRow("Alt+-, chosen again") << Qt::Key_Minus << alt << OpType::Minus << true;
    QTest::newRow("Alt and keypad -") << Qt::Key_Minus << keypad << OpType::Minus << true;
    QTest::newRow("Alt+*, needing Shift") << Qt::Key_Asterisk << shifted << OpType::Multi << true;
    QTest::newRow("Alt and keypad *") << Qt::Key_Asterisk << keypad << OpType::Multi << true;
    QTest::newRow("Alt+P") << Qt::Key_P << alt << OpType::Add << true;
    QTest::newRow("Alt+N, chosen again") << Qt::Key_N << alt << OpType::Minus << true;
    QTest::newRow("Alt+M") << Qt::Key_M << alt << OpType::Multi << true;
    QTest::newRow("Alt+Shift+M, as a layout may send it")
        << Qt::Key_M << shifted << OpType::Multi << true;
    QTest::newRow("M alone") << Qt::Key_M << Qt::KeyboardModifiers() << OpType::Minus << false;
    QTest::newRow("+ alone") << Qt::Key_Plus << Qt::KeyboardModifiers() << OpType::Minus << false;
    QTest::newRow("Ctrl+Alt++") << Qt::Key_Plus << (Qt::AltModifier | Qt::ControlModifier)
                                << OpType::Minus << false;
    QTest::newRow("Alt+=") << Qt::Key_Equal << alt << OpType::Minus << false;
}

void KeyboardPlayTest::altChordsChooseAnOperationAsAPressOnItsButton() {
    QFETCH(Qt::Key, k);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(OpType, chosen);
    QFETCH(bool, acts);
    // Minus first, and a problem on display with a digit typed: a chord
    // changes the operation and the looks, never the answer or the problem.
    key(Qt::Key_Minus, Qt::AltModifier);
    key(Qt::Key_G, Qt::AltModifier);
    const DrillSession before = session();
    type("5");
    key(k, modifiers);

    QCOMPARE(session().opType, chosen);
    QCOMPARE(session().ansText, std::string("5"));
    QCOMPARE(session().num1, before.num1);
    QCOMPARE(session().probCount, before.probCount);
    for (const int button : {15, 17, 19}) {
        const bool pressed = operButtonIndex(chosen) == button;
        QVERIFY2(shows(QStringLiteral("imgOper_%1").arg(button), pressed ? button + 1 : button),
                 qPrintable(QString::number(button)));
    }
    // The prompt comes back with every choice, of the same operation too.
    QCOMPARE(label(QStringLiteral("lblStartInfo"))->text(),
             acts ? TestText::fromUtf8(DrillTexts::goPrompt) : QString());
    QCOMPARE(QApplication::focusWidget(), picMain());
}

void KeyboardPlayTest::altGPressesGoOnlyOnceItShows() {
    key(Qt::Key_G, Qt::AltModifier);
    QCOMPARE(session().probCount, std::int16_t{0});
    QVERIFY(label(QStringLiteral("imgGo"))->isHidden());
    QCOMPARE(label(QStringLiteral("lblInfo"))->text(), QString());

    key(Qt::Key_Plus, Qt::AltModifier | Qt::ShiftModifier);
    key(Qt::Key_G, Qt::AltModifier);
    QCOMPARE(session().probCount, std::int16_t{1});
    QVERIFY(session().num1 >= 2 && session().num1 <= 9);
    QCOMPARE(label(QStringLiteral("lblInfo"))->text(), TestText::fromUtf8(DrillTexts::typePrompt));
    QCOMPARE(label(QStringLiteral("lblStartInfo"))->text(), QString());
    QCOMPARE(QApplication::focusWidget(), picMain());
    // Pressed for a moment, as under the mouse, then up again.
    QVERIFY(shows(QStringLiteral("imgGo"), 22));
    QTRY_VERIFY(shows(QStringLiteral("imgGo"), 21));

    // Go with a problem on display replaces it, unjudged.
    type("7");
    key(Qt::Key_G, Qt::AltModifier);
    QCOMPARE(session().probCount, std::int16_t{2});
    QCOMPARE(session().ansText, std::string());
    QCOMPARE(session().drillLog, std::string());
}

void KeyboardPlayTest::aFocusedButtonTakesNoneOfTheAnswersKeys_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Info") << "cmdWho";
    QTest::newRow("Reset") << "cmdReset";
    QTest::newRow("Solve") << "cmdSolve";
    QTest::newRow("Today's Report") << "cmdReport";
    QTest::newRow("Config..") << "cmdConfig";
    QTest::newRow("Exit") << "cmdExit";
}

void KeyboardPlayTest::aFocusedButtonTakesNoneOfTheAnswersKeys() {
    QFETCH(QString, name);
    key(Qt::Key_Plus, Qt::AltModifier | Qt::ShiftModifier);
    key(Qt::Key_G, Qt::AltModifier);
    type("4");
    QVERIFY(tabTo(name));

    type("7\b\b9");
    key(Qt::Key_8, Qt::KeypadModifier);
    key(Qt::Key_Return, Qt::ControlModifier);
    key(Qt::Key_Escape);

    QCOMPARE(session().ansText, std::string("4"));
    QCOMPARE(session().drillLog, std::string());
    QCOMPARE(session().probCount, std::int16_t{1});
    QCOMPARE(label(QStringLiteral("lblAdd_1"))->text(), QString());
    QCOMPARE(QApplication::focusWidget(), find(name));
    QVERIFY(window->isVisible());
}

void KeyboardPlayTest::enterOrSpacePressesTheFocusedButton_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::Key>("k");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers none;
    for (const auto &[keyName, k, modifiers] :
         {std::tuple{"Enter", Qt::Key_Return, none}, std::tuple{"Space", Qt::Key_Space, none},
          std::tuple{"keypad Enter", Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        for (const char *name : {"cmdWho", "cmdReset", "cmdSolve", "cmdExit"}) {
            QTest::addRow("%s on %s", keyName, name) << QString::fromLatin1(name) << k << modifiers;
        }
    }
}

void KeyboardPlayTest::enterOrSpacePressesTheFocusedButton() {
    QFETCH(QString, name);
    QFETCH(Qt::Key, k);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    key(Qt::Key_Plus, Qt::AltModifier | Qt::ShiftModifier);
    key(Qt::Key_G, Qt::AltModifier);
    type(std::to_string(session().num1 + session().num2 + 1) + "\r"); // a wrong answer
    QCOMPARE(label(QStringLiteral("lblAdd_1"))->text(), QStringLiteral("1"));
    const std::string log = session().drillLog;
    type("3");
    QVERIFY(tabTo(name));

    const bool opensDialog = name == QStringLiteral("cmdWho");
    QString dialog;
    if (opensDialog) {
        dialog = withDialog([&] { key(k, modifiers); },
                            [] { QApplication::activeModalWidget()->close(); });
    } else {
        key(k, modifiers);
    }

    // No answer was judged: the wrong tally and the log are as they were.
    if (name == QStringLiteral("cmdExit")) {
        QVERIFY(!window->isVisible());
        return;
    }
    QCOMPARE(dialog, opensDialog ? QStringLiteral("frmReport") : QString());
    if (name == QStringLiteral("cmdReset")) {
        QCOMPARE(label(QStringLiteral("lblAdd_1"))->text(), QString());
        QCOMPARE(session().drillLog, std::string());
    } else {
        QCOMPARE(label(QStringLiteral("lblAdd_1"))->text(), QStringLiteral("1"));
    }
    if (name == QStringLiteral("cmdSolve")) {
        QCOMPARE(label(QStringLiteral("lblAdd_2"))->text(), QStringLiteral("1"));
        QCOMPARE(session().probCount, std::int16_t{2});
    } else if (name == QStringLiteral("cmdWho")) {
        QCOMPARE(session().drillLog, log);
        QCOMPARE(session().ansText, std::string("3"));
    }
    // The handler sends the focus back to picMain, and typing goes on there.
    QTRY_COMPARE(QApplication::focusWidget(), picMain());
    const std::string typed = session().ansText;
    type("6");
    QCOMPARE(session().ansText, typed + "6");
}

void KeyboardPlayTest::tabReachesThePictureButtonsWhereSpaceOrEnterPressesThem_data() {
    QTest::addColumn<Qt::Key>("k");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void KeyboardPlayTest::tabReachesThePictureButtonsWhereSpaceOrEnterPressesThem() {
    QFETCH(Qt::Key, k);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // The ring from picMain, Go left out while it is hidden.
    const auto ring = [this] {
        QStringList names;
        QWidget *start = QApplication::focusWidget();
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        } while (QApplication::focusWidget() != start && names.size() < 20);
        return names;
    };
    const QStringList commands = {QStringLiteral("cmdWho"),    QStringLiteral("cmdReset"),
                                  QStringLiteral("cmdReport"), QStringLiteral("cmdConfig"),
                                  QStringLiteral("cmdExit"),   QStringLiteral("picMain")};
    const QStringList operations = {QStringLiteral("imgOper_15"), QStringLiteral("imgOper_17"),
                                    QStringLiteral("imgOper_19")};
    QCOMPARE(ring(), operations + commands);
    // Shift+Tab goes the other way.
    QTest::keyClick(picMain(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdExit"));
    QVERIFY(tabTo(QStringLiteral("imgOper_17")));

    // The key chooses as a left press does, and the focus goes back to picMain.
    key(k, modifiers);
    QCOMPARE(session().opType, OpType::Minus);
    QVERIFY(shows(QStringLiteral("imgOper_17"), 18));
    QCOMPARE(QApplication::focusWidget(), picMain());
    QCOMPARE(ring(), operations + QStringList{QStringLiteral("imgGo")} + commands);

    // On Go it draws a problem; a mouse press never gives a picture the focus.
    QVERIFY(tabTo(QStringLiteral("imgGo")));
    key(k, modifiers);
    QCOMPARE(session().probCount, std::int16_t{1});
    QCOMPARE(QApplication::focusWidget(), picMain());
    QTest::mouseClick(label(QStringLiteral("imgOper_15")), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), picMain());
    // A modifier makes it no press: Ctrl with the key on Multiply chooses nothing.
    QVERIFY(tabTo(QStringLiteral("imgOper_19")));
    key(k, Qt::ControlModifier);
    QCOMPARE(session().opType, OpType::Add);
}

void KeyboardPlayTest::aWholeDrillWithTheKeyboardAlone() {
    // Choose and Go.
    key(Qt::Key_Plus, Qt::AltModifier | Qt::ShiftModifier);
    key(Qt::Key_G, Qt::AltModifier);
    // A right answer, a wrong one, then the right one at the second try.
    type(rightAnswer() + "\r");
    type(std::to_string(session().num1 + session().num2 + 1) + "\r");
    type(rightAnswer() + "\r");
    QCOMPARE(label(QStringLiteral("lblAdd_0"))->text(), QStringLiteral("2"));
    QCOMPARE(label(QStringLiteral("lblAdd_1"))->text(), QStringLiteral("1"));
    // Solve by its access key.
    key(Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(label(QStringLiteral("lblAdd_2"))->text(), QStringLiteral("1"));
    QCOMPARE(session().probCount, std::int16_t{4});

    // Today's Report, read and closed with the keyboard.
    QString report;
    QCOMPARE(withDialog([&] { key(Qt::Key_T, Qt::AltModifier); },
                        [&] {
                            QWidget *dialog = QApplication::activeModalWidget();
                            report = dialog->findChild<QWidget *>(QStringLiteral("txtReport"))
                                         ->property("plainText")
                                         .toString();
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                                            Qt::AltModifier);
                        }),
             QStringLiteral("frmReport"));
    QVERIFY2(report.contains(QStringLiteral("Total problems done : 3")), qPrintable(report));
    QTRY_COMPARE(QApplication::focusWidget(), picMain());

    // Config.. and its Cancel, by access keys.
    QCOMPARE(withDialog(
                 [&] { key(Qt::Key_C, Qt::AltModifier); },
                 [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier); }),
             QStringLiteral("frmConfig"));
    QTRY_COMPARE(QApplication::focusWidget(), picMain());

    // Another operation, a problem of it, Reset, and the tallies are blank.
    key(Qt::Key_Minus, Qt::AltModifier);
    key(Qt::Key_G, Qt::AltModifier);
    QCOMPARE(session().opType, OpType::Minus);
    key(Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(label(QStringLiteral("lblAdd_0"))->text(), QString());
    QCOMPARE(QApplication::focusWidget(), picMain());

    // Exit, from a focused button as from anywhere.
    QVERIFY(tabTo(QStringLiteral("cmdExit")));
    key(Qt::Key_Return);
    QVERIFY(!window->isVisible());
}

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    KeyboardPlayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeyboardPlayTest.moc"
