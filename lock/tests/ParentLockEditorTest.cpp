// What the progress window's "Parent's lock…" button does, on a real lock file in a
// temporary folder: a new lock is asked twice; changing and removing ask for the current
// PIN first, and a wrong one changes nothing.

#include "ParentLockEditor.h"
#include "ParentLock.h"
#include "PinPrompt.h"
#include "WhenModal.h"

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Step = std::function<void(QWidget *)>;

// Acts on the next modal windows in turn, each step on the one open after the step before.
void inTurn(std::shared_ptr<std::vector<Step>> steps, std::size_t next = 0) {
    if (next >= steps->size()) {
        return;
    }
    whenModal([steps, next](QWidget *modal) {
        // The following step waits for the window this one leads to.
        inTurn(steps, next + 1);
        (*steps)[next](modal);
    });
}

// Typed into a prompt's fields (one or both), then Enter.
Step typePin(const QString &pin) {
    return [pin](QWidget *prompt) {
        QVERIFY(qobject_cast<PinPrompt *>(prompt));
        QLineEdit *last = nullptr;
        for (const char *name : {"txtPin", "txtAgain"}) {
            if (auto *field = prompt->findChild<QLineEdit *>(QLatin1String(name))) {
                QTest::keyClicks(field, pin);
                last = field;
            }
        }
        QTest::keyClick(last, Qt::Key_Return);
    };
}

Step press(const char *button) {
    return [button](QWidget *modal) {
        QAbstractButton *pressed = modal->findChild<QPushButton *>(QLatin1String(button));
        if (pressed == nullptr) {
            // A message box's own buttons have no names: Cancel by its role.
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                pressed = box->button(QMessageBox::Cancel);
            }
        }
        QVERIFY2(pressed, button);
        pressed->click();
    };
}

// Says which message box came, and closes it.
Step seeBox(QString *name) {
    return [name](QWidget *modal) {
        *name = modal->objectName();
        qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
    };
}

} // namespace

class ParentLockEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(lock.remove()); }

    void withNoLockANewPinIsAskedTwiceAndSet() {
        QString said;
        run({typePin(QStringLiteral("5139")), seeBox(&said)});
        QCOMPARE(said, QStringLiteral("msgLockOn"));
        QVERIFY(lock.matches(QStringLiteral("5139")));
    }

    void aNewPinGivenUpSetsNothing() {
        run({press("cmdCancel")});
        QVERIFY(!lock.isSet());
    }

    void changingAsksTheCurrentPinThenTheNewOne() {
        QVERIFY(lock.set(QStringLiteral("2487")));
        QString said;
        run({press("cmdChangePin"), typePin(QStringLiteral("2487")),
             typePin(QStringLiteral("5139")), seeBox(&said)});
        QCOMPARE(said, QStringLiteral("msgLockOn"));
        QVERIFY(lock.matches(QStringLiteral("5139")));
        QVERIFY(!lock.matches(QStringLiteral("2487")));
    }

    void removingAsksTheCurrentPin() {
        QVERIFY(lock.set(QStringLiteral("2487")));
        QString said;
        run({press("cmdRemoveLock"), typePin(QStringLiteral("2487")), seeBox(&said)});
        QCOMPARE(said, QStringLiteral("msgLockOff"));
        QVERIFY(!lock.isSet());
    }

    void aWrongCurrentPinChangesNothing_data() {
        QTest::addColumn<QString>("choice");
        QTest::newRow("change") << QStringLiteral("cmdChangePin");
        QTest::newRow("remove") << QStringLiteral("cmdRemoveLock");
    }
    void aWrongCurrentPinChangesNothing() {
        QFETCH(QString, choice);
        QVERIFY(lock.set(QStringLiteral("2487")));
        const QByteArray choiceName = choice.toLatin1();
        bool stillAsking = false;
        run({press(choiceName.constData()), [&](QWidget *prompt) {
                 typePin(QStringLiteral("1111"))(prompt);
                 stillAsking = prompt->isVisible();
                 press("cmdCancel")(prompt);
             }});
        QVERIFY(stillAsking);
        QVERIFY(lock.matches(QStringLiteral("2487")));
    }

    void cancellingTheChoiceChangesNothing() {
        QVERIFY(lock.set(QStringLiteral("2487")));
        run({press("Cancel")});
        QVERIFY(lock.matches(QStringLiteral("2487")));
    }

private:
    // Opens the editor, the steps acting on the windows it opens in turn.
    void run(std::vector<Step> steps) {
        inTurn(std::make_shared<std::vector<Step>>(std::move(steps)));
        ParentLockEditor::edit(nullptr, lock);
    }

    QTemporaryDir folder;
    ParentLock lock{folder.filePath(QStringLiteral("parent-lock"))};
};

QTEST_MAIN(ParentLockEditorTest)

#include "ParentLockEditorTest.moc"
