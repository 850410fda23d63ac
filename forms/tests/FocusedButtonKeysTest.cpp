// The Enter rule on a small dialog: two push buttons (the second the dialog's
// default, which Qt would press on Enter), a line edit between them in the
// focus chain, and a tool button.
#include "FocusedButtonKeys.h"

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The dialog comes first because the other widgets take it as their parent in their initialisers.
// It owns them and deletes them when the form goes. The click handlers hold the form's address, so
// a form has to stay where it was made.
struct Form {
    QDialog dialog;
    QPushButton *first = new QPushButton(QStringLiteral("First"), &dialog);
    QLineEdit *field = new QLineEdit(&dialog);
    QPushButton *second = new QPushButton(QStringLiteral("Second"), &dialog);
    QToolButton *tool = new QToolButton(&dialog);
    QStringList clicked;

    Form() {
        first->setObjectName(QStringLiteral("first"));
        field->setObjectName(QStringLiteral("field"));
        second->setObjectName(QStringLiteral("second"));
        tool->setObjectName(QStringLiteral("tool"));
        // An auto-default button with the focus would take Enter itself, before the filter saw it.
        // The second button is the default but never gets the focus in the table, so an Enter that
        // slipped past the filter would show up as a click on "second".
        first->setAutoDefault(false);
        second->setAutoDefault(false);
        second->setDefault(true);
        tool->setFocusPolicy(Qt::StrongFocus);
        first->move(0, 0);
        field->move(0, 40);
        second->move(0, 80);
        tool->move(0, 120);
        // The casts give the list one element type, without which the loop could not deduce it.
        for (QAbstractButton *button :
             {static_cast<QAbstractButton *>(first), static_cast<QAbstractButton *>(second),
              static_cast<QAbstractButton *>(tool)}) {
            // Clicks are appended, so a button pressed twice by one key would show as two entries.
            QObject::connect(button, &QAbstractButton::clicked, &dialog,
                             [this, button] { clicked << button->objectName(); });
        }
        FocusedButtonKeys::install(&dialog);
    }
};

// One key press and the button it should click; focus and clicked hold object names set in Form.
struct KeyRow {
    const char *name;
    const char *focus; // "disabled first": first had the focus and was then disabled
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *clicked; // "" for none
};

// No row expects "second": the default button must stay untouched even when the field has the
// focus.
const KeyRow keyRows[] = {
    {"Enter on a focused button", "first", Qt::Key_Return, Qt::NoModifier, "first"},
    {"keypad Enter on a focused button", "first", Qt::Key_Enter, Qt::KeypadModifier, "first"},
    {"Ctrl+Enter on a focused button", "first", Qt::Key_Return, Qt::ControlModifier, ""},
    {"Shift+Enter on a focused button", "first", Qt::Key_Return, Qt::ShiftModifier, ""},
    {"Alt+Enter on a focused button", "first", Qt::Key_Return, Qt::AltModifier, ""},
    {"Meta+Enter on a focused button", "first", Qt::Key_Return, Qt::MetaModifier, ""},
    {"Ctrl+keypad Enter on a focused button", "first", Qt::Key_Enter,
     Qt::ControlModifier | Qt::KeypadModifier, ""},
    {"Escape on a focused button", "first", Qt::Key_Escape, Qt::NoModifier, ""},
    {"Enter on a focused tool button", "tool", Qt::Key_Return, Qt::NoModifier, "tool"},
    {"Enter on a focused non-button", "field", Qt::Key_Return, Qt::NoModifier, ""},
    {"keypad Enter on a focused non-button", "field", Qt::Key_Enter, Qt::KeypadModifier, ""},
    {"Ctrl+Enter on a focused non-button", "field", Qt::Key_Return, Qt::ControlModifier, ""},
    {"Shift+Enter on a focused non-button", "field", Qt::Key_Return, Qt::ShiftModifier, ""},
    {"Escape on a focused non-button", "field", Qt::Key_Escape, Qt::NoModifier, ""},
    {"Enter after the focused button is disabled", "disabled first", Qt::Key_Return, Qt::NoModifier,
     ""},
    {"keypad Enter after the focused button is disabled", "disabled first", Qt::Key_Enter,
     Qt::KeypadModifier, ""},
    {"Ctrl+Enter after the focused button is disabled", "disabled first", Qt::Key_Return,
     Qt::ControlModifier, ""},
    {"Shift+Enter after the focused button is disabled", "disabled first", Qt::Key_Return,
     Qt::ShiftModifier, ""},
    {"Escape after the focused button is disabled", "disabled first", Qt::Key_Escape,
     Qt::NoModifier, ""},
};

} // namespace

class FocusedButtonKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enterPressesOnlyTheFocusedButtonAndEscapeNothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("clicked");
        for (const KeyRow &row : keyRows) {
            // Key and modifiers travel as plain ints, matching the column types, and are cast back
            // for keyClick().
            QTest::newRow(row.name) << QString::fromLatin1(row.focus) << int(row.key)
                                    << int(row.modifiers) << QString::fromLatin1(row.clicked);
        }
    }

    void enterPressesOnlyTheFocusedButtonAndEscapeNothing() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, clicked);
        // A new form for each row, so no clicks or disabled buttons carry over.
        Form form;
        QSignalSpy finished(&form.dialog, &QDialog::finished);
        form.dialog.show();
        // QApplication::focusWidget() needs an active window, so the focus is set only after this.
        QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
        const bool disable = focus.startsWith(QLatin1String("disabled "));
        // "disabled " has nine characters, so mid(9) leaves "first", the name to look for.
        auto *target = form.dialog.findChild<QWidget *>(disable ? focus.mid(9) : focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        if (disable) {
            // Qt passes the focus on when its widget is disabled. The next in the chain is the
            // field, made right after the first button, so the Enter that follows meets a control
            // that is no button.
            target->setEnabled(false);
            QCOMPARE(QApplication::focusWidget(), form.field);
        }

        // The key goes to the widget with the focus and reaches the dialog, and so the filter,
        // only if that widget leaves it alone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));

        QCOMPARE(form.clicked, clicked.isEmpty() ? QStringList() : QStringList{clicked});
        // An Escape that got through would reject the dialog, hiding it and sending finished.
        QVERIFY(form.dialog.isVisible());
        QCOMPARE(finished.size(), 0);
    }

    void theFilterBelongsToTheForm() {
        auto form = std::make_unique<QWidget>();
        FocusedButtonKeys::install(form.get());
        const QList<FocusedButtonKeys *> filters =
            form->findChildren<FocusedButtonKeys *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(filters.size(), 1);
        // QPointer turns null when its object is deleted, which shows below that the filter went
        // with the form.
        const QPointer<FocusedButtonKeys> filter = filters.first();
        form.reset();
        QVERIFY(filter.isNull());
    }

    void otherKeysReachTheForm() {
        Form form;
        form.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
        form.field->setFocus();
        // The line edit takes the digits itself; this shows that the filter does not get in the
        // way of typing.
        QTest::keyClicks(form.field, QStringLiteral("12"));
        QCOMPARE(form.field->text(), QStringLiteral("12"));
        form.first->setFocus();
        // Space is the button's own key and still clicks it: the rule changes only Enter and
        // Escape.
        QTest::keyClick(form.first, Qt::Key_Space);
        QCOMPARE(form.clicked, QStringList{QStringLiteral("first")});
    }
};

QTEST_MAIN(FocusedButtonKeysTest)
#include "FocusedButtonKeysTest.moc"
