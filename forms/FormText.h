#pragma once

#include <QString>

#include <string_view>

// Texts for labels and message boxes, which break lines at LF: each CR LF of a
// text (as the engine, the report and the dialogs write them) becomes LF. Any
// other character stays as it is.
namespace FormText {

QString forDisplay(const QString &text);

// The same for a UTF-8 text.
QString forDisplay(std::string_view utf8);

} // namespace FormText
