#pragma once

#include <QString>

class QCoreApplication;

// The language a test program runs in: English, whatever the desktop speaks, unless
// ABACURO_TEST_LANGUAGE names another; the tests that hold in every language run once
// in each.
namespace TestLanguage {

// The language named, or nothing for English.
QString name();

// Installs the named language's translations on the application. False, said on
// standard error, when there are none for it.
bool install(QCoreApplication &application);

} // namespace TestLanguage
