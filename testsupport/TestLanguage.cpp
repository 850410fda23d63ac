/*
 * Reads the wanted language from the environment and has Translations load it; an unset or empty
 * variable counts as success with nothing loaded.
 */
#include "TestLanguage.h"

#include "Translations.h"

#include <cstdio>

#include <QCoreApplication>

namespace TestLanguage {

QString name() {
    return qEnvironmentVariable("ABACURO_TEST_LANGUAGE");
}

bool install(QCoreApplication &application) {
    const QString language = name();
    if (!language.isEmpty() && Translations::install(application, {language}).isEmpty()) {
        std::fprintf(stderr, "no translation for %s\n", qPrintable(language));
        return false;
    }
    return true;
}

} // namespace TestLanguage
