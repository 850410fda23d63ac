// A session's report printed from the progress window, through the private print server
// of scripts/private-cups.sh (skipped without it), as the game prints Today's Report.
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "MessageBoxAnswerer.h"
#include "PrintServer.h"
#include "ProgressWindow.h"
#include "SessionReport.h"
#include "frmReport.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// Drives the progress window through its own buttons until a session's report has become a PDF,
// then looks for the report's lines in the text of that PDF. The environment is set up first, so
// that the print settings of whoever runs the test have no say in which printer is the default.
// The report viewer is modal, so a timer started before it opens does the clicking inside it.
class SessionPrintingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // libcups reads lpoptions from HOME: keep the real ones out of it.
        QVERIFY(home.isValid() && scratch.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        // Either variable would override the default printer that the test prints on.
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
    }

    void aSessionsReportPrintsWholeOnTheDefaultPrinter() {
        if (QString reason = PrintServer::unavailableReason(); !reason.isEmpty()) {
            QSKIP(qPrintable(reason));
        }
        if (QString reason = PrintServer::pdfToolMissing(); !reason.isEmpty()) {
            QSKIP(qPrintable(reason));
        }
        PrintServer::use(PrintServer::mainSocket());
        // A PDF left by an earlier run must not pass for this one's.
        QFile::remove(PrintServer::outputFile());

        HistoryStore store(scratch.filePath(QStringLiteral("history.sqlite")));
        HistoryFixture::writeFewWeeks(store, QDate::currentDate());
        ProgressWindow window(store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(3);
        const std::int64_t latest = store.sessions().back().id;
        const QString report = QString::fromStdString(sessionReport(store, latest).value());

        MessageBoxAnswerer answerer({QMessageBox::Yes});
        bool printed = false;
        QTimer printer;
        // Runs while the click on cmdOpenReport is still waiting for the viewer to close. The flag
        // is set before the print click, because the question box runs an event loop in which this
        // timer can fire again.
        connect(&printer, &QTimer::timeout, [&printed] {
            auto *viewer = qobject_cast<frmReport *>(QApplication::activeModalWidget());
            if (viewer != nullptr && !printed) {
                printed = true;
                viewer->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
                viewer->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
            }
        });
        printer.start(20);
        window.findChild<QPushButton *>(QStringLiteral("cmdOpenReport"))->click();
        // Stays false if no tick found a frmReport as the active modal widget.
        QVERIFY(printed);
        QCOMPARE(answerer.seen().size(), 1); // the question, and no failure after it

        // The queue works on after the print click has returned, so the file is read only once it
        // is idle.
        QVERIFY(PrintServer::waitUntilIdle());
        QFile output(PrintServer::outputFile());
        QVERIFY(output.open(QIODevice::ReadOnly));
        const QByteArray pdf = output.readAll();
        QVERIFY2(pdf.contains("%PDF-"), "the queue wrote no PDF");
        const QString copyName = scratch.filePath(QStringLiteral("printed.pdf"));
        QFile copy(copyName);
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(pdf) == pdf.size());
        // Closing flushes the buffered bytes before pdfText reads the copy by name.
        copy.close();
        const QString missing = PrintServer::missingLines(report, PrintServer::pdfText(copyName));
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

private:
    QTemporaryDir home;
    QTemporaryDir scratch;
};

QTEST_MAIN(SessionPrintingTest)
#include "SessionPrintingTest.moc"
