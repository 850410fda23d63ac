#pragma once

#include <QSize>
#include <QString>

class QApplication;
class QPixmap;
class QWidget;

// Looks at a picture a test has saved, so that a screenshot test checks more than that a
// file was written.
namespace SavedPicture {

// What is wrong with the picture in `file`: empty when it reads as a picture of
// `pixels` (device pixels) that is not one flat colour.
QString problem(const QString &file, QSize pixels);

// The same for a picture grabbed from `widget`: its size in device pixels is the
// widget's size times its pixel ratio.
QString problem(const QString &file, const QWidget &widget);

// Saves `picture`, grabbed from `widget`, as `file` and looks at what was written, for the
// programs that write screenshots; says on standard error what went wrong. Whether the
// file holds the picture expected.
bool saveGrab(const QPixmap &picture, const QString &file, const QWidget &widget);

// The folder a screenshot program writes to, named by its one argument and made if it
// is missing; empty, said on standard error, when the program has not exactly one
// argument or the folder cannot be made.
QString outputFolder(int argc, char *argv[]);

// The start of a screenshot program: the language it shows installed (English unless
// ABACURO_TEST_LANGUAGE names another) and the folder of outputFolder; empty when either
// fails, said on standard error.
QString startProgram(QApplication &application, int argc, char *argv[]);

// Grabs `window` as it stands once the pending events are handled, saves it as
// <folder>/<state>@<ratio>x.png (e.g. start@2x.png), looks at it as saveGrab does and
// prints the file's path on standard output. Whether the file holds the picture expected.
bool saveState(QWidget &window, const QString &folder, const QString &state);

} // namespace SavedPicture
