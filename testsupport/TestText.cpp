/*
 * Turns UTF-8 into QString and CR LF into LF; a lone CR stays as it is.
 */
#include "TestText.h"

QString TestText::fromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString TestText::asShown(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString TestText::asShown(std::string_view utf8) {
    return asShown(fromUtf8(utf8));
}
