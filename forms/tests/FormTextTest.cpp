/*
 * Checks, case by case, how line ends in form texts are turned into those shown: CR LF pairs
 * become LF and other characters stay. Each row gives UTF-8 bytes and the expected string, and the
 * test runs both overloads of FormText::forDisplay on it, so neither can drift from the other.
 */
#include "FormText.h"

#include <QTest>

class FormTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void crLfBecomesLfAndTheRestStays_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("one line") << QByteArray("5 + 3 = 8") << QStringLiteral("5 + 3 = 8");
        QTest::newRow("CR LF between lines")
            << QByteArray("Wrong!\r\nTry again") << QStringLiteral("Wrong!\nTry again");
        QTest::newRow("blank line and CR LF at the end")
            << QByteArray("a\r\n\r\nb\r\n") << QStringLiteral("a\n\nb\n");
        QTest::newRow("a lone LF stays") << QByteArray("a\nb") << QStringLiteral("a\nb");
        QTest::newRow("a lone CR stays") << QByteArray("a\rb") << QStringLiteral("a\rb");
        // Only the CR directly before the LF is dropped, so the five characters a CR CR LF b
        // become four.
        QTest::newRow("CR CR LF keeps the first CR")
            << QByteArray("a\r\r\nb") << QStringLiteral("a\r\nb");
        QTest::newRow("LF CR is no line end of ours")
            << QByteArray("a\n\rb") << QStringLiteral("a\n\rb");
        QTest::newRow("UTF-8 sign")
            << QByteArray("Abacuro\xc2\xae\r\n") << QStringLiteral("Abacuro\u00ae\n");
    }

    void crLfBecomesLfAndTheRestStays() {
        QFETCH(QByteArray, utf8);
        QFETCH(QString, shown);
        // Built from pointer and size, so the view needs no closing zero byte.
        QCOMPARE(FormText::forDisplay(
                     std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))),
                 shown);
        QCOMPARE(FormText::forDisplay(QString::fromUtf8(utf8)), shown);
    }
};

QTEST_GUILESS_MAIN(FormTextTest)
#include "FormTextTest.moc"
