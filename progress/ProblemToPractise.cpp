/*
 * Puts a problem's record into one translated line: the wrong tries, the median and any help. The
 * singular and plural of the help are separate texts, chosen by the count.
 */
#include "ProblemToPractise.h"

#include "ProgressWords.h"

#include <QCoreApplication>

QString ProblemToPractise::words() const {
    const QString problem = ProgressWords::problem(op, num1, num2);
    // Without tries there is no median or share of wrong answers to tell, so only the help is
    // named.
    if (tries == 0) {
        return solved == 1
                   ? QCoreApplication::translate("Progress", "%1: solved with help").arg(problem)
                   : QCoreApplication::translate("Progress", "%1: solved with help %2 times")
                         .arg(problem)
                         .arg(solved);
    }
    const QString tryWord = tries == 1 ? QCoreApplication::translate("Progress", "try")
                                       : QCoreApplication::translate("Progress", "tries");
    // The arguments fill only the translated part, as the calls bind before the plus; the
    // problem's own text is joined on untouched.
    QString text =
        problem +
        // The count of wrong tries picks the translation's plural form.
        QCoreApplication::translate("Progress", ": %1 wrong of %2 %3, median %4 s", nullptr, wrong)
            .arg(wrong)
            .arg(tries)
            .arg(tryWord)
            .arg(ProgressWords::seconds(medianAnswerMs));
    // With solved at 0 nothing is added.
    if (solved == 1) {
        text += QCoreApplication::translate("Progress", ", solved with help");
    } else if (solved > 1) {
        text += QCoreApplication::translate("Progress", ", solved with help %1 times").arg(solved);
    }
    return text;
}
