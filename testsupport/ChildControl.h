#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// The child of `parent` named `name`, of type T. A test that goes on without its control
// would only crash later, so a missing one stops the run here, with its name.
template <typename T = QWidget> T *childControl(const QObject &parent, const QString &name) {
    T *child = parent.findChild<T *>(name);
    if (!child) {
        qFatal("no control %s", qPrintable(name));
    }
    return child;
}
