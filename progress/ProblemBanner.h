#pragma once

class QLabel;
class QWidget;

// The pale yellow banner, named lblProblem, in which the progress window and its
// dialogs say what went wrong; hidden until there is something to say.
namespace ProblemBanner {

QLabel *make(QWidget *parent);

} // namespace ProblemBanner
