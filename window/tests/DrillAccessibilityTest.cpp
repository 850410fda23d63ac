// The drill window as assistive tools see it, offscreen: the accessible tree
// through QAccessible::queryAccessibleInterface (roles, names, states,
// actions, values) and the events the window sends as the drill goes on.

#include "AccessibleEventRecorder.h"
#include "ChildControl.h"
#include "DrillRanges.h"
#include "DrillSpeech.h"
#include "DrillTexts.h"
#include "DrillWindowDesign.h"
#include "ExpressionLayout.h"
#include "PictureCatalogue.h"
#include "PrivateUserFolders.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "frmAbacuro.h"
#include "frmConfig.h"
#include "frmReport.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>

// Drives a real drill window with simulated clicks, keys and accessible presses, and compares what
// it then tells assistive tools with the expected roles, names and words. A fresh window is built
// before each test row and destroyed after it, while the event recorder is shared and has to be
// cleared by hand. The usual order is therefore clear, act, let posted events run, then read
// either the live accessible interface or the recorder's log. Some tests go round the drill
// window: they call DrillSpeech directly, or open the settings dialog or the report viewer
// themselves.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

using Events = std::vector<QAccessible::Event>;
constexpr auto nameChanged = QAccessible::NameChanged;
constexpr auto descriptionChanged = QAccessible::DescriptionChanged;

// The length is passed along because a string_view need not end in a null character.
QString words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// How a test chooses an operation.
enum class Choice { Mouse, Press, Chord };

} // namespace

// Stands at global scope because the macro specialises a Qt template, which can't be done inside
// the unnamed namespace. The type has to be known to QVariant for the "how" column to carry it
// from the data function to QFETCH.
Q_DECLARE_METATYPE(Choice)

class DrillAccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, inside qExec, so the application object that pixmaps depend on already exists.
    void initTestCase() { pictures = std::make_unique<PictureCatalogue>(1.0); }
    void init();
    // Qt Test calls this after each row, even a failed one, so no window is left to hold the focus
    // or send events into the next row.
    void cleanup() { window.reset(); }

    void problemsAreSaidFromTheSlots_data();
    void problemsAreSaidFromTheSlots();
    void messagesAreSaidOnOneLine_data();
    void messagesAreSaidOnOneLine();

    void eachControlHasItsRoleAndName_data();
    void eachControlHasItsRoleAndName();
    void theSurfaceListsOnlyControlsThatMeanSomething();
    void pictureButtonsPressWithTheirChords_data();
    void pictureButtonsPressWithTheirChords();
    void choosingAnOperationChecksItsButtonAlone_data();
    void choosingAnOperationChecksItsButtonAlone();
    void goPressesOnlyOnceItShows();
    void eachEventIsAnnouncedOnceVerdictFirst();
    void aNoticeKeepsItsWordsAfterTheNextAnnouncement();
    void aDigitOnAButtonIsToldOnceAndNotTaken();
    void altQSaysTheProblemTheScoreAndTheTime_data();
    void altQSaysTheProblemTheScoreAndTheTime();
    void focusMarksSurroundWithoutCovering();
    void talliesReadTheirCounts();
    void rangeBarsAreNamedByBoxAndRow_data();
    void rangeBarsAreNamedByBoxAndRow();
    void rangeBarsShowTheirFocusAndThePencilIsNamed();
    void theViewerNamesItsTextAndShowsItsFocusAtOnce();

private:
    // The result belongs to the current window and dangles once cleanup() has run, so tests look
    // controls up afresh instead of keeping them.
    template <typename T = QWidget> T *find(const QString &name) const {
        return childControl<T>(*window, name);
    }
    QWidget *picMain() const { return find(QStringLiteral("picMain")); }
    // Qt's accessibility cache owns the interface returned here; callers must not delete it. It
    // stays usable while the object lives, which is why a test may hold one across several steps.
    static QAccessibleInterface *face(QObject *object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    // The window is not among its own children, so its name has to be caught before the child
    // lookup. Other names are looked up as plain QObject, which leaves the kind of control open.
    QAccessibleInterface *face(const QString &name) const {
        return name == QLatin1String("frmAbacuro") ? face(window.get()) : face(find<QObject>(name));
    }
    // A reference to the live session, so its numbers change as soon as the next problem is drawn.
    // A test that needs the old numbers takes a copy first, as the step loop does with "before".
    const DrillSession &session() const { return window->engine().session(); }
    // What the drill surface says now, once the window has told it.
    QString surfaceName() const {
        // Events still waiting are handled first; without this the name could be read before the
        // window has caught up with the last key or click.
        QCoreApplication::processEvents();
        return face(picMain())->text(QAccessible::Name);
    }
    QString surfaceDescription() const {
        QCoreApplication::processEvents();
        return face(picMain())->text(QAccessible::Description);
    }
    QString problemWords() const {
        // Builds the expected words from the session's numbers, apart from DrillSpeech, so that
        // the two can be compared. With 7 and 8 in an addition the result is "7 plus 8 equals";
        // the caller adds either a question mark or the typed digits. An operation not yet chosen
        // would also read as "plus", so this is meant for use once a problem is up.
        const QString sign = session().opType == OpType::Minus   ? QStringLiteral("minus")
                             : session().opType == OpType::Multi ? QStringLiteral("times")
                                                                 : QStringLiteral("plus");
        return QStringLiteral("%1 %2 %3 equals").arg(session().num1).arg(sign).arg(session().num2);
    }
    // Worked out from the numbers in the session at the moment of the call. After a right answer
    // or Solve it already belongs to the next problem, so the digits to type must be fetched
    // before Enter is sent.
    int answer() const { return resultOf(session().opType, session().num1, session().num2); }
    // Reads the checked state as an assistive tool would, not from the session. The names come
    // back in the fixed order Plus, Minus, Multiply, so a result can be compared with a plain
    // list.
    QStringList checkedButtons() const {
        QStringList checked;
        for (const char *name : {"imgOper_15", "imgOper_17", "imgOper_19"}) {
            if (face(QString::fromLatin1(name))->state().checked) {
                checked << QString::fromLatin1(name);
            }
        }
        return checked;
    }
    void choose(OpType op, Choice how);
    // The words announced since the recorder was cleared, in order, each with
    // the words its notice had when it was shown.
    static QStringList announcements() {
        // Keeps the show events whose object is named as an announcer, and drops those of other
        // widgets that happen to appear. The object is tested first because it may have been
        // destroyed since the event was recorded.
        QStringList said;
        for (const AccessibleEventRecorder::Event &event : AccessibleEventRecorder::events()) {
            if (event.type == QAccessible::ObjectShow && event.object &&
                event.object->objectName().startsWith(QLatin1String("announcer_"))) {
                said << event.name;
            }
        }
        return said;
    }
    // Sends the keys straight to the drill surface, wherever the focus is. Backspace and Return
    // are written as \b and \r; any other character must be a digit, since its key is found by its
    // distance from '0': '7' gives Key_0 + 7, which is Key_7.
    void type(const QString &keys) {
        for (const QChar c : keys) {
            QTest::keyClick(picMain(), c == QLatin1Char('\b') ? Qt::Key_Backspace
                                       : c == QLatin1Char('\r')
                                           ? Qt::Key_Return
                                           : Qt::Key(Qt::Key_0 + (c.unicode() - '0')));
        }
    }

    // The window is built without this catalogue. It serves as the source of the images that the
    // window's pixels are compared with, and of the pencil picture handed to the settings dialog.
    std::unique_ptr<PictureCatalogue> pictures;
    // Replaced in init() and emptied in cleanup(), so chosen operations, scores and typed digits
    // don't carry over from one row to the next.
    std::unique_ptr<frmAbacuro> window;
};

