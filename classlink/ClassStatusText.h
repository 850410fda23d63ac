#pragma once

#include "ClassFile.h"

#include <QCoreApplication>
#include <QString>

// The progress window's line on a child's class: which class on which server, when it
// last received this computer's answers, and why not now when the last try failed.
class ClassStatusText {
    Q_DECLARE_TR_FUNCTIONS(ClassStatusText)
public:
    static QString of(const ClassFile::Joined &joined);
};
