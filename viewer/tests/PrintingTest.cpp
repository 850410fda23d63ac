// Printing for real: the text is laid out as PDF, submitted to the default printer of a
// private CUPS server (scripts/private-cups.sh), and read back from what the queue wrote.
#include "BuildReport.h"
#include "HelpText.h"
#include "MessageBoxAnswerer.h"
#include "PrintServer.h"
#include "TestText.h"
#include "TextPrinter.h"
#include "frmReport.h"

#include <chrono>
#include <memory>

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Lets addColumn() and QFETCH carry an Outcome in a row of test data.
Q_DECLARE_METATYPE(TextPrinter::Outcome)

// Skips the test when it cannot print on the private server.
#define NEED_PRINT_SERVER()                                                                        \
    do {                                                                                           \
        if (const QString reason = serverMissing(); !reason.isEmpty()) {                           \
            QSKIP(qPrintable(reason));                                                             \
        }                                                                                          \
    } while (false)

namespace {

// A report with lines judged answers, some of them wrong, as the drill logs them.
QString reportOf(int lines) {
    std::string log;
    for (int i = 1; i <= lines; ++i) {
        const bool correct = i % 7 != 0;
        log += std::to_string(i) + " x 3 = " + std::to_string(correct ? 3 * i : 3 * i + 1) +
               "\t\t" + (correct ? " - Correct" : " - Wrong") +
               "\t\t Time: " + (i / 60 < 10 ? "0" : "") + std::to_string(i / 60) + "." +
               (i % 60 < 10 ? "0" : "") + std::to_string(i % 60) + "\r\n";
    }
    // The problem count is one more than the answers, because the report shows one less as done.
    // For 400 lines the arguments are 401 problems, 343 right and 57 wrong. All must fit in 16
    // bits, so lines may be at most 32766. Score and time are fixed text that does not follow
    // lines.
    return QString::fromStdString(BuildReport(
        std::chrono::year_month_day{std::chrono::year{2001}, std::chrono::month{3},
                                    std::chrono::day{5}},
        log, static_cast<std::int16_t>(lines + 1), static_cast<std::int16_t>(lines - lines / 7),
        static_cast<std::int16_t>(lines / 7), "86 %", "07.15"));
}

int pageCount(const QString &pdfText) {
    // pdftotext ends every page with a form feed.
    return static_cast<int>(pdfText.count(QLatin1Char('\f')));
}

} // namespace

// The layout tests render straight to a PDF file and need just pdftotext; the tests that print
// also need the private servers, except where nothing is meant to be listening. QtTest runs init()
// and cleanup() around each data row, so a row may switch the server or set LPDEST without
// affecting the next one. A missing tool or server skips a test instead of failing it.
class PrintingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layoutKeepsEveryLineInOrderOverPages_data();
    void layoutKeepsEveryLineInOrderOverPages();
    void tabsGoToTabStops();

    void printYesSendsTheWholeTextToTheDefaultPrinter_data();
    void printYesSendsTheWholeTextToTheDefaultPrinter();
    void printNoPrintsNothing();
    void printToDefaultNamesTheOutcome_data();
    void printToDefaultNamesTheOutcome();
    void printFailureIsToldAndTheViewerStaysOpen_data();
    void printFailureIsToldAndTheViewerStaysOpen();

private:
    // Why a test that prints cannot run here; empty when it can.
    static QString serverMissing();
    // Sets up the failure named; returns why that is not possible here, empty when done.
    QString setUpFailure(const QString &failure);
    QByteArray waitForOutput();

    QTemporaryDir home;
    // Holds the PDF files, which later rows overwrite under the same name, and the path of a
    // socket nobody listens on. Like home, it is deleted with the test object.
    QTemporaryDir scratch;
};

