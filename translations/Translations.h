#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// Puts the program into the language its user wants: Abacuro's own texts,
// built into the program, and Qt's (Yes, No, the text box's menu, the command
// line's standard options) from the system's Qt translations.
namespace Translations {

// The first of the wanted languages that Abacuro speaks is loaded for the
// application, and Qt's texts in that language with it. English is written
// into the program: wanting it, or none that Abacuro has, loads nothing.
// Returns the language loaded ("de"), or an empty string for English.
QString install(QCoreApplication &application, const QStringList &wanted);

// install() for the languages this process's environment asks for.
QString installWanted(QCoreApplication &application);

// The locale of the language loaded, for the month names a window writes
// itself; the C locale (English) while none is loaded. Loading a language
// also makes its locale the application's default, which Qt's own dates
// follow.
QLocale locale();

} // namespace Translations
