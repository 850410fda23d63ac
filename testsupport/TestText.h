#pragma once

#include <QString>

#include <string_view>

// Small text helpers the tests of the forms share.
namespace TestText {

// A UTF-8 text (an engine, report or help text) as a QString.
QString fromUtf8(std::string_view utf8);

// The text as a label, a message box or the viewer's text box holds it: each CR LF
// becomes LF. Written out here rather than taken from the forms, so that a test does
// not check a form with the form's own rule.
QString asShown(QString text);
QString asShown(std::string_view utf8);

} // namespace TestText
