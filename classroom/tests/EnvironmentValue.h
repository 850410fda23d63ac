#pragma once

#include <QByteArray>

// An environment variable set (or, with nullptr, unset) for as long as this object lives,
// then as it was: for the cases of a test that libpq reads the environment in.
class EnvironmentValue {
public:
    EnvironmentValue(const char *name, const char *value);
    ~EnvironmentValue();
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    const char *name;
    QByteArray old;
    bool had;
};
