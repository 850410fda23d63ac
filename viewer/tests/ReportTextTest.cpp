// The report text and the help text, byte for byte.
#include "BuildReport.h"
#include "HelpText.h"
#include "TestText.h"

#include <chrono>
#include <string>

#include <QString>
#include <QStringList>
#include <QTest>

using namespace std::chrono;

// Calls BuildReport() and englishHelpText() directly and compares the result with text written out
// in the tests, so a changed blank, tab or line end fails. Each function ending in _data fills the
// rows for the test of the same name. No test depends on another or on their order.
class ReportTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportHoldsLogTotalsScoreAndTime_data();
    void reportHoldsLogTotalsScoreAndTime();
    void headerShowsEnglishMonthAndTwoDigitDay_data();
    void headerShowsEnglishMonthAndTwoDigitDay();
    void registeredSignIsUtf8();
    void helpTextHasItsTwentyTwoLines_data();
    void helpTextHasItsTwentyTwoLines();
    void helpTextIsJoinedByCrLfWithoutTrailingBreak();
};

void ReportTextTest::reportHoldsLogTotalsScoreAndTime_data() {
    QTest::addColumn<QByteArray>("drillLog");
    QTest::addColumn<int>("probCount");
    QTest::addColumn<int>("rightCount");
    QTest::addColumn<int>("wrongCount");
    QTest::addColumn<QByteArray>("score");
    QTest::addColumn<QByteArray>("clock");
    QTest::addColumn<QByteArray>("expected");

    // The registered sign is written as its two UTF-8 bytes. The date is the one that
    // reportHoldsLogTotalsScoreAndTime() passes for all rows, so the two must be changed together.
    const QByteArray header = "Abacuro\xc2\xae\tToday's Report\tDate: Mar 05 2001\r\n\r\n";

    // The problem count includes the problem now on screen, so the report shows one less as done:
    // 1 - 1 = 0, although a wrong answer has been logged.
    QTest::newRow("one wrong answer to the first problem")
        << QByteArray("5 + 3 = 9\t\t - Wrong\t\t Time: 00.04\r\n") << 1 << 0 << 1
        << QByteArray("0 %") << QByteArray("00.04")
        << header + "5 + 3 = 9\t\t - Wrong\t\t Time: 00.04\r\n"
                    "\r\n\r\n"
                    "Total problems done : 0\r\n"
                    "Total Correct Answers: 0\r\n"
                    "Total Wrong Answers: 1  (including repeated problems)\r\n"
                    "Score: 0 %\tTime spent: 00.04";

    // Four problems were presented and the last is still open, so 4 - 1 = 3 are done, the same as
    // the number of correct answers.
    QTest::newRow("one Go and three correct answers make 3 problems done")
        << QByteArray("2 + 2 = 4\t\t - Correct\t\t Time: 00.03\r\n"
                      "7 + 1 = 8\t\t - Correct\t\t Time: 00.06\r\n"
                      "4 + 5 = 9\t\t - Correct\t\t Time: 00.10\r\n")
        << 4 << 3 << 0 << QByteArray("100 %") << QByteArray("00.11")
        << header + "2 + 2 = 4\t\t - Correct\t\t Time: 00.03\r\n"
                    "7 + 1 = 8\t\t - Correct\t\t Time: 00.06\r\n"
                    "4 + 5 = 9\t\t - Correct\t\t Time: 00.10\r\n"
                    "\r\n\r\n"
                    "Total problems done : 3\r\n"
                    "Total Correct Answers: 3\r\n"
                    "Total Wrong Answers: 0  (including repeated problems)\r\n"
                    "Score: 100 %\tTime spent: 00.11";

    // 12 x 12 answered wrong then solved: the solved problem counts as done but adds no line.
    QTest::newRow("a problem solved with Solve counts as done")
        << QByteArray("12 x 12 = 124\t\t - Wrong\t\t Time: 01.05\r\n"
                      "3 x 4 = 12\t\t - Correct\t\t Time: 01.12\r\n")
        << 3 << 1 << 1 << QByteArray("50 %") << QByteArray("01.15")
        << header + "12 x 12 = 124\t\t - Wrong\t\t Time: 01.05\r\n"
                    "3 x 4 = 12\t\t - Correct\t\t Time: 01.12\r\n"
                    "\r\n\r\n"
                    "Total problems done : 2\r\n"
                    "Total Correct Answers: 1\r\n"
                    "Total Wrong Answers: 1  (including repeated problems)\r\n"
                    "Score: 50 %\tTime spent: 01.15";

    // Here the count is 0 and one less would be -1; the report must stop at 0. The wrong answer
    // still appears in the log and in its own total.
    QTest::newRow("a reset before the only wrong answer shows 0 problems done, not -1")
        << QByteArray("9 - 4 = 3\t\t - Wrong\t\t Time: 12.40\r\n") << 0 << 0 << 1
        << QByteArray("0 %") << QByteArray("12.41")
        << header + "9 - 4 = 3\t\t - Wrong\t\t Time: 12.40\r\n"
                    "\r\n\r\n"
                    "Total problems done : 0\r\n"
                    "Total Correct Answers: 0\r\n"
                    "Total Wrong Answers: 1  (including repeated problems)\r\n"
                    "Score: 0 %\tTime spent: 12.41";

    // 32767 is the largest value of a 16-bit counter, and one less is shown as done. The digits
    // must come out without group separators. The score matches the counters: 12345 of 12345 +
    // 20420 = 32765 answers is 37.7, rounded to 38 %.
    QTest::newRow("large counters are plain decimal")
        << QByteArray("1 + 1 = 2\t\t - Correct\t\t Time: 99.59\r\n") << 32767 << 12345 << 20420
        << QByteArray("38 %") << QByteArray("99.59")
        << header + "1 + 1 = 2\t\t - Correct\t\t Time: 99.59\r\n"
                    "\r\n\r\n"
                    "Total problems done : 32766\r\n"
                    "Total Correct Answers: 12345\r\n"
                    "Total Wrong Answers: 20420  (including repeated problems)\r\n"
                    "Score: 38 %\tTime spent: 99.59";
}