// Runs before each row. The ranges are set before a test can press Go, so the first problem
// already keeps to them.
void DrillAccessibilityTest::init() {
    window = std::make_unique<frmAbacuro>();
    // Two-digit sums, so that an answer is typed and erased digit by digit.
    window->ranges().addLow = 5;
    // With both numbers between 5 and 9 the sums run from 10 to 18. Tests that type the first
    // digit, then the second, rely on this.
    window->ranges().addHigh = 9;
    window->show();
    // Focus and painting depend on the window being up. The recorder is cleared last, so that the
    // events of opening the window aren't counted as a test's own.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    AccessibleEventRecorder::clear();
}

// Chooses an operation in one of three ways, so that tests can show that mouse, accessible press
// and keyboard lead to the same state. It returns after the pending events have run, so names and
// recorded events can be read at once. The operation must be a real one: the chord branch takes
// whatever is neither Add nor Minus as Multiply.
void DrillAccessibilityTest::choose(OpType op, Choice how) {
    auto *button = find<QLabel>(QStringLiteral("imgOper_%1").arg(operButtonIndex(op)));
    switch (how) {
    case Choice::Mouse:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Choice::Press:
        // This is the path a screen reader takes to press the button; no mouse or key event is
        // made by the test.
        face(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    case Choice::Chord: {
        const Qt::Key key = op == OpType::Add     ? Qt::Key_Plus
                            : op == OpType::Minus ? Qt::Key_Minus
                                                  : Qt::Key_Asterisk;
        // The chord goes to whatever has the focus, as from a real keyboard, and not to the button
        // it stands for. These are the sign chords, such as Alt and plus; the letter chords are
        // checked as reported bindings elsewhere.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        break;
    }
    }
    QCoreApplication::processEvents();
}

// Answers are given as text because their noughts matter: 007 must be read back as typed, not as
// 7. A row without an operation leaves the slots empty and expects nothing to be said.
void DrillAccessibilityTest::problemsAreSaidFromTheSlots_data() {
    QTest::addColumn<int>("num1");
    QTest::addColumn<OpType>("op");
    QTest::addColumn<int>("num2");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("no problem yet") << 0 << OpType::None << 0 << QString() << QString();
    QTest::newRow("a question until a digit is typed")
        << 7 << OpType::Add << 7 << QString() << "7 plus 7 equals?";
    QTest::newRow("the answer as a number")
        << 7 << OpType::Add << 7 << QStringLiteral("14") << "7 plus 7 equals 14";
    QTest::newRow("leading noughts as typed")
        << 3 << OpType::Add << 4 << QStringLiteral("007") << "3 plus 4 equals 007";
    QTest::newRow("two digits less one")
        << 12 << OpType::Minus << 5 << QStringLiteral("7") << "12 minus 5 equals 7";
    QTest::newRow("noughts inside numbers and answers")
        << 105 << OpType::Multi << 10 << QStringLiteral("1050") << "105 times 10 equals 1050";
}

// Needs no window. The problem is laid out as slots of pictures, the typed digits are put in after
// it, and the words are read back from the pictures alone. This shows that speech can be derived
// from what is drawn, including numbers that take several slots, such as 105.
void DrillAccessibilityTest::problemsAreSaidFromTheSlots() {
    QFETCH(int, num1);
    QFETCH(OpType, op);
    QFETCH(int, num2);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    DrillSpeech::Slots slots{};
    if (op != OpType::None) {
        // The layout takes 16-bit numbers, while the test columns hold plain ints; the values in
        // the rows fit easily.
        const ExpressionLayout layout = ExpressionLayout::of(static_cast<std::int16_t>(num1), op,
                                                             static_cast<std::int16_t>(num2));
        slots = layout.slots;
        // Digits go in from the first answer slot onwards: for "14" the picture of 1 lands at
        // ansStart and that of 4 at ansStart + 1. Without typed digits the loop does nothing, and
        // the problem is read as a question.
        for (qsizetype i = 0; i < typed.size(); ++i) {
            slots.at(static_cast<std::size_t>(layout.ansStart + i)) =
                Pictures::digit(typed.at(i).digitValue());
        }
    }
    QCOMPARE(DrillSpeech::problem(slots), said);
}

// The shown side is built by DrillTexts, so it carries the line breaks and signs of the real
// messages. The said side is mostly written out in full, so a change of wording in DrillTexts has
// to be made here too.
void DrillAccessibilityTest::messagesAreSaidOnOneLine_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("a prompt") << words(DrillTexts::goPrompt) << words(DrillTexts::goPrompt);
    QTest::newRow("right")
        << QString::fromStdString(DrillTexts::correctMessage())
        << QStringLiteral(
               "Correct!! Next one! Type the Answer and press the Enter key to continue");
    QTest::newRow("wrong, its stop on the next line")
        << QString::fromStdString(DrillTexts::wrongMessage("13"))
        << QStringLiteral(
               "Oops! You entered 13. Try again, or click the Solve button to skip this question");
    QTest::newRow("solved, signs in words")
        << QString::fromStdString(DrillTexts::solveMessage(7, OpType::Multi, 8, 56))
        << QStringLiteral("7 times 8 equals 56. Next one! Type the Answer and press the Enter key "
                          "to continue");
    QTest::newRow("solved subtraction")
        << QString::fromStdString(DrillTexts::solveMessage(12, OpType::Minus, 5, 7))
        << QStringLiteral("12 minus 5 equals 7. Next one! Type the Answer and press the Enter key "
                          "to continue");
}