void PrintingTest::initTestCase() {
    // libcups reads the user's lpoptions from HOME (once, on first use): keep the real ones
    // from choosing another default printer, and anything written away from the real home.
    QVERIFY(home.isValid() && scratch.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    // libcups lets these variables override the server's default queue, so a value inherited from
    // the user's shell would send the jobs to another printer.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

void PrintingTest::init() {
    // This check also makes mainSocket() remember its address before a test calls use() with
    // another one.
    if (PrintServer::unavailableReason().isEmpty()) {
        PrintServer::use(PrintServer::mainSocket());
        // A file left by an earlier test would pass for this test's output, and
        // printNoPrintsNothing() takes the file's absence as proof that nothing was printed.
        QFile::remove(PrintServer::outputFile());
    }
}

void PrintingTest::cleanup() {
    // init() resets the server address but not LPDEST, so the queue chosen by setUpFailure() has
    // to be cleared here.
    qunsetenv("LPDEST");
}

QString PrintingTest::serverMissing() {
    if (QString reason = PrintServer::unavailableReason(); !reason.isEmpty()) {
        return reason;
    }
    return PrintServer::pdfToolMissing();
}

// Waits for the queue first, since a file read while the job is still running could be incomplete.
// A timeout only warns and then reads what is there; a file that cannot be opened gives an empty
// array, which fails the callers' search for "%PDF-".
QByteArray PrintingTest::waitForOutput() {
    if (!PrintServer::waitUntilIdle()) {
        qWarning("the private print server did not finish its jobs in time");
    }
    QFile output(PrintServer::outputFile());
    if (!output.open(QIODevice::ReadOnly)) {
        return {};
    }
    return output.readAll();
}

void PrintingTest::layoutKeepsEveryLineInOrderOverPages_data() {
    QTest::addColumn<QString>("text");
    // Just a lower bound, since the exact number of pages depends on the font and page size in
    // use.
    QTest::addColumn<int>("minimumPages");
    QTest::newRow("help text") << TestText::fromUtf8(englishHelpText()) << 1;
    QTest::newRow("report of 400 answers") << reportOf(400) << 5;
    // The first line has 489 characters (6 + 40 x 12 + 3), so it comes out as several printed
    // lines that missingLines() has to join again.
    QTest::newRow("a line too long for the page wraps")
        << QStringLiteral("start ") + QStringLiteral("12 + 7 = 19 ").repeated(40) +
               QStringLiteral("end\r\nnext line")
        << 1;
    // inkLines() drops the blank lines, so "one" and "two" are what is compared. If the single LF
    // were not taken as a line end, "onetwo" would be printed and fail.
    QTest::newRow("lone LF and blank lines") << QStringLiteral("one\n\n\r\ntwo\r\n\r\n") << 1;
}

void PrintingTest::layoutKeepsEveryLineInOrderOverPages() {
    QFETCH(QString, text);
    QFETCH(int, minimumPages);
    if (const QString reason = PrintServer::pdfToolMissing(); !reason.isEmpty()) {
        QSKIP(qPrintable(reason));
    }
    const QString pdf = scratch.filePath(QStringLiteral("layout.pdf"));
    QVERIFY(TextPrinter::renderPdf(text, pdf));
    const QString printed = PrintServer::pdfText(pdf);
    // pdfText() returns nothing when the tool fails; checking that here keeps such a failure from
    // being reported as a missing first line.
    QVERIFY(!printed.isEmpty());
    const QString missing = PrintServer::missingLines(text, printed);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QVERIFY(pageCount(printed) >= minimumPages);
}

void PrintingTest::tabsGoToTabStops() {
    if (const QString reason = PrintServer::pdfToolMissing(); !reason.isEmpty()) {
        QSKIP(qPrintable(reason));
    }
    const QString pdf = scratch.filePath(QStringLiteral("tabs.pdf"));
    // One, two and three letters before the tab must all lead to the same stop; the fourth line
    // has a second tab to go one stop further.
    QVERIFY(
        TextPrinter::renderPdf(QStringLiteral("a\tone\r\naa\tone\r\naaa\tone\r\na\t\tone"), pdf));
    const QStringList lines = PrintServer::pdfText(pdf).split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 4);
    // The -layout option keeps horizontal positions as character columns, so the index of "one" in
    // a line tells where the tab put it.
    const qsizetype column = lines[0].indexOf(QStringLiteral("one"));
    // Also fails when "one" is not found, as indexOf() then gives -1.
    QVERIFY(column > 2);
    QCOMPARE(lines[1].indexOf(QStringLiteral("one")), column);
    QCOMPARE(lines[2].indexOf(QStringLiteral("one")), column);
    QVERIFY(lines[3].indexOf(QStringLiteral("one")) > column + 2);
}

void PrintingTest::printYesSendsTheWholeTextToTheDefaultPrinter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("minimumPages");
    QTest::newRow("report of 300 answers") << reportOf(300) << QString() << 4;
    QTest::newRow("help text") << TestText::fromUtf8(englishHelpText())
                               << QStringLiteral("How to use Abacuro") << 1;
}

