#pragma once

#include <QString>

#include <optional>

class QCoreApplication;

// The command line of a benchmark on a journal file: FILE [--runs N] [--child ID].
struct JournalBenchArguments {
    QString file;
    int runs = 0;
    std::optional<int> child; // the reads see that child's sessions alone; none: all

    // Reads the command line of `app`; shows the help and ends the program when it is
    // not one existing file and a count of runs of at least 1. `description` and
    // `runsHelp` are the help's texts, `defaultRuns` the count without --runs.
    static JournalBenchArguments parse(const QCoreApplication &app, const QString &description,
                                       const QString &runsHelp, int defaultRuns);
};
