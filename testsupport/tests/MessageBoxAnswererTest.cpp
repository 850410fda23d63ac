// The answerer the dialog tests lean on: it must answer what comes, in order, and say
// quickly when nothing came.
#include "MessageBoxAnswerer.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

class MessageBoxAnswererTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersEachBoxWithTheNextAnswerThenTheDefault() {
        // One answer for two boxes: the first gets No, and the second, with the list used up, gets
        // its own default button.
        MessageBoxAnswerer answerer({QMessageBox::No});
        QWidget owner;
        owner.show();
        const auto ask = [&owner](const QString &text) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), text,
                            QMessageBox::Yes | QMessageBox::No, &owner);
            // The default differs from the queued No, so the two results show which source
            // answered.
            box.setDefaultButton(QMessageBox::Yes);
            return box.exec();
        };
        // exec() blocks until the box closes, so a return at all means that the box was answered.
        QCOMPARE(ask(QStringLiteral("first")), int(QMessageBox::No));
        QCOMPARE(ask(QStringLiteral("second")), int(QMessageBox::Yes));

        QCOMPARE(answerer.seen().size(), 2);
        const MessageBoxAnswerer::Seen &first = answerer.seen().first();
        QCOMPARE(first.title, QStringLiteral("Title"));
        QCOMPARE(first.text, QStringLiteral("first"));
        QCOMPARE(first.icon, QMessageBox::Question);
        QCOMPARE(first.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(first.defaultButton, QMessageBox::Yes);
        QCOMPARE(first.parent, &owner);
        QVERIFY(first.parentVisible);
        QCOMPARE(answerer.seen().at(1).text, QStringLiteral("second"));
    }

    void waitForBoxesSeesABoxThatOpensLater() {
        MessageBoxAnswerer answerer;
        // The box opens 50 ms into the wait, so the wait must let timers run; the 5000 ms limit
        // leaves ample room for that.
        QTimer::singleShot(50, this, [] {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Later"), QStringLiteral("x"),
                            QMessageBox::Ok);
            box.exec();
        });
        QVERIFY(answerer.waitForBoxes(1, 5000));
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Later"));
        // This box was given no parent, unlike those of the first test.
        QVERIFY(!answerer.seen().first().parentVisible);
    }

    void waitForBoxesSaysWhenNoBoxCame() {
        MessageBoxAnswerer answerer;
        // No box is opened, so the whole limit may pass; 100 ms keeps the test quick.
        QVERIFY(!answerer.waitForBoxes(1, 100));
        QVERIFY(answerer.seen().isEmpty());
    }
};

QTEST_MAIN(MessageBoxAnswererTest)
#include "MessageBoxAnswererTest.moc"
