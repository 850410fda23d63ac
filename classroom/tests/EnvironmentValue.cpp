/*
 * Sets or unsets an environment variable and later restores it, telling one that was empty from
 * one not set at all.
 */
#include "EnvironmentValue.h"

#include <QtGlobal>

EnvironmentValue::EnvironmentValue(const char *name, const char *value)
    : name(name), old(qgetenv(name)), had(qEnvironmentVariableIsSet(name)) {
    if (value == nullptr) {
        qunsetenv(name);
    } else {
        qputenv(name, value);
    }
}

EnvironmentValue::~EnvironmentValue() {
    if (had) {
        qputenv(name, old);
    } else {
        qunsetenv(name);
    }
}
