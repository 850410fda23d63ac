#pragma once

#include <array>

#include <QCoreApplication>

// Qt's own descriptions of --help and --help-all, in Qt's context, which the
// system's Qt translations lack in some languages: marked here so that our
// translations carry them. Qt's translator is asked before ours, so where it
// has them its words stand.
namespace QtCommandLineTexts {

inline constexpr std::array<const char *, 2> helpOptions = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

} // namespace QtCommandLineTexts