// Checks the conversion on its own, without a window: line breaks have to become single spaces or
// vanish before a full stop, and signs have to become words.
void DrillAccessibilityTest::messagesAreSaidOnOneLine() {
    QFETCH(QString, shown);
    QFETCH(QString, said);
    QCOMPARE(DrillSpeech::message(shown.toStdString()), said);
}

// These are the values of a window just opened, before an operation is chosen. A role of NoRole
// stands for a control that is kept out of the accessible tree.
void DrillAccessibilityTest::eachControlHasItsRoleAndName_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const char *control, QAccessible::Role role, const QString &name,
                        const QString &description) {
        // The control's name doubles as the row's name, so a failure says which control it was.
        QTest::newRow(control) << QString::fromLatin1(control) << role << name << description;
    };
    row("frmAbacuro", QAccessible::Window, QStringLiteral("Abacuro"), QString());
    // The start prompt as said ends with the keys that follow it.
    row("picMain", QAccessible::Client,
        words(DrillTexts::startPrompt) +
            QStringLiteral(". Press Alt+P for Plus, Alt+N for Minus or Alt+M for Multiply, then "
                           "Alt+G for Go."),
        QString());
    row("imgOper_15", QAccessible::CheckBox, QStringLiteral("Plus"),
        QStringLiteral("Plus (Alt+P, Alt++)"));
    row("imgOper_17", QAccessible::CheckBox, QStringLiteral("Minus"),
        QStringLiteral("Minus (Alt+N, Alt+-)"));
    row("imgOper_19", QAccessible::CheckBox, QStringLiteral("Multiply"),
        QStringLiteral("Multiply (Alt+M, Alt+*)"));
    row("imgGo", QAccessible::Button, QStringLiteral("Go"), QStringLiteral("Go (Alt+G)"));
    row("imgReward", QAccessible::Graphic, QStringLiteral("Reward"),
        QStringLiteral("A cheerful picture"));
    // The clock's box is named by its caption, its buddy.
    row("Picture1", QAccessible::Grouping, QStringLiteral("Time"), QString());
    // An announcer is out of the tree until it has said something.
    row("announcer_0", QAccessible::NoRole, QString(), QString());
    // Expression slots and drawn shapes or lines are pictures without meaning of their own. They
    // stay at NoRole even when a problem is up, unlike the announcers, which join the tree once
    // used.
    row("img_0", QAccessible::NoRole, QString(), QString());
    row("shp_0", QAccessible::NoRole, QString(), QString());
    row("Line1", QAccessible::NoRole, QString(), QString());
    const char *boxes[] = {"Add", "Subtract", "Multiply"};
    const char *tallies[] = {"lblAdd_%1", "lblMinus_%1", "lblMult_%1"};
    const char *rows[] = {"Correct", "Wrong", "Assisted"};
    // Nine tallies from three boxes and three rows. For box 1 and row 2 the control is lblMinus_2
    // and its name "Subtract, Assisted: 0". The count is part of the name, and it is 0 because the
    // session has not begun.
    for (int box = 0; box < 3; ++box) {
        for (int r = 0; r < 3; ++r) {
            const QString control = QString::fromLatin1(tallies[box]).arg(r);
            QTest::newRow(qPrintable(control))
                << control << QAccessible::StaticText
                << QStringLiteral("%1, %2: 0")
                       .arg(QLatin1String(boxes[box]), QLatin1String(rows[r]))
                << QString();
        }
    }
}

