#pragma once

#include <array>
#include <string_view>

#include <QString>

// How to use the program, for the parent: 22 lines joined by CR LF, no line break after the
// last. Plain ASCII. Each line is translated on its own, so that a translation keeps the
// same lines.
inline constexpr std::array<const char *, 22> HelpLines = {
    QT_TRANSLATE_NOOP("HelpText", "Abacuro  version 1.0  -  having fun with numbers!!"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "The object of Abacuro is to improve speed in solving basic math "
                                  "operations. With enough practice,"),
    QT_TRANSLATE_NOOP("HelpText",
                      "the child is able to mentally solve larger math problems with ease."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "Set the range of numbers by clicking the Config button. Start "
                                  "with low numbers and gradually"),
    QT_TRANSLATE_NOOP("HelpText", "increase the limit, as your child improves on speed. The range "
                                  "can be anywhere between 1 and 999"),
    QT_TRANSLATE_NOOP("HelpText", "(a great challenge for moms and dads too!)."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "To begin, click the Plus button, then"),
    QT_TRANSLATE_NOOP("HelpText", "click the Go button. Hereafter, use the Numeric keypad(quicker) "
                                  "and answer the problems followed"),
    QT_TRANSLATE_NOOP("HelpText", "by the Enter key, which presents the next problem after the "
                                  "correct answer is supplied. If the answer"),
    QT_TRANSLATE_NOOP("HelpText", "is wrong, you can re-enter the correct answer. If your child "
                                  "cannot answer the problem, he/she can"),
    QT_TRANSLATE_NOOP("HelpText", "click the Solve button to skip this problem and continue. Your "
                                  "aim should be to complete as many"),
    QT_TRANSLATE_NOOP("HelpText", "problems in as little time as possible. Good Luck!"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "At the end of the session, you can view your child's progress. "
                                  "Click the Today's Report button. The"),
    QT_TRANSLATE_NOOP("HelpText", "report shows all the operations your child has completed, which "
                                  "ones were correctly answered, and"),
    QT_TRANSLATE_NOOP("HelpText", "the time spent between problems. There is an option to print "
                                  "this report. You can even copy the"),
    QT_TRANSLATE_NOOP("HelpText",
                      "report to the Windows clipboard. To do so, right-click on the report."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "The Reset button clears all the scores for a new session. Thank "
                                  "you for trying out Abacuro."),
};

// The English text, the lines joined; made when first asked for.
std::string_view englishHelpText();

// The text in the application's language.
QString helpText();
