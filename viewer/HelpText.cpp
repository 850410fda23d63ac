/*
 * Joins the help lines with CR LF, once in English for good and anew on each call in the
 * application's language.
 */
#include "HelpText.h"

#include <string>

#include <QCoreApplication>
#include <QStringList>

std::string_view englishHelpText() {
    // Kept until the program ends, since the returned view points into it.
    static const std::string english = [] {
        std::string text = HelpLines.front();
        for (auto line = HelpLines.begin() + 1; line != HelpLines.end(); ++line) {
            text += "\r\n";
            text += *line;
        }
        return text;
    }();
    return english;
}

QString helpText() {
    QStringList lines;
    for (const char *line : HelpLines) {
        // An empty line stays empty: its translation would be the catalogue's header.
        lines << (*line ? QCoreApplication::translate("HelpText", line) : QString());
    }
    return lines.join(QStringLiteral("\r\n"));
}