void ReportTextTest::reportHoldsLogTotalsScoreAndTime() {
    QFETCH(QByteArray, drillLog);
    QFETCH(int, probCount);
    QFETCH(int, rightCount);
    QFETCH(int, wrongCount);
    QFETCH(QByteArray, score);
    QFETCH(QByteArray, clock);
    QFETCH(QByteArray, expected);

    // The columns are int but the counters are 16-bit, so a row value above 32767 would change in
    // the cast. Score and clock go in as finished text, and the expected reports show them
    // unchanged.
    const std::string report = BuildReport(
        year_month_day{year{2001}, month{3}, day{5}}, drillLog.toStdString(),
        static_cast<std::int16_t>(probCount), static_cast<std::int16_t>(rightCount),
        static_cast<std::int16_t>(wrongCount), score.toStdString(), clock.toStdString());
    // Compared as bytes, not as decoded text, so the encoding of the sign and each CR LF count
    // too.
    QCOMPARE(QByteArray::fromStdString(report), expected);
}

void ReportTextTest::headerShowsEnglishMonthAndTwoDigitDay_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("date");

    // The names are spelled out instead of taken from a locale, so the test expects English months
    // whatever language the system uses.
    const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // m serves as both month and day: 3 expects "Mar 03 2024", and 10 expects "Oct 10 2024", where
    // no zero is added.
    for (int m = 1; m <= 12; ++m) {
        // The day of the month runs with the month, so 1 to 9 show their leading zero.
        QTest::addRow("%s", names[m - 1])
            << 2024 << m << m << QString::asprintf("%s %02d 2024", names[m - 1], m);
    }
    QTest::newRow("5th of March 2001") << 2001 << 3 << 5 << QStringLiteral("Mar 05 2001");
    QTest::newRow("last day of a year") << 2099 << 12 << 31 << QStringLiteral("Dec 31 2099");
}

