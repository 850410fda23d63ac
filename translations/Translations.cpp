/*
 * Walks the wanted languages in order and loads the first one that has texts here, ending early at
 * English. install puts in Abacuro's translator first and Qt's after it, then records the locale
 * that locale() returns. Each install call starts by resetting that shared locale to C.
 */
#include "Translations.h"

#include "UiLanguages.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>

namespace Translations {

namespace {

QLocale &loadedLocale() {
    static QLocale locale = QLocale::c();
    return locale;
}

} // namespace

QString install(QCoreApplication &application, const QStringList &wanted) {
    loadedLocale() = QLocale::c();
    for (const QString &language : wanted) {
        // English ends the search: for the list en_GB, de nothing is loaded, even if de is
        // available.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))) {
            return QString();
        }
        auto own = std::make_unique<QTranslator>(&application);
        // The loader falls back from de_AT to de by itself.
        if (!own->load(QStringLiteral("abacuro_") + language, QStringLiteral(":/i18n"))) {
            continue;
        }
        const QString loaded = own->language();
        // The application is the translator's parent and deletes it, so the unique_ptr must let go
        // here.
        QCoreApplication::installTranslator(own.release());
        auto qt = std::make_unique<QTranslator>(&application);
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.release());
        }
        // After a fallback the file's own language counts: de_AT served by a file marked de gives
        // de.
        const QString chosen = loaded.isEmpty() ? language : loaded;
        loadedLocale() = QLocale(chosen);
        QLocale::setDefault(loadedLocale());
        return chosen;
    }
    return QString();
}

QLocale locale() {
    return loadedLocale();
}

QString installWanted(QCoreApplication &application) {
    return install(application, UiLanguages::wanted(QProcessEnvironment::systemEnvironment()));
}

} // namespace Translations
