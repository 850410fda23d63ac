/*
 * Turns a benchmark's command line into a file, a run count and an optional child, or ends the
 * process. Qt's process() answers --help and unknown options itself; the checks after it cover
 * what the parser can't judge. A bad count or ID exits with 2 after the help, a path that is not a
 * file with 1.
 */
#include "JournalBenchArguments.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

JournalBenchArguments JournalBenchArguments::parse(const QCoreApplication &app,
                                                   const QString &description,
                                                   const QString &runsHelp, int defaultRuns) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A journal file."));
    const QCommandLineOption runsOption(QStringLiteral("runs"), runsHelp, QStringLiteral("N"),
                                        QString::number(defaultRuns));
    const QCommandLineOption childOption(QStringLiteral("child"),
                                         QStringLiteral("Read the sessions of this child alone."),
                                         QStringLiteral("ID"));
    parser.addOptions({runsOption, childOption});
    parser.process(app);
    bool runsOk = false;
    const int runs = parser.value(runsOption).toInt(&runsOk);
    // Starts true because toInt() runs only when --child is given, so leaving the option out is
    // not an error.
    bool childOk = true;
    const std::optional<int> child =
        parser.isSet(childOption) ? std::optional<int>(parser.value(childOption).toInt(&childOk))
                                  : std::nullopt;
    if (parser.positionalArguments().size() != 1 || !runsOk || runs < 1 || !childOk) {
        // showHelp() does not return, so constFirst() below can count on exactly one argument.
        parser.showHelp(2);
    }
    const QString file = parser.positionalArguments().constFirst();
    if (!QFileInfo(file).isFile()) {
        std::fprintf(stderr, "There is no journal file %s.\n", qPrintable(file));
        std::exit(1);
    }
    return {file, runs, child};
}