void ReportTextTest::headerShowsEnglishMonthAndTwoDigitDay() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(QString, date);

    // The month and day types are built from unsigned values, and an int inside braces would be a
    // narrowing error, hence the casts. The year takes an int as it is.
    const std::string report = BuildReport(
        year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}},
        "1 + 1 = 2\t\t - Correct\t\t Time: 00.01\r\n", 2, 1, 0, "100 %", "00.02");
    const QString text = TestText::fromUtf8(report);
    // section() with 0, 0 gives the text before the first CR LF, which is the header line. Without
    // that line end it would give the whole report, and the comparison would fail.
    QCOMPARE(text.section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("Abacuro\u00ae\tToday's Report\tDate: ") + date);
}

void ReportTextTest::registeredSignIsUtf8() {
    const std::string report =
        BuildReport(year_month_day{year{2001}, month{3}, day{5}}, "", 1, 0, 0, "0 %", "00.00");
    // Ten bytes are seven letters, two bytes for the sign and the tab. Once decoded, the sign is a
    // single character, so the same start without the tab is 8 long in the next check.
    QCOMPARE(QByteArray::fromStdString(report).left(10), QByteArray("Abacuro\xc2\xae\t"));
    QCOMPARE(QString::fromStdString(report).left(8), QStringLiteral("Abacuro\u00ae"));
}

void ReportTextTest::helpTextHasItsTwentyTwoLines_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    // Literals without a comma between them form one line, so the commas decide where a help line
    // ends. A lost comma would merge two lines and shift the number of every line after them.
    const char *const lines[] = {
        "Abacuro  version 1.0  -  having fun with numbers!!",
        "",
        "The object of Abacuro is to improve speed in solving basic math operations. With "
        "enough practice,",
        "the child is able to mentally solve larger math problems with ease.",
        "",
        "Set the range of numbers by clicking the Config button. Start with low numbers and "
        "gradually",
        "increase the limit, as your child improves on speed. The range can be anywhere "
        "between 1 and 999",
        "(a great challenge for moms and dads too!).",
        "",
        "To begin, click the Plus button, then",
        "click the Go button. Hereafter, use the Numeric keypad(quicker) and answer the "
        "problems followed",
        "by the Enter key, which presents the next problem after the correct answer is "
        "supplied. If the answer",
        "is wrong, you can re-enter the correct answer. If your child cannot answer the "
        "problem, he/she can",
        "click the Solve button to skip this problem and continue. Your aim should be to "
        "complete as many",
        "problems in as little time as possible. Good Luck!",
        "",
        "At the end of the session, you can view your child's progress. Click the Today's "
        "Report button. The",
        "report shows all the operations your child has completed, which ones were correctly "
        "answered, and",
        "the time spent between problems. There is an option to print this report. You can "
        "even copy the",
        "report to the Windows clipboard. To do so, right-click on the report.",
        "",
        "The Reset button clears all the scores for a new session. Thank you for trying out "
        "Abacuro.",
    };
    int number = 0;
    for (const char *text : lines) {
        ++number;
        // Rows are numbered from 1, as a reader would count the lines, and the test subtracts 1 to
        // get the list index.
        QTest::addRow("line %d", number) << number << QString::fromLatin1(text);
    }
}

void ReportTextTest::helpTextHasItsTwentyTwoLines() {
    QFETCH(int, line);
    QFETCH(QString, text);

    const QStringList lines = TestText::fromUtf8(englishHelpText()).split(QStringLiteral("\r\n"));
    // This comes before at(): QCOMPARE leaves the test when the count is wrong, so the index below
    // stays within the list.
    QCOMPARE(lines.size(), 22);
    QCOMPARE(lines.at(line - 1), text);
}

void ReportTextTest::helpTextIsJoinedByCrLfWithoutTrailingBreak() {
    const QString text = TestText::fromUtf8(englishHelpText());
    // 22 lines need 21 breaks between them. CR and LF are then counted singly, and the same 21 for
    // both means that neither occurs outside a CR LF pair.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 21);
    QCOMPARE(text.count(QLatin1Char('\r')), 21);
    QCOMPARE(text.count(QLatin1Char('\n')), 21);
    // The counts alone would also fit a text with one line less and a break at its end, so the end
    // is checked separately.
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
    QVERIFY(!text.endsWith(QLatin1Char('\r')));
}

// These tests handle text only, so a QCoreApplication is enough and they run without a display.
QTEST_GUILESS_MAIN(ReportTextTest)
#include "ReportTextTest.moc"
