#pragma once

#include "ClassShipping.h"

#include "abacuro_classlink_export.h"

class QString;

// The maker that ClassShippingLibrary looks up in the class library by its name
// (ClassShippingLibrary::makerName): the library's one exported symbol. An empty
// journal path is the user's own journal.
extern "C" ABACURO_CLASSLINK_EXPORT ClassShipping *
abacuro_start_class_shipping(const QString &classFile, const QString &journalPath, int child);