void PrintingTest::printYesSendsTheWholeTextToTheDefaultPrinter() {
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(int, minimumPages);
    // QSKIP returns from the function it stands in, which is why this check is a macro and not a
    // helper function.
    NEED_PRINT_SERVER();

    // Must exist before the click: the prompt is modal, so click() does not return until the
    // answerer's timer has answered it.
    MessageBoxAnswerer answerer({QMessageBox::Yes});
    frmReport viewer;
    viewer.setText(text);
    if (!caption.isEmpty()) {
        viewer.setWindowTitle(caption);
    }
    viewer.show();
    auto *text_box = viewer.findChild<QPlainTextEdit *>(QStringLiteral("txtReport"));
    // Only a part selected: the whole text is printed all the same.
    QTextCursor cursor = text_box->textCursor();
    // The first call sets cursor and anchor to 3, the second moves the cursor alone, which selects
    // characters 3 to 11. The text must have at least 12 characters.
    cursor.setPosition(3);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    text_box->setTextCursor(cursor);

    viewer.findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
    QCOMPARE(answerer.seen().size(), 1); // the prompt, and no failure message after it
    QVERIFY(viewer.isVisible());

    const QByteArray pdf = waitForOutput();
    // The Generic PDF driver puts a PJL header before the PDF.
    QVERIFY2(pdf.contains("%PDF-"), "the queue wrote no PDF");
    const QString printedFile = scratch.filePath(QStringLiteral("printed.pdf"));
    QFile copy(printedFile);
    QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(pdf) == pdf.size());
    // Closing writes out what is still buffered; pdftotext is a separate process and would
    // otherwise see a shorter file.
    copy.close();
    const QString printed = PrintServer::pdfText(printedFile);
    const QString missing = PrintServer::missingLines(text, printed);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QVERIFY(pageCount(printed) >= minimumPages);
    // Printing must leave the viewer's text alone. The text box returns LF line ends, so the
    // comparison uses the shown form of the text, not the raw CR LF one.
    QCOMPARE(text_box->toPlainText(), TestText::asShown(text));
}

void PrintingTest::printNoPrintsNothing() {
    NEED_PRINT_SERVER();
    // The server keeps the jobs of earlier tests in its count, so the test compares before and
    // after instead of expecting 0.
    const int jobsBefore = PrintServer::jobCount();
    // Without this check, a server that cannot be asked would give -1 both times and the
    // comparison below would pass.
    QVERIFY(jobsBefore >= 0);

    MessageBoxAnswerer answerer({QMessageBox::No});
    frmReport viewer;
    viewer.setText(reportOf(3));
    viewer.show();
    viewer.findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(viewer.isVisible());
    // Gives a job sent by mistake time to write its file before the test looks for one.
    QVERIFY(PrintServer::waitUntilIdle());
    QCOMPARE(PrintServer::jobCount(), jobsBefore);
    QVERIFY(!QFile::exists(PrintServer::outputFile()));
}

QString PrintingTest::setUpFailure(const QString &failure) {
    // Handled before the server check so that this case also runs on a machine without cupsd or
    // pdftotext.
    if (failure == QLatin1String("no server")) {
        // A socket path in a folder of our own where nothing listens needs no server at all.
        const QByteArray nowhere =
            PrintServer::unavailableReason().isEmpty()
                ? PrintServer::noServerSocket()
                : QFile::encodeName(scratch.filePath(QStringLiteral("nobody-listens.sock")));
        PrintServer::use(nowhere);
        return {};
    }
    if (QString reason = serverMissing(); !reason.isEmpty()) {
        return reason;
    }
    if (failure == QLatin1String("no queue")) {
        PrintServer::use(PrintServer::emptySocket());
    } else if (failure == QLatin1String("refusing queue")) {
        // The server stays the main one; LPDEST just makes the refusing queue the default, so the
        // job reaches a real queue and is turned down there.
        qputenv("LPDEST", PrintServer::refusingQueue());
    }
    return {};
}

