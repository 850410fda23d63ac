#include "HelpText.h"

#include <string>

#include <QCoreApplication>
#include <QStringList>

namespace {

std::string joinedEnglish() {
    std::string text = HelpLines.front();
    for (auto line = HelpLines.begin() + 1; line != HelpLines.end(); ++line) {
        text += "\r\n";
        text += *line;
    }
    return text;
}

const std::string english = joinedEnglish();

} // namespace

const std::string_view HelpText = english;

QString helpText() {
    QStringList lines;
    for (const char *line : HelpLines) {
        // An empty line stays empty: its translation would be the catalogue's header.
        lines << (*line ? QCoreApplication::translate("HelpText", line) : QString());
    }
    return lines.join(QStringLiteral("\r\n"));
}
