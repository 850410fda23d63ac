#pragma once

#include <QMessageBox>

class QShowEvent;

// A message box that opens centred on the screen, as the game's dialogs do,
// instead of over its parent: a frameless parent's place may be unknown to
// Qt (a window manager need not report it), and the box would open at the
// screen's top-left corner.
class CentredMessageBox : public QMessageBox {
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override;
};