void DrillAccessibilityTest::eachControlHasItsRoleAndName() {
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface *accessible = face(control);
    // Controls outside the tree must still give an interface: they are marked by their role and
    // empty texts, not by a null pointer.
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

// Walks the surface's children as an assistive tool would, once a problem is up. By then the
// announcer has spoken and is expected in the list, though on a fresh window it has no role.
void DrillAccessibilityTest::theSurfaceListsOnlyControlsThatMeanSomething() {
    // Once a problem is shown the slots have pictures; they still say nothing.
    choose(OpType::Add, Choice::Mouse);
    QTest::mouseClick(find(QStringLiteral("imgGo")), Qt::LeftButton);
    QAccessibleInterface *surface = face(picMain());
    QSet<QString> listed;
    // Parent, child and index must agree with one another. Since controls are left out of the
    // list, the index counts the listed ones; a tool stepping to a neighbour would land on the
    // wrong control if indexOfChild() counted the hidden ones too.
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface *child = surface->child(i);
        QVERIFY(child != nullptr);
        QVERIFY2(child->role() != QAccessible::NoRole, qPrintable(child->object()->objectName()));
        QCOMPARE(child->parent(), surface);
        QCOMPARE(surface->indexOfChild(child), i);
        listed << child->object()->objectName();
    }
    // A sample of the controls that must be there, so that an empty list can't pass the loop
    // above.
    for (const char *shown : {"imgOper_15", "imgGo", "imgReward", "lblAdd_0", "lblInfo", "cmdExit",
                              "Picture1", "announcer_0"}) {
        QVERIFY2(listed.contains(QString::fromLatin1(shown)), shown);
    }
    for (int slot = 0; slot < ExpressionLayout::slotCount; ++slot) {
        QVERIFY(!listed.contains(QStringLiteral("img_%1").arg(slot)));
    }
    for (const char *drawn : {"shp_0", "shp_3", "Line1", "Line4"}) {
        QVERIFY2(!listed.contains(QString::fromLatin1(drawn)), drawn);
    }
    // What a point on the surface hits is what the list holds.
    const QRect slot = find(QStringLiteral("img_0"))->geometry();
    // childAt() expects screen coordinates, while the slot's geometry is relative to the surface.
    // The hit may be nothing or something with a role, but not the slot's picture.
    const QPoint onSlot = picMain()->mapToGlobal(slot.center());
    QAccessibleInterface *hit = surface->childAt(onSlot.x(), onSlot.y());
    QVERIFY(hit == nullptr || hit->role() != QAccessible::NoRole);
}

// Chords are held in one string, parted by semicolons: "Alt+P;Alt++" stands for Alt+P and Alt++.
// Their order is part of what is checked.
void DrillAccessibilityTest::pictureButtonsPressWithTheirChords_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("Plus") << QStringLiteral("imgOper_15") << QStringLiteral("Alt+P;Alt++") << true;
    QTest::newRow("Minus") << QStringLiteral("imgOper_17") << QStringLiteral("Alt+N;Alt+-") << true;
    QTest::newRow("Multiply") << QStringLiteral("imgOper_19") << QStringLiteral("Alt+M;Alt+*")
                              << true;
    QTest::newRow("Go") << QStringLiteral("imgGo") << QStringLiteral("Alt+G") << false;
}

