#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// Which languages a person wants, by gettext's rule: LANGUAGE lists them in
// order (de:fr), unless the locale (LC_ALL, else LC_MESSAGES, else LANG) is C
// or POSIX, or not set at all, which asks for the program's own English and
// nothing else. Without LANGUAGE, the locale's language is wanted. Each entry
// is a language with its country, if any, but no codeset or modifier: de_AT.
// Empty means English as written.
namespace UiLanguages {

QStringList wanted(const QProcessEnvironment &environment);

} // namespace UiLanguages
