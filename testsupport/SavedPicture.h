#pragma once

#include <QSize>
#include <QString>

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

} // namespace SavedPicture