// Checks what the buttons report about themselves; the presses are carried out in the tests that
// follow.
void DrillAccessibilityTest::pictureButtonsPressWithTheirChords() {
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(bool, checkable);
    QAccessibleActionInterface *actions = face(control)->actionInterface();
    QVERIFY(actions != nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    // The list must match exactly. Even the checkable operation buttons offer a press and no
    // separate toggle.
    QCOMPARE(actions->actionNames(), QStringList{press});
    QCOMPARE(actions->keyBindingsForAction(press), keys.split(QLatin1Char(';')));
    QCOMPARE(bool(face(control)->state().checkable), checkable);
    // Pictures that are no buttons have nothing to press.
    QVERIFY(face(QStringLiteral("imgReward"))->actionInterface()->actionNames().isEmpty());
}

// The rows cover the three ways of choosing, and both a change from one operation to another and a
// first choice, where no button has to be unchecked.
void DrillAccessibilityTest::choosingAnOperationChecksItsButtonAlone_data() {
    QTest::addColumn<OpType>("before");
    QTest::addColumn<OpType>("op");
    QTest::addColumn<Choice>("how");
    QTest::newRow("Minus by its press after Plus") << OpType::Add << OpType::Minus << Choice::Press;
    QTest::newRow("Multiply by its chord after Minus")
        << OpType::Minus << OpType::Multi << Choice::Chord;
    QTest::newRow("Plus by the mouse after Multiply")
        << OpType::Multi << OpType::Add << Choice::Mouse;
    QTest::newRow("Plus by its chord first") << OpType::None << OpType::Add << Choice::Chord;
}

// Checks the state and the events apart: a button could be drawn as checked without telling so, or
// the other way round.
void DrillAccessibilityTest::choosingAnOperationChecksItsButtonAlone() {
    QFETCH(OpType, before);
    QFETCH(OpType, op);
    QFETCH(Choice, how);
    const auto button = [this](OpType o) {
        return find<QLabel>(QStringLiteral("imgOper_%1").arg(operButtonIndex(o)));
    };
    if (before != OpType::None) {
        choose(before, Choice::Mouse);
    }
    // Clears away what the earlier choice told, so that the events below come from the choice
    // under test.
    AccessibleEventRecorder::clear();
    choose(op, how);
    QCOMPARE(session().opType, op);
    QCOMPARE(checkedButtons(), QStringList{button(op)->objectName()});
    // The buttons whose checked state changed, and only those, say so.
    QSet<QObject *> told;
    // A state event counts if its checked flag is among those that changed. The set drops repeats,
    // so this checks who told, not how often.
    for (const AccessibleEventRecorder::Event &event : AccessibleEventRecorder::events()) {
        if (event.type == QAccessible::StateChanged && event.changed.checked) {
            told << event.object.data();
        }
    }
    // From Plus to Minus both buttons change, so both must tell. On a first choice the set holds
    // the new button alone.
    QSet<QObject *> changed{button(op)};
    if (before != OpType::None) {
        changed << button(before);
    }
    QCOMPARE(told, changed);
}

// Go is hidden until an operation is chosen, yet its interface can be reached all the time. A
// press sent while it is hidden must not begin a problem, so the count is checked before and after
// it shows.
void DrillAccessibilityTest::goPressesOnlyOnceItShows() {
    QAccessibleInterface *go = face(QStringLiteral("imgGo"));
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(go->state().invisible);
    go->actionInterface()->doAction(press);
    // The explicit 16-bit type is there because QCOMPARE wants both sides to be of the same type.
    QCOMPARE(session().probCount, std::int16_t{0});

    choose(OpType::Add, Choice::Press);
    QVERIFY(!go->state().invisible);
    go->actionInterface()->doAction(press);
    // As a click: a problem, Go up again, the focus on the surface.
    QCOMPARE(session().probCount, std::int16_t{1});
    QCOMPARE(find<QLabel>(QStringLiteral("imgGo"))->pixmap().toImage(),
             pictures->picture(Pictures::goUp).toImage());
    QCOMPARE(QApplication::focusWidget(), picMain());
    QVERIFY(face(picMain())->state().focused);
    QCOMPARE(surfaceName(), problemWords() + QLatin1Char('?'));
}

// Walks one session through a table of steps. Each step starts from the state the one before it
// left, so their order matters: the erasing steps need the two digits typed earlier, and the wrong
// answer needs an empty answer field. For each step the surface's name, its events and the
// announcement are checked together.
void DrillAccessibilityTest::eachEventIsAnnouncedOnceVerdictFirst() {
    const QString instruction = words(DrillTexts::typePrompt);
    DrillSession before; // the session as the step found it
    QString nameBefore;  // and what the surface said then
    QString typed;       // the digits the step typed before Enter
    // For an answer of 15, digits(1) is "1" and digits(2) is "15". Both follow the current
    // problem, so they are of use only until it changes.
    const auto digits = [this](int count) { return QString::number(answer()).left(count); };
    const auto question = [this] { return problemWords() + QLatin1Char('?'); };
    const auto withAnswer = [this](const QString &answerTyped) {
        return problemWords() + QLatin1Char(' ') + answerTyped;
    };
    // Types the digits and lets their echoes and name changes pass, then clears the recorder
    // before Enter. What is left to read is the verdict and the next question. An empty answer
    // goes through as a bare Enter.
    const auto enter = [&](const QString &answerTyped) {
        typed = answerTyped;
        type(typed);
        QCoreApplication::processEvents();
        AccessibleEventRecorder::clear(); // what Enter tells, alone
        type(QStringLiteral("\r"));
    };
    // The expected words are functions, not strings, because the numbers are drawn at run time:
    // they are called after the step has acted, when the new problem is known. An empty
    // announcement means that nothing may be announced.
    struct Step {
        const char *what;
        std::function<void()> act;
        std::function<QString()> name;      // of the surface, after the step
        std::function<QString()> announced; // once, or nothing
        Events told;                        // by the surface, in order
    };
    const auto nothing = [] { return QString(); };
    // With 7 plus 8, typing gives the names "7 plus 8 equals 1" and "7 plus 8 equals 15". Erasing
    // announces "erased 5, 1" and then "erased 1". Steps that leave the name as it was, such as a
    // further erase or a bare Enter, expect no event from the surface.
    const std::vector<Step> steps = {
        {"Plus chosen",
         [&] { choose(OpType::Add, Choice::Mouse); },
         [] { return words(DrillTexts::goPrompt) + QStringLiteral(" Press Alt+G for Go."); },
         [] { return QStringLiteral("Plus chosen. Press Alt+G for Go."); },
         {nameChanged}},
        // The first problem of a session brings the instruction, once.
        {"Go",
         [&] { QTest::mouseClick(find(QStringLiteral("imgGo")), Qt::LeftButton); },
         question,
         [&] { return question() + QLatin1Char(' ') + instruction; },
         {nameChanged}},
        {"first digit",
         [&] { type(digits(1)); },
         [&] { return withAnswer(digits(1)); },
         [&] { return digits(1); },
         {nameChanged}},
        {"second digit",
         [&] { type(digits(2).mid(1)); },
         [&] { return withAnswer(digits(2)); },
         [&] { return digits(2); },
         {nameChanged}},
        {"one erased",
         [&] { type(QStringLiteral("\b")); },
         [&] { return withAnswer(digits(1)); },
         [&] { return QStringLiteral("erased %1, %2").arg(digits(2).mid(1), digits(1)); },
         {nameChanged}},
        {"the other erased",
         [&] { type(QStringLiteral("\b")); },
         question,
         [&] { return QStringLiteral("erased %1").arg(digits(1)); },
         {nameChanged}},
        {"nothing left to erase", [&] { type(QStringLiteral("\b")); }, question, nothing, {}},
        {"a wrong answer",
         [&] { enter(QString::number(answer() + 1)); },
         question,
         [&] { return QStringLiteral("Not %1. %2").arg(typed, question()); },
         {nameChanged}},
        {"an empty answer, judged as 0",
         [&] { enter(QString()); },
         question,
         [&] { return QStringLiteral("Not 0. %1").arg(question()); },
         {}},
        {"the right answer",
         [&] {
             // The ranges are changed before Enter, since Enter itself draws the next problem. The
             // answer typed is still that of the problem on screen; the next sums lie between 26
             // and 30.
             window->ranges().addLow = 13;
             window->ranges().addHigh = 15;
             enter(QString::number(answer()));
         },
         question,
         [&] { return QStringLiteral("Correct! ") + question(); },
         {nameChanged}},
        // Each next problem is drawn from other numbers, so that its name is another.
        {"right again",
         [&] {
             window->ranges().addLow = 10;
             window->ranges().addHigh = 12;
             enter(QString::number(answer()));
         },
         question,
         [&] { return QStringLiteral("Correct! ") + question(); },
         {nameChanged}},
        // Other numbers again, so that the next problem's name is another.
        {"Solve",
         [&] {
             // No digit is typed before Solve, so the surface reads as a question both before and
             // after. Only different numbers make the name change and its event certain.
             window->ranges().addLow = 20;
             window->ranges().addHigh = 22;
             find<QPushButton>(QStringLiteral("cmdSolve"))->click();
         },
         question,
         [&] {
             // By now the session holds the next problem, so the solved one is read from the copy
             // taken before the step. For 10 and 12 this begins "10 plus 12 is 22. Next: " and
             // ends with the new question.
             return QStringLiteral("%1 plus %2 is %3. Next: %4")
                 .arg(before.num1)
                 .arg(before.num2)
                 .arg(before.num1 + before.num2)
                 .arg(question());
         },
         {nameChanged}},
        // Reset keeps the problem and the typed answer, and begins a session:
        // the instruction comes again.
        {"Reset",
         [&] {
             // The recorder isn't cleared between the digit and the click, and no events are
             // processed there. The step expects one announcement and one name change for the two
             // together.
             type(digits(1));
             find<QPushButton>(QStringLiteral("cmdReset"))->click();
         },
         [&] { return withAnswer(digits(1)); },
         [&] {
             return QStringLiteral("The scores were cleared. %1 %2")
                 .arg(withAnswer(digits(1)), instruction);
         },
         {nameChanged}},
        // The clock's ticks leave the surface alone.
        {"a tick of the clock",
         [&] { QTest::qWait(1100); },
         [&] { return nameBefore; },
         nothing,
         {}},
    };
    // The recorder is cleared and the old state copied before the step acts, as the step's own
    // expectations refer back to both.
    for (const Step &step : steps) {
        AccessibleEventRecorder::clear();
        before = session();
        nameBefore = surfaceName();
        step.act();
        // The surface's events are taken down right after the step and before its name and
        // description are read, so that reading can't add to them.
        const Events told = [&] {
            QCoreApplication::processEvents();
            return AccessibleEventRecorder::typesFrom(picMain());
        }();
        QVERIFY2(surfaceName() == step.name(),
                 qPrintable(QLatin1String(step.what) + QStringLiteral(": ") + surfaceName()));
        // The messages are on screen and in lblInfo; the surface describes nothing.
        QCOMPARE(surfaceDescription(), QString());
        const QStringList announced = announcements();
        const QString expected = step.announced();
        // Compared as a list, so that a second announcement fails the step even if its words are
        // right.
        QVERIFY2(announced == (expected.isEmpty() ? QStringList() : QStringList{expected}),
                 qPrintable(QLatin1String(step.what) + QStringLiteral(": ") +
                            announced.join(QLatin1Char('|'))));
        QVERIFY2(told == step.told, qPrintable(QStringLiteral("%1: %2 events, %3 expected")
                                                   .arg(QLatin1String(step.what))
                                                   .arg(told.size())
                                                   .arg(step.told.size())));
    }
}

// A screen reader behind by an event reads the notice of that event after
// the next one was shown: it must still say its own words.
void DrillAccessibilityTest::aNoticeKeepsItsWordsAfterTheNextAnnouncement() {
    // An addition is up and its announcements are recorded before the loop; clearing inside the
    // loop leaves them out of the count.
    choose(OpType::Add, Choice::Press);
    QTest::mouseClick(find(QStringLiteral("imgGo")), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Holds each notice beside the words it had when shown. A QPointer turns null if the notice is
    // destroyed, so no stale address is kept.
    std::vector<std::pair<QPointer<QObject>, QString>> shown;
    for (const QString &key : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("\b")}) {
        AccessibleEventRecorder::clear();
        type(key);
        QCoreApplication::processEvents();
        for (const AccessibleEventRecorder::Event &event : AccessibleEventRecorder::events()) {
            // Any widget shown counts here, not just announcers, so the total of three also means
            // that a key makes nothing else appear.
            if (event.type == QAccessible::ObjectShow) {
                shown.emplace_back(event.object, event.name);
            }
        }
    }
    QCOMPARE(shown.size(), std::size_t{3});
    // Read after the last key. If one object were rewritten for each announcement, the notice for
    // the first digit would now carry the words of the erasure and fail here.
    for (const auto &[notice, words] : shown) {
        QCOMPARE(face(notice.data())->text(QAccessible::Name), words);
    }
}

// Covers a command button and a picture button. Digits typed there must leave the answer empty and
// bring a single hint, however many are typed before the focus returns to the surface.
void DrillAccessibilityTest::aDigitOnAButtonIsToldOnceAndNotTaken() {
    window->activateWindow();
    // Qt reports a focus widget only for the active window, so the focus checks below have to wait
    // for it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    choose(OpType::Add, Choice::Press);
    QTest::mouseClick(find(QStringLiteral("imgGo")), Qt::LeftButton);
    const QString notTaken =
        QStringLiteral("Type the answer on the drill picture: press Tab until you reach it.");
    // Takes the announcements and empties the recorder in one go, so two calls in a row don't see
    // the same words twice. Called for its effect alone, it throws away what was said so far.
    const auto announced = [&] {
        QCoreApplication::processEvents();
        const QStringList said = announcements();
        AccessibleEventRecorder::clear();
        return said;
    };
    announced();
    for (const char *away : {"cmdReset", "imgOper_17"}) {
        find(QString::fromLatin1(away))->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), find(QString::fromLatin1(away)));
        AccessibleEventRecorder::clear();
        // Three digits of the main row and then one of the keypad: four keys, one hint.
        for (const Qt::Key digit : {Qt::Key_5, Qt::Key_6, Qt::Key_7}) {
            QTest::keyClick(QApplication::focusWidget(), digit);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_8, Qt::KeypadModifier);
        const QStringList said = announced();
        QVERIFY2(said == QStringList{notTaken},
                 qPrintable(QLatin1String(away) + said.join(QLatin1Char('|'))));
        QCOMPARE(session().ansText, std::string());
        // Back on the surface, a digit is taken and echoed; away again, told again.
        picMain()->setFocus(Qt::TabFocusReason);
        type(QStringLiteral("4"));
        QCOMPARE(announced(), QStringList{QStringLiteral("4")});
        // Takes the 4 back, so that the answer is empty again for the next button's check; what
        // the erasure announced is thrown away.
        type(QStringLiteral("\b"));
        announced();
    }
}

