/*
 * Turns a process environment into an ordered list of language names. The first non-empty of three
 * locale variables decides whether a translation is wanted at all. Only then is LANGUAGE read, and
 * the locale's own language serves when that yields nothing.
 */
#include "UiLanguages.h"

namespace UiLanguages {

namespace {

// "de_DE.UTF-8@euro" is the language de_DE.
QString languageOf(const QString &name) {
    qsizetype end = name.size();
    for (const QChar stop : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype at = name.indexOf(stop);
        if (at >= 0 && at < end) {
            end = at;
        }
    }
    return name.left(end);
}

} // namespace

QStringList wanted(const QProcessEnvironment &environment) {
    QString locale;
    for (const QString &name :
         {QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG")}) {
        locale = environment.value(name);
        if (!locale.isEmpty()) {
            break;
        }
    }
    // Compared before the codeset is cut off, so "C.UTF-8" passes and LANGUAGE still counts under
    // it.
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX")) {
        return {};
    }
    QStringList languages;
    const QStringList listed =
        environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : listed) {
        // An entry such as ".UTF-8" is not empty, but its language is.
        if (const QString language = languageOf(entry); !language.isEmpty()) {
            languages << language;
        }
    }
    if (languages.isEmpty()) {
        if (const QString language = languageOf(locale); !language.isEmpty()) {
            languages << language;
        }
    }
    return languages;
}

} // namespace UiLanguages
