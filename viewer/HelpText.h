#pragma once

#include <string_view>

// How to use the program, for the parent: 22 lines joined by CR LF, no line break after the
// last. Plain ASCII.
inline constexpr std::string_view HelpText =
    "Abacuro  version 1.0  -  having fun with numbers!!\r\n"
    "\r\n"
    "The object of Abacuro is to improve speed in solving basic math operations. "
    "With enough practice,\r\n"
    "the child is able to mentally solve larger math "
    "problems with ease.\r\n"
    "\r\n"
    "Set the range of numbers by clicking the Config button. Start with low "
    "numbers and gradually\r\n"
    "increase the limit, as your child improves on speed. "
    "The range can be anywhere between 1 and 999\r\n"
    "(a great challenge for moms "
    "and dads too!).\r\n"
    "\r\n"
    "To begin, click the Plus button"
    ", then\r\n"
    "click the Go button. Hereafter, use the Numeric "
    "keypad(quicker) and answer the problems followed\r\n"
    "by the Enter key, which "
    "presents the next problem after the correct answer is supplied. If the answer\r\n"
    "is wrong, you can re-enter the correct answer. If your child cannot answer the "
    "problem, he/she can\r\n"
    "click the Solve button to skip this problem and continue. "
    "Your aim should be to complete as many\r\n"
    "problems in as little time as possible. Good Luck!\r\n"
    "\r\n"
    "At the end of the session, you can view your child's progress. Click the Today's "
    "Report button. The\r\n"
    "report shows all the operations your child has completed, "
    "which ones were correctly answered, and\r\n"
    "the time spent between problems. "
    "There is an option to print this report. You can even copy the\r\n"
    "report to the "
    "Windows clipboard. To do so, right-click on the report.\r\n"
    "\r\n"
    "The Reset button clears all the scores for a new session. Thank you for trying out "
    "Abacuro.";
