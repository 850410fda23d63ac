/*
 * Builds a fixed-size dialog around a read-only text box and runs it until Close or a close
 * request from the window system. The constructor makes the widgets, and the caller then supplies
 * the text. Print first asks the user, then passes what the box holds to TextPrinter and shows a
 * message only when that fails; the viewer stays open either way.
 */
#include "frmReport.h"

#include "DialogFlags.h"
#include "FocusedButtonKeys.h"
#include "ScreenCentre.h"
#include "TextPrinter.h"
#include "Twips.h"
#include "WindowFonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one that
// does not have the focus.
QPushButton *makeButton(const QString &caption, const QString &name, QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QString printTitle() {
    return frmReport::tr("Abacuro - Print");
}

} // namespace

frmReport::frmReport(QWidget *parent) : QDialog(parent, fixedDialogFlags) {
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(tr("Abacuro  -  Today's Report"));
    setModal(true);
    setFixedSize(Twips::toPixels(7665), Twips::toPixels(5730));
    // The game's face, not the font of the program that opens the viewer: the
    // report's columns, the hint and the captions are set out for it.
    setFont(WindowFonts::font());

    txtReport = new QPlainTextEdit(this);
    txtReport->setObjectName(QStringLiteral("txtReport"));
    txtReport->setAccessibleName(tr("Today's Report text"));
    txtReport->setGeometry(Twips::toRect({120, 120, 7395, 5055}));
    txtReport->setReadOnly(true);
    // Selecting by keyboard as well as by mouse lets the text be copied without a mouse.
    txtReport->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Otherwise Tab could be kept by the text box instead of moving on to the buttons.
    txtReport->setTabChangesFocus(true);
    txtReport->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The colour is set for all three groups, so the box looks the same when its window is
    // inactive or the box is disabled.
    QPalette palette = txtReport->palette();
    palette.setColor(QPalette::Active, QPalette::Base, QColor(255, 255, 192));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(255, 255, 192));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(255, 255, 192));
    txtReport->setPalette(palette);

    Label1 = new QLabel(tr("Right-click inside the window for clipboard options."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::toRect({120, 5280, 4695, 315}));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdPrint = makeButton(tr("&Print"), QStringLiteral("cmdPrint"), this);
    cmdPrint->setGeometry(Twips::toRect({5040, 5280, 915, 375}));
    cmdClose = makeButton(tr("&Close"), QStringLiteral("cmdClose"), this);
    cmdClose->setGeometry(Twips::toRect({6060, 5280, 915, 375}));

    // Tab goes from Close to Print to the text, not in the order in which the widgets were made.
    setTabOrder(cmdClose, cmdPrint);
    setTabOrder(cmdPrint, txtReport);
    cmdClose->setFocus();

    connect(cmdPrint, &QPushButton::clicked, this, &frmReport::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmReport::cmdClose_Click);
    FocusedButtonKeys::install(this);
}

void frmReport::setText(const QString &text) {
    txtReport->setPlainText(text);
}

void frmReport::setTextName(const QString &name) {
    txtReport->setAccessibleName(name);
}

void frmReport::reject() {}

// QDialog's own handler would call reject(), which does nothing here, and then ignore the event
// because the dialog is still visible. The window could not be closed that way.
void frmReport::closeEvent(QCloseEvent *event) {
    // There is no close button, but a close request from the window system acts as Close.
    event->accept();
}

void frmReport::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Only the first showing centres the window; a later one leaves it where the user moved it.
    if (!centred) {
        centred = true;
        centreOnScreen(this);
    }
    // The style shows the focus once the keyboard has moved it; Close has it
    // from the start, and shows it.
    setAttribute(Qt::WA_KeyboardFocusChange);
    cmdClose->setFocus();
}

// Ends exec() through accept(), since reject() is disabled.
void frmReport::cmdClose_Click() {
    accept();
}

bool frmReport::askToPrint() {
    QMessageBox prompt(
        QMessageBox::Question, printTitle(),
        tr("Make sure the Printer turned on, and is ready to print.\n\nOK to Print?"),
        QMessageBox::Yes | QMessageBox::No, this);
    // In the viewer's face too, as in the game.
    prompt.setAttribute(Qt::WA_WindowPropagation);
    prompt.setDefaultButton(QMessageBox::Yes);
    // Escape in the prompt counts as No, so nothing is printed without a clear Yes.
    return prompt.exec() == QMessageBox::Yes;
}

void frmReport::reportPrintFailure(const QString &message) {
    QMessageBox box(QMessageBox::Warning, printTitle(), message, QMessageBox::Ok, this);
    box.setAttribute(Qt::WA_WindowPropagation);
    box.exec();
}

void frmReport::cmdPrint_Click() {
    if (!askToPrint()) {
        return;
    }
    // Printing blocks until the job is handed over or has failed, and the connection alone may
    // take seconds.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The current caption becomes the job's title, so a caller that renames the window names the
    // print job too.
    const TextPrinter::Result result =
        TextPrinter::printToDefault(txtReport->toPlainText(), windowTitle());
    // Restored before the failure message, which would otherwise open under a waiting cursor.
    QGuiApplication::restoreOverrideCursor();
    if (result.outcome != TextPrinter::Outcome::Printed) {
        reportPrintFailure(TextPrinter::message(result));
    }
}
