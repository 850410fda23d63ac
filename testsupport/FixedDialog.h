#pragma once

#include <QSize>

class QDialog;

// The checks of a dialog whose design fixes its size and gives it no control box.
namespace FixedDialog {

// Fails the running Qt test unless `dialog` is a modal dialog of exactly `size`, with a
// title bar but no system menu, close, minimise or maximise button.
void verify(const QDialog &dialog, QSize size);

} // namespace FixedDialog
