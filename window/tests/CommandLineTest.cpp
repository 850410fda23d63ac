// The game's command line, run as a user runs it: the real program in a
// process of its own, with data and configuration folders of the test's.

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setProgram(QStringLiteral(ABACURO_PROGRAM));
    }

    void versionAndHelpAnswerOnStandardOutput_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("says");
        QTest::newRow("--version") << "--version"
                                   << "Abacuro 1.0.0";
        QTest::newRow("-v") << "-v"
                            << "Abacuro 1.0.0";
        QTest::newRow("--help names the progress window") << "--help"
                                                          << "--progress";
        QTest::newRow("--help names the export") << "--help"
                                                 << "--export-history <file>";
    }

    void versionAndHelpAnswerOnStandardOutput() {
        QFETCH(QString, option);
        QFETCH(QString, says);
        QCOMPARE(run({option}), 0);
        QVERIFY2(output.contains(says), qPrintable(output));
    }

    void anUnknownOptionIsRefused() {
        QVERIFY(run({QStringLiteral("--no-such-option")}) != 0);
        QVERIFY2(errors.contains(QStringLiteral("no-such-option")), qPrintable(errors));
    }

    void theHistoryIsExportedToAWritableFile() {
        const QString target = home.filePath(QStringLiteral("history.csv"));
        QCOMPARE(run({QStringLiteral("--export-history"), target}), 0);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 QByteArray("time,operation,num1,num2,typed,expected,verdict,try,think_ms,"
                            "answer_ms\r\n"));
        QVERIFY(errors.isEmpty());
    }

    void anUnwritableTargetFailsAndSaysWhy() {
        // A folder cannot be made inside a file.
        QFile blocker(home.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString target = blocker.fileName() + QStringLiteral("/history.csv");
        QVERIFY(run({QStringLiteral("--export-history=") + target}) != 0);
        QVERIFY2(errors.contains(QStringLiteral("could not write")), qPrintable(errors));
        QVERIFY(!QFile::exists(target));
    }

    void progressBecomesTheProgressWindowsProgram() {
        // The game hands over to the program installed beside it, whose window
        // then runs until it is closed.
        program.setArguments({QStringLiteral("--progress")});
        program.start();
        QVERIFY(program.waitForStarted());
        const QString exe = QStringLiteral("/proc/%1/exe").arg(program.processId());
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(exe).symLinkTarget().section(u'/', -1),
                                  QStringLiteral("abacuro-progress"), 10000);
        QVERIFY(program.state() == QProcess::Running);
        program.kill();
        program.waitForFinished();
    }

private:
    int run(const QStringList &arguments) {
        program.setArguments(arguments);
        program.start();
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        output = QString::fromLocal8Bit(program.readAllStandardOutput());
        errors = QString::fromLocal8Bit(program.readAllStandardError());
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    QTemporaryDir home;
    QProcess program;
    QString output;
    QString errors;
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
