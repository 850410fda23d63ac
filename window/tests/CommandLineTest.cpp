// The game's command line, run as a user runs it: the real program in a
// process of its own, with data and configuration folders of the test's.

#include "HistoryStore.h"
#include "JournalDamage.h"
#include "JournalSamples.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Starts the built program in each case and checks its exit code, standard output, standard error
// and the files it leaves. Qt Test calls init() before every case and data row, which gives the
// one shared QProcess a fresh environment; a case may then change it with speak(), useOwnFolders()
// or useDataFolder() before it starts the program. Most cases go through run(), which fills output
// and errors for the checks that follow. The temporary folder lasts as long as the test object, so
// a case that needs an untouched journal or family takes a folder name of its own.
class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Builds the environment anew from the system's rather than changing the last one, so nothing
    // a former case set through speak() or useDataFolder() reaches the next.
    void init() {
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        // The offscreen platform lets cases that open a window run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // English, whatever the desktop speaks.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            // LANGUAGE has to go as well: under gettext's rule it takes precedence over the locale
            // variables for the choice of messages.
            environment.remove(QString::fromLatin1(name));
        }
        // LC_ALL overrides LANG and the other LC_ variables. C.UTF-8 gives untranslated messages
        // and still keeps UTF-8 as the encoding. A row that wants LANG to count must therefore
        // empty LC_ALL again.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        program.setProcessEnvironment(environment);
        program.setProgram(QStringLiteral(ABACURO_PROGRAM));
    }

    // Several rows run the same option and look for one piece of its output each, so a failure
    // names the piece that is absent.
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
        QTest::newRow("--help names the child") << "--help"
                                                << "--child <name>";
    }

    void versionAndHelpAnswerOnStandardOutput() {
        QFETCH(QString, option);
        QFETCH(QString, says);
        QCOMPARE(run({option}), 0);
        QVERIFY2(output.contains(says), qPrintable(output));
    }

    // The language follows gettext's rule; Qt's own lines (the standard
    // options) come in the same language as Abacuro's.
    void helpIsInTheLanguageTheLocaleAllows_data() {
        // Each row is applied by speak() on top of what init() set. "LC_ALL=" with nothing after
        // it sets an empty value, which counts as unset, so LANG decides; without it the C.UTF-8
        // from init() would still win and every row would be English.
        QTest::addColumn<QString>("environment"); // NAME=value ..., over LC_ALL=C.UTF-8
        QTest::addColumn<bool>("english");
        QTest::newRow("LANGUAGE=de under LC_ALL=C")
            << QStringLiteral("LANGUAGE=de LC_ALL=C") << true;
        QTest::newRow("LANGUAGE=de under LC_ALL=POSIX")
            << QStringLiteral("LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8") << true;
        QTest::newRow("LANGUAGE=en under a German LANG")
            << QStringLiteral("LANGUAGE=en LC_ALL= LANG=de_DE.UTF-8") << true;
        QTest::newRow("a language Abacuro does not speak")
            << QStringLiteral("LANGUAGE=xx LC_ALL= LANG=xx_XX.UTF-8") << true;
        QTest::newRow("LANGUAGE=de under a German LANG")
            << QStringLiteral("LANGUAGE=de LC_ALL= LANG=de_DE.UTF-8") << false;
        QTest::newRow("a German LANG alone") << QStringLiteral("LC_ALL= LANG=de_DE.UTF-8") << false;
        QTest::newRow("LANGUAGE=fr under a French LANG")
            << QStringLiteral("LANGUAGE=fr LC_ALL= LANG=fr_FR.UTF-8") << false;
        QTest::newRow("LANGUAGE=es under a Spanish LANG")
            << QStringLiteral("LANGUAGE=es LC_ALL= LANG=es_ES.UTF-8") << false;
    }

    // Runs --help twice: first in the plain environment for the English reference, then in the
    // row's. An English row must match the reference to the last character; in the others none of
    // the English phrases may be left.
    void helpIsInTheLanguageTheLocaleAllows() {
        QFETCH(QString, environment);
        QFETCH(bool, english);
        QCOMPARE(run({QStringLiteral("--help")}), 0);
        // Copied before the second run, because run() overwrites output.
        const QString inEnglish = output;

        speak(environment);
        QCOMPARE(run({QStringLiteral("--help")}), 0);
        if (english) {
            QCOMPARE(output, inEnglish);
        } else {
            // Phrases from Qt's option descriptions as well as from Abacuro's, so a help text
            // translated only by half fails. The search is literal: each phrase has to be one that
            // the help prints without a line break inside it.
            for (const QString &english : {QStringLiteral("Displays help on commandline options."),
                                           QStringLiteral("Displays help including Qt specific"),
                                           QStringLiteral("A drill game that trains"),
                                           QStringLiteral("Open the practice progress window"),
                                           QStringLiteral("Write the whole practice history")}) {
                QVERIFY2(!output.contains(english), qPrintable(output));
            }
            // Option names are never translated.
            QVERIFY2(output.contains(QStringLiteral("--export-history")), qPrintable(output));
        }
    }

    // --child names a child of the family to play as: an unknown one is an error, said
    // on standard error with exit code 2, and no window opens (a window would paint
    // and end the program under ABACURO_BENCH_FIRST_PAINT, saying so on standard output).
    void anUnknownChildIsAnErrorAndOpensNoWindow_data() {
        // An empty value means that no file is written at all, which differs from a file that
        // cannot be understood: the first two rows must name the child, the last two the file.
        QTest::addColumn<QByteArray>("family"); // children.json; empty for none
        QTest::addColumn<QString>("says");
        QTest::newRow("no family") << QByteArray() << QStringLiteral("no child called Zoe");
        QTest::newRow("a family without her")
            << twoChildren() << QStringLiteral("no child called Zoe");
        QTest::newRow("a damaged family file")
            << QByteArray("{\"version\":1,") << QStringLiteral("children.json");
        QTest::newRow("a family file of a later version")
            << QByteArray(R"({"version":2,"children":[],"nextId":1})")
            << QStringLiteral("children.json");
    }

    // The family is written before the run and compared byte for byte after it, so a program that
    // repairs or replaces a file it cannot read fails here.
    void anUnknownChildIsAnErrorAndOpensNoWindow() {
        QFETCH(QByteArray, family);
        QFETCH(QString, says);
        useOwnFolders();
        if (!family.isEmpty()) {
            writeFamily(family);
        }
        // Makes a wrongly opened window show itself: it would print to standard output, which must
        // stay empty, and end by itself instead of running into the time limit of run().
        speak(QStringLiteral("ABACURO_BENCH_FIRST_PAINT=1"));
        QCOMPARE(run({QStringLiteral("--child"), QStringLiteral("Zoe")}), 2);
        QVERIFY2(errors.contains(says), qPrintable(errors));
        QVERIFY2(output.isEmpty(), qPrintable(output));
        // Nothing written: no range store, no journal, the family file as it was.
        QVERIFY(!QFileInfo::exists(own + QStringLiteral("/data/Abacuro")));
        // entryList() gives an empty list for a folder that does not exist, so the row without a
        // family passes whether or not the program made the folder, as long as it holds no file.
        QCOMPARE(QDir(own + QStringLiteral("/config/Abacuro")).entryList(QDir::Files),
                 family.isEmpty() ? QStringList() : QStringList{QStringLiteral("children.json")});
        QCOMPARE(familyFile(), family);
    }

    // A known child (its name without regard to case and blanks) plays: a window paints.
    void aKnownChildPlaysInAWindow() {
        useOwnFolders();
        writeFamily(twoChildren());
        speak(QStringLiteral("ABACURO_BENCH_FIRST_PAINT=1"));
        // QProcess hands the argument over without a shell, so the blanks around the name reach
        // the program as written and " ben " has to find "Ben".
        QCOMPARE(run({QStringLiteral("--child"), QStringLiteral(" ben ")}), 0);
        // The text printed at the first paint is the proof that a window opened; exit code 0 alone
        // would not tell.
        QVERIFY2(!output.isEmpty(), qPrintable(errors));
        // Other messages on standard error are tolerated, only one about a child is not.
        QVERIFY2(errors.isEmpty() || !errors.contains(QStringLiteral("child")), qPrintable(errors));
        QCOMPARE(familyFile(), twoChildren());
    }

    // Qt's descriptions of --help and --help-all, which the system's Qt translations lack
    // in French and Spanish, come from Abacuro's; German has Qt's own.
    // Qt's descriptions of --help and --help-all, which the system's Qt translations lack
    // in French and Spanish, come from Abacuro's; German has Qt's own.
    void theHelpOptionsAreDescribedInTheLanguage_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QStringList>("lines"); // as they read with the line breaks as blanks
        QTest::newRow("fr") << QStringLiteral("LANGUAGE=fr LC_ALL= LANG=fr_FR.UTF-8")
                            << QStringList{QStringLiteral("-h, --help Afficher l'aide sur les "
                                                          "options de la ligne de commande."),
                                           QStringLiteral("--help-all Afficher l'aide, options "
                                                          "propres \u00e0 Qt comprises.")};
        QTest::newRow("es") << QStringLiteral("LANGUAGE=es LC_ALL= LANG=es_ES.UTF-8")
                            << QStringList{QStringLiteral("-h, --help Muestra la ayuda sobre las "
                                                          "opciones de la l\u00ednea de comandos."),
                                           QStringLiteral("--help-all Muestra la ayuda, incluidas "
                                                          "las opciones propias de Qt.")};
        QTest::newRow("de") << QStringLiteral("LANGUAGE=de LC_ALL= LANG=de_DE.UTF-8")
                            << QStringList{
                                   QStringLiteral("-h, --help Zeigt Hilfe zu den "
                                                  "Kommandozeilenoptionen an."),
                                   QStringLiteral("--help-all Zeigt Hilfe einschlie\u00dflich "
                                                  "Qt-spezifischer Optionen an.")};
    }

    // simplified() turns each run of blanks and line breaks into one blank, so the expected line
    // holds wherever the help wraps its text and however wide the column of option names is.
    void theHelpOptionsAreDescribedInTheLanguage() {
        QFETCH(QString, environment);
        QFETCH(QStringList, lines);
        speak(environment);
        QCOMPARE(run({QStringLiteral("--help")}), 0);
        for (const QString &line : lines) {
            QVERIFY2(output.simplified().contains(line), qPrintable(output));
        }
    }

    // The journal's own words reach the command line, in the reader's language.
    void anUnreadableHistoryIsExplainedInTheLanguage() {
        // A folder where the journal's file should be, in a data folder of this test's own.
        const QString data = home.filePath(QStringLiteral("blocked-data"));
        const QString journal = data + QStringLiteral("/Abacuro/history.sqlite");
        // mkpath() makes a folder of history.sqlite itself, so the path exists but cannot be
        // opened as a file.
        QVERIFY(QDir().mkpath(journal));
        // The path passes through speak(), which splits at blanks, so neither it nor the temporary
        // folder's path may contain one. useDataFolder() inserts its path whole and has no such
        // limit.
        speak(QStringLiteral("XDG_DATA_HOME=") + data +
              QStringLiteral(" LANGUAGE=fr LC_ALL= LANG=fr_FR.UTF-8"));
        QVERIFY(run({QStringLiteral("--export-history"),
                     home.filePath(QStringLiteral("out.csv"))}) != 0);
        // The sentence is compared with its no-break space before the colon and with the full path
        // of the folder, so both the translation and the inserted path are checked.
        QVERIFY2(
            errors.contains(
                QStringLiteral("Abacuro n'a pas pu lire l'historique des exercices\u00a0: Il y "
                               "a un dossier nomm\u00e9 %1 \u00e0 la place de l'historique des "
                               "exercices, rien n'est donc enregistr\u00e9.")
                    .arg(QDir::toNativeSeparators(journal))),
            qPrintable(errors));
    }

    void anUnknownOptionIsRefused() {
        QVERIFY(run({QStringLiteral("--no-such-option")}) != 0);
        QVERIFY2(errors.contains(QStringLiteral("no-such-option")), qPrintable(errors));
    }

    // No answer is ever recorded in the data folder that init() sets, so the export consists of
    // the header alone: eleven column names and one CR LF, read without text conversion so that
    // the line end counts too.
    void theHistoryIsExportedToAWritableFile() {
        const QString target = home.filePath(QStringLiteral("history.csv"));
        QCOMPARE(run({QStringLiteral("--export-history"), target}), 0);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 QByteArray("time,operation,num1,num2,typed,expected,verdict,try,think_ms,"
                            "answer_ms,child\r\n"));
        QVERIFY(errors.isEmpty());
    }

    // Fills a journal in this process, damages it, and lets the program export it. The export must
    // fail, yet leave a file whose length agrees with the number of rows it reports.
    void anExportThatCannotReadEveryRowFailsAndKeepsWhatItRead() {
        const QString journal =
            useDataFolder(QStringLiteral("damaged")) + QStringLiteral("/Abacuro/history.sqlite");
        {
            // The block ends the store's life before the file is damaged and the program opens it,
            // so the two never have the journal open together.
            HistoryStore store(journal);
            const auto session = store.beginSession(
                JournalSamples::morning(), SessionCause::ProgramStart, DrillRanges::defaults());
            QVERIFY(session);
            // Enough answers to spread over many pages of the database, so that one broken page
            // can leave readable rows beside it.
            for (int n = 0; n < 3000; ++n) {
                QCOMPARE(store.recordAnswer(JournalSamples::answer(*session, n)),
                         HistoryStore::Status::Ok);
            }
        }
        QVERIFY(JournalDamage::breakAnswerPage(journal));
        const QString target = home.filePath(QStringLiteral("damaged.csv"));
        QVERIFY(run({QStringLiteral("--export-history"), target}) != 0);
        const QRegularExpressionMatch said =
            QRegularExpression(QStringLiteral("Rows written: (\\d+)\\.")).match(errors);
        QVERIFY2(said.hasMatch(), qPrintable(errors));
        const int rows = said.captured(1).toInt();
        // Neither end will do: 0 would mean that nothing was saved, 3000 that the damage went
        // unnoticed.
        QVERIFY(rows > 0 && rows < 3000);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One line end per row and one for the header: a report of 1200 rows needs 1201 of them.
        QCOMPARE(file.readAll().count("\r\n"), rows + 1);
    }

    void anExportIsReadableByItsOwnerOnlyAndMakesNoJournal() {
        const QString data = useDataFolder(QStringLiteral("none yet"));
        const QString target = home.filePath(QStringLiteral("owner-only.csv"));
        QCOMPARE(run({QStringLiteral("--export-history"), target}), 0);
        // Qt reports the current user's rights beside the owner's, so these are masked out first.
        // What remains must be exactly read and write for the owner; a single bit for the group,
        // for others or for execution makes the comparison fail.
        QCOMPARE(QFileInfo(target).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        // useDataFolder() only names the folder, so if it exists now, the export made it.
        QVERIFY(!QFileInfo::exists(data));
    }

    // Goes through a shell because QProcess takes its arguments as QString, which cannot carry a
    // lone byte that is no valid UTF-8.
    void aNameThatIsNoTextInTheSystemsEncodingIsRefused() {
        // "café.csv" in Latin-1, which is no UTF-8: Qt reads it as "caf\uFFFD.csv".
        const QString folder = home.filePath(QStringLiteral("names"));
        QVERIFY(QDir().mkdir(folder));
        QProcess shell;
        shell.setProcessEnvironment(program.processEnvironment());
        // The target is a bare file name, so a file made in spite of the refusal, under whatever
        // name, would land in this empty folder and show in the last check.
        shell.setWorkingDirectory(folder);
        // The argument after the script becomes $0, so the program's path needs no quoting inside
        // the script. printf turns octal 351 into the byte E9, and exec replaces the shell, so
        // exit code and standard error are the program's own.
        shell.start(QStringLiteral("sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" --export-history \"$(printf 'caf\\351.csv')\""),
                     QStringLiteral(ABACURO_PROGRAM)});
        QVERIFY(shell.waitForFinished(20000));
        QVERIFY(shell.exitCode() != 0);
        const QString said = QString::fromLocal8Bit(shell.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("cannot write")), qPrintable(said));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void anUnwritableTargetFailsAndSaysWhy() {
        // A folder cannot be made inside a file.
        QFile blocker(home.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString target = blocker.fileName() + QStringLiteral("/history.csv");
        // Written with an equals sign, unlike the other cases, so the joined spelling of the
        // option is exercised too.
        QVERIFY(run({QStringLiteral("--export-history=") + target}) != 0);
        QVERIFY2(errors.contains(QStringLiteral("could not write")), qPrintable(errors));
        QVERIFY(!QFile::exists(target));
    }

    // Does not use run(), which waits for an end that this window does not reach by itself.
    void progressBecomesTheProgressWindowsProgram() {
        // The game hands over to the program installed beside it, whose window
        // then runs until it is closed.
        program.setArguments({QStringLiteral("--progress")});
        program.start();
        QVERIFY(program.waitForStarted());
        // Linux shows the running program of a process under /proc. A handover by exec keeps the
        // process number, so the link of the same process changes its target; a program started as
        // a child would leave it unchanged.
        const QString exe = QStringLiteral("/proc/%1/exe").arg(program.processId());
        // Right after the start the link still names the game, so the check is repeated for up to
        // ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(exe).symLinkTarget().section(u'/', -1),
                                  QStringLiteral("abacuro-progress"), 10000);
        QVERIFY(program.state() == QProcess::Running);
        program.kill();
        // The process must be gone before the next case, since a QProcess that is still running
        // cannot be started again.
        program.waitForFinished();
    }