// The clock's text is minutes and seconds parted by a point, so "01.03" is read as 1 minute 3
// seconds. A right answer moves on to the next problem and a wrong one stays: "rw" ends on problem
// 2 with one of two right, 50 percent, while "w" is still on problem 1.
void DrillAccessibilityTest::altQSaysTheProblemTheScoreAndTheTime_data() {
    QTest::addColumn<QString>("answers"); // typed on a fresh problem each, "r" right, "w" wrong
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("said");
    QTest::newRow("before anything")
        << QString() << QStringLiteral("00.00") << "Problem 0, score none yet, time 0 seconds.";
    QTest::newRow("one right") << QStringLiteral("r") << QStringLiteral("00.01")
                               << "Problem 2, score 100 percent, time 1 second.";
    QTest::newRow("one right, then wrong")
        << QStringLiteral("rw") << QStringLiteral("01.03")
        << "Problem 2, score 50 percent, time 1 minute 3 seconds.";
    QTest::newRow("whole minutes") << QStringLiteral("w") << QStringLiteral("02.00")
                                   << "Problem 1, score 0 percent, time 2 minutes 0 seconds.";
}

void DrillAccessibilityTest::altQSaysTheProblemTheScoreAndTheTime() {
    QFETCH(QString, answers);
    QFETCH(QString, clock);
    QFETCH(QString, said);
    if (!answers.isEmpty()) {
        choose(OpType::Add, Choice::Press);
        QTest::mouseClick(find(QStringLiteral("imgGo")), Qt::LeftButton);
    }
    // The answer is worked out anew for each letter, because a right one has brought up other
    // numbers. A wrong one is made by adding 1.
    for (const QChar verdict : answers) {
        type(QString::number(verdict == QLatin1Char('r') ? answer() : answer() + 1) +
             QLatin1Char('\r'));
    }
    // What the clock shows is what is said.
    find<QLabel>(QStringLiteral("lblTime"))->setText(clock);
    // The test runs no event loop between setting the clock's text and reading the announcement,
    // so a tick can't replace the text. It also means that the notice must be out by the time the
    // key press returns.
    AccessibleEventRecorder::clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(announcements(), QStringList{said});
    // The figures are labelled by their captions.
    for (const auto &[figure, caption] :
         {std::pair{"lbltotDone", "Problem No."}, std::pair{"lblScore", "Score"}}) {
        // Each relation is a pair whose first part is the labelling interface. Exactly one is
        // expected, so that a figure isn't read out with two captions.
        const auto labels = face(QString::fromLatin1(figure))->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString::fromLatin1(caption));
    }
}

