#pragma once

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

} // namespace Translations