private:
    // Sets NAME=value ... over the test's environment.
    void speak(const QString &environment) {
        // Adds to the current environment, so calls pile up until the next init(). An entry is cut
        // at its first equals sign only: "LC_ALL=" gives an empty value, and later equals signs
        // stay in the value. Blanks separate entries and so cannot be part of a value.
        QProcessEnvironment changed = program.processEnvironment();
        for (const QString &entry : environment.split(QLatin1Char(' '))) {
            changed.insert(entry.section(QLatin1Char('='), 0, 0),
                           entry.section(QLatin1Char('='), 1));
        }
        program.setProcessEnvironment(changed);
    }

    static QByteArray twoChildren() {
        return R"({"version":1,"children":[{"id":1,"name":"Ana","picture":3},)"
               R"({"id":2,"name":"Ben","picture":5}],"nextId":3,"lastShown":1})";
    }

    // Configuration and data folders of the case's own, in the program's environment.
    void useOwnFolders() {
        // Function name and data tag together make the folder differ for every row, as in
        // "anUnknownChildIsAnErrorAndOpensNoWindow-no-family"; a case without rows ends in a bare
        // hyphen. Blanks are replaced because the path goes through speak().
        own = home.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-') +
                            QString::fromLatin1(QTest::currentDataTag()))
                  .replace(QLatin1Char(' '), QLatin1Char('-'));
        QVERIFY(QDir().mkpath(own));
        speak(QStringLiteral("XDG_CONFIG_HOME=%1/config XDG_DATA_HOME=%1/data").arg(own));
    }

    QString familyPath() const { return own + QStringLiteral("/config/Abacuro/children.json"); }

    // Needs useOwnFolders() first, which sets own. The file is closed when the function returns,
    // so the bytes are on their way to disk before the program starts.
    void writeFamily(const QByteArray &bytes) {
        QVERIFY(QDir().mkpath(QFileInfo(familyPath()).path()));
        QFile file(familyPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing file reads as empty, which equals the empty family of a row that wrote none.
    QByteArray familyFile() const {
        QFile file(familyPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A data folder of the case's own in the program's environment, not yet made.
    QString useDataFolder(const QString &name) {
        const QString folder = home.filePath(name);
        QProcessEnvironment environment = program.processEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder);
        program.setProcessEnvironment(environment);
        return folder;
    }

    // Returns the exit code, or -1 if the program did not start, crashed or ran longer than 20
    // seconds. After a failed start or the time limit, output and errors keep their former text,
    // so check the return value before them.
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

    // Declared before program and therefore destroyed after it: the process is ended before its
    // folders are removed.
    QTemporaryDir home;
    QString own; // the case's folders, from useOwnFolders()
    QProcess program;
    QString output;
    QString errors;
};

// This process needs no GUI application, since windows open only in the programs it starts.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