// Looks at single pixels of the painted surface. Where no mark is expected, the pixel must equal
// the background picture at the same point, which also shows that an old mark was painted away.
void DrillAccessibilityTest::focusMarksSurroundWithoutCovering() {
    const auto grabbed = [this] { return picMain()->grab().toImage(); };
    const QColor mark(0xC0, 0x00, 0xC0);
    // The mark's pen, 3 pixels outside what it surrounds, at the middle of its top edge.
    const auto onMark = [](const QRect &area) { return QPoint(area.center().x(), area.top() - 3); };
    const QRect row = Twips::toRect(DrillWindowDesign::expressionRowArea);
    auto *plus = find<QLabel>(QStringLiteral("imgOper_15"));
    auto *minus = find<QLabel>(QStringLiteral("imgOper_17"));
    const QImage art = pictures->background().toImage();

    QImage shown = grabbed();
    // On opening, the focus is on the surface, so the expression row has the mark and the buttons
    // have none.
    QCOMPARE(shown.pixelColor(onMark(row)), mark);
    QCOMPARE(shown.pixelColor(onMark(minus->geometry())),
             art.pixelColor(onMark(minus->geometry())));

    minus->setFocus(Qt::TabFocusReason);
    shown = grabbed();
    // The mark has moved with the focus: the row and the neighbouring button show plain background
    // again.
    QCOMPARE(shown.pixelColor(onMark(minus->geometry())), mark);
    QCOMPARE(shown.pixelColor(onMark(row)), art.pixelColor(onMark(row)));
    QCOMPARE(shown.pixelColor(onMark(plus->geometry())), art.pixelColor(onMark(plus->geometry())));
    // The picture itself stays where it was, as it was.
    QCOMPARE(minus->geometry().topLeft(), QPoint(80, 68));
    // Compares the button's whole area, so that a mark reaching even one pixel into the picture
    // would fail.
    QCOMPARE(shown.copy(minus->geometry()), pictures->picture(17).toImage());

    // A command button's focus is its own style's; the surface marks nothing.
    find(QStringLiteral("cmdReset"))->setFocus(Qt::TabFocusReason);
    shown = grabbed();
    QCOMPARE(shown.pixelColor(onMark(minus->geometry())),
             art.pixelColor(onMark(minus->geometry())));
    QCOMPARE(shown.pixelColor(onMark(row)), art.pixelColor(onMark(row)));
}

// Follows one tally through a right answer and a reset, checking the value it reports and the
// change it tells of.
void DrillAccessibilityTest::talliesReadTheirCounts() {
    const auto value = [this](const char *name) {
        QAccessibleInterface *tally = face(QString::fromLatin1(name));
        const QVariant current = tally->valueInterface()->currentValue();
        // QCOMPARE can't be used here: on failure it returns without a value, which a lambda with
        // a result doesn't allow. A mismatch therefore ends the whole run.
        if (tally->text(QAccessible::Value) != current.toString()) {
            qFatal("%s: text and value differ", name);
        }
        return current.toInt();
    };
    const auto toldValue = [this](const char *name) {
        QObject *tally = find(QString::fromLatin1(name));
        // Gives the last value told by this tally since the recorder was cleared, or an invalid
        // QVariant if it told none. That keeps "told 0" apart from "told nothing".
        QVariant told;
        for (const AccessibleEventRecorder::Event &event : AccessibleEventRecorder::events()) {
            if (event.object == tally && event.type == QAccessible::ValueChanged) {
                told = event.value;
            }
        }
        return told;
    };
    QCOMPARE(value("lblAdd_0"), 0);
    choose(OpType::Add, Choice::Mouse);
    QTest::mouseClick(find(QStringLiteral("imgGo")), Qt::LeftButton);
    AccessibleEventRecorder::clear();
    type(QString::number(answer()) + QLatin1Char('\r'));
    // The label of a zero tally is blank on screen, yet its accessible value must still read 0.
    QCOMPARE(find<QLabel>(QStringLiteral("lblAdd_1"))->text(), QString());
    QCOMPARE(value("lblAdd_0"), 1);
    QCOMPARE(value("lblAdd_1"), 0);
    QCOMPARE(toldValue("lblAdd_0"), QVariant(1));
    // A tally whose count didn't change must keep quiet.
    QVERIFY(!toldValue("lblAdd_1").isValid());

    AccessibleEventRecorder::clear();
    find<QPushButton>(QStringLiteral("cmdReset"))->click();
    QCOMPARE(value("lblAdd_0"), 0);
    QCOMPARE(toldValue("lblAdd_0"), QVariant(0));
}