void PrintingTest::printToDefaultNamesTheOutcome_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<TextPrinter::Outcome>("outcome");
    QTest::newRow("default queue")
        << QStringLiteral("default queue") << TextPrinter::Outcome::Printed;
    QTest::newRow("server without a queue")
        << QStringLiteral("no queue") << TextPrinter::Outcome::NoDefaultPrinter;
    QTest::newRow("no server listening")
        << QStringLiteral("no server") << TextPrinter::Outcome::ServerUnreachable;
    QTest::newRow("queue that rejects jobs")
        << QStringLiteral("refusing queue") << TextPrinter::Outcome::JobRefused;
}

void PrintingTest::printToDefaultNamesTheOutcome() {
    QFETCH(QString, setup);
    QFETCH(TextPrinter::Outcome, outcome);
    // The working case needs no failure set up, as init() has already pointed libcups at the main
    // server.
    if (setup == QLatin1String("default queue")) {
        NEED_PRINT_SERVER();
    } else if (const QString reason = setUpFailure(setup); !reason.isEmpty()) {
        QSKIP(qPrintable(reason));
    }
    const TextPrinter::Result result =
        TextPrinter::printToDefault(QStringLiteral("1 + 1 = 2"), QStringLiteral("Abacuro"));
    QCOMPARE(result.outcome, outcome);
    if (outcome == TextPrinter::Outcome::Printed) {
        QCOMPARE(result.printer, QStringLiteral("abacuro-test"));
        QVERIFY(result.jobId > 0);
        QVERIFY(waitForOutput().contains("%PDF-"));
        QVERIFY(TextPrinter::message(result).isEmpty());
    } else {
        // A job id above 0 means the server took the job, so all failures must leave it at 0 and
        // have a message to show.
        QCOMPARE(result.jobId, 0);
        QVERIFY(!TextPrinter::message(result).isEmpty());
    }
    // The name must be that of the queue in LPDEST, which shows that the refusal did not come from
    // the server's own default queue.
    if (outcome == TextPrinter::Outcome::JobRefused) {
        QCOMPARE(result.printer.toUtf8(), PrintServer::refusingQueue());
    }
}

void PrintingTest::printFailureIsToldAndTheViewerStaysOpen_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("server without a queue")
        << QStringLiteral("no queue")
        << QStringLiteral("Nothing was printed: there is no default printer.");
    QTest::newRow("no server listening")
        << QStringLiteral("no server")
        << QStringLiteral("Nothing was printed: the printing service of this computer cannot "
                          "be reached.");
    QTest::newRow("queue that rejects jobs")
        << QStringLiteral("refusing queue")
        << QStringLiteral("Nothing was printed: the printer \"abacuro-refusing\" did not "
                          "accept the document.");
}

void PrintingTest::printFailureIsToldAndTheViewerStaysOpen() {
    QFETCH(QString, setup);
    QFETCH(QString, message);
    if (const QString reason = setUpFailure(setup); !reason.isEmpty()) {
        QSKIP(qPrintable(reason));
    }

    // Yes answers the print prompt, Ok the warning that follows it. Both boxes are answered before
    // click() returns.
    MessageBoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
    const QString report = reportOf(5);
    frmReport viewer;
    viewer.setText(report);
    viewer.show();
    viewer.findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();

    // QCOMPARE leaves the test on a mismatch, so at(1) below is reached just when there are two
    // boxes.
    QCOMPARE(answerer.seen().size(), 2);
    const MessageBoxAnswerer::Seen &failure = answerer.seen().at(1);
    QCOMPARE(failure.title, QStringLiteral("Abacuro - Print"));
    QCOMPARE(failure.icon, QMessageBox::Warning);
    QCOMPARE(failure.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(failure.parent, &viewer);
    // Only the start is compared, so the message may go on with further detail.
    QVERIFY2(failure.text.startsWith(message), qPrintable(failure.text));

    // The viewer stays open with its text, and the program goes on: Close still closes it.
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.findChild<QPlainTextEdit *>(QStringLiteral("txtReport"))->toPlainText(),
             TestText::asShown(report));
    viewer.findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
    QVERIFY(!viewer.isVisible());
}

// Creates the QApplication that the viewer and its message boxes need.
QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
