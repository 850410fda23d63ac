/*
 * Turns CR LF into LF for display; the UTF-8 overload decodes, then calls the other.
 */
#include "FormText.h"

QString FormText::forDisplay(const QString &text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QString FormText::forDisplay(std::string_view utf8) {
    return forDisplay(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