void DrillAccessibilityTest::rangeBarsAreNamedByBoxAndRow_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("name");
    const char *bars[] = {"hsAl", "hsAh", "hsSl", "hsSh", "hsMl", "hsMh"};
    const char *boxes[] = {"Add", "Subtract", "Multiply"};
    // The bars come in pairs per box, lowest before highest. For i = 3, hsSh, i / 2 picks
    // "Subtract" and the odd index picks "Highest number".
    for (int i = 0; i < 6; ++i) {
        QTest::newRow(bars[i]) << QString::fromLatin1(bars[i])
                               << QStringLiteral("%1, %2").arg(
                                      QLatin1String(boxes[i / 2]),
                                      i % 2 == 0 ? QStringLiteral("Lowest number")
                                                 : QStringLiteral("Highest number"));
    }
}

// The dialog isn't shown, so the names have to be in place once it is built. Its ranges and store
// are declared before it and so are destroyed after it.
void DrillAccessibilityTest::rangeBarsAreNamedByBoxAndRow() {
    QFETCH(QString, bar);
    QFETCH(QString, name);
    DrillRanges ranges = DrillRanges::defaults();
    SettingsStore store;
    frmConfig dialog(ranges, store, QPixmap());
    auto *scrollBar = dialog.findChild<QScrollBar *>(bar);
    QVERIFY(scrollBar != nullptr);
    QAccessibleInterface *accessible = face(scrollBar);
    QCOMPARE(accessible->role(), QAccessible::ScrollBar);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// Compares images of one bar with and without the focus, so the test doesn't depend on how the
// outline looks. The real pencil picture is passed in, as the last check needs a label that has
// one.
void DrillAccessibilityTest::rangeBarsShowTheirFocusAndThePencilIsNamed() {
    DrillRanges ranges = DrillRanges::defaults();
    SettingsStore store;
    frmConfig dialog(ranges, store, pictures->pencilPicture());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *first = dialog.findChild<QScrollBar *>(QStringLiteral("hsAl"));
    auto *second = dialog.findChild<QScrollBar *>(QStringLiteral("hsAh"));
    // The dialog opens with the focus on the first bar, and shows it there.
    QTRY_VERIFY(first->hasFocus());
    const QImage focused = first->grab().toImage();
    second->setFocus(Qt::TabFocusReason);
    QVERIFY(!first->hasFocus());
    const QImage unfocused = first->grab().toImage();
    QVERIFY(focused != unfocused);
    // The outline is the focus's alone: the bar draws as before without it.
    second->clearFocus();
    QCOMPARE(first->grab().toImage(), unfocused);
    // Without this flag the loop would pass if no label had a picture at all.
    bool pencilNamed = false;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (!label->pixmap().isNull()) {
            QCOMPARE(face(label)->text(QAccessible::Name), QStringLiteral("Pencil"));
            pencilNamed = true;
        }
    }
    QVERIFY(pencilNamed);
}

void DrillAccessibilityTest::theViewerNamesItsTextAndShowsItsFocusAtOnce() {
    {
        // The viewer lives in a block of its own, so that it is gone before the help window is
        // opened below.
        frmReport viewer;
        viewer.setText(QStringLiteral("12 + 7 = 19"));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto *text = viewer.findChild<QWidget *>(QStringLiteral("txtReport"));
        QCOMPARE(face(text)->text(QAccessible::Name), QStringLiteral("Today's Report text"));
        // Close has the focus from the start and shows it: it looks otherwise
        // once the focus is on Print.
        auto *close = viewer.findChild<QPushButton *>(QStringLiteral("cmdClose"));
        // The focus may arrive a little after the window is exposed, so this waits for it instead
        // of asking once.
        QTRY_VERIFY(close->hasFocus());
        const QImage focused = close->grab().toImage();
        viewer.findChild<QWidget *>(QStringLiteral("cmdPrint"))->setFocus(Qt::OtherFocusReason);
        QVERIFY(close->grab().toImage() != focused);
    }
    // Info shows the help text, named so.
    QString named;
    // Has to be set up before the click: the help window is modal and holds the click until it is
    // closed. The timer fires inside that window's event loop, reads the name and accepts the
    // dialog, which lets the click return. If another window or none is active, the name stays
    // empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto *viewer = qobject_cast<frmReport *>(QApplication::activeModalWidget())) {
            named = face(viewer->findChild<QWidget *>(QStringLiteral("txtReport")))
                        ->text(QAccessible::Name);
            viewer->accept();
        }
    });
    find<QPushButton>(QStringLiteral("cmdWho"))->click();
    QCOMPARE(named, QStringLiteral("Help text"));
}

// Written out by hand so that the folders object is made before the application and outlives it.
// It needs a name, since an unnamed temporary would be destroyed at the end of its own line. The
// exit code is the result of qExec, which is zero when no test failed.
int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    DrillAccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DrillAccessibilityTest.moc"
