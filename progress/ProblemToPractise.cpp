#include "ProblemToPractise.h"

#include <QCoreApplication>

QString ProblemToPractise::words() const {
    const QString problem = QString::number(num1) +
                            QString::fromLatin1(operatorText(op).data(),
                                                static_cast<qsizetype>(operatorText(op).size())) +
                            QString::number(num2);
    const QString tryWord = tries == 1 ? QCoreApplication::translate("Progress", "try")
                                       : QCoreApplication::translate("Progress", "tries");
    return problem +
           // The count of wrong tries picks the translation's plural form.
           QCoreApplication::translate("Progress", ": %1 wrong of %2 %3, median %4 s", nullptr,
                                       wrong)
               .arg(wrong)
               .arg(tries)
               .arg(tryWord)
               .arg(QString::number(static_cast<double>(medianAnswerMs) / 1000.0, 'f', 1));
}
