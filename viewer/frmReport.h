#pragma once

#include <QDialog>

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

// The modal viewer of one read-only text (today's report or the help text), which can be
// copied through the text box's context menu and printed on the default printer.
//
// Use: construct a new one for each showing, setText, optionally setWindowTitle, exec. It
// starts with the caption "Abacuro  -  Today's Report"; Close is the only way out (a close
// request from the window system acts as Close). Neither button is a default or cancel
// button: Enter presses the button that has the focus and nothing else, Escape does nothing.
// It draws in the game's face (WindowFonts), whatever the font of the program that opens it.
class frmReport : public QDialog {
    Q_OBJECT

public:
    explicit frmReport(QWidget *parent = nullptr);

    // Shows text in txtReport; each CR LF (or LF) starts a new line.
    void setText(const QString &text);
    // What screen readers call the text box: "Today's Report text" until set.
    void setTextName(const QString &name);

    // Does nothing: the viewer has no cancel, so Escape and the like do not close it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void cmdPrint_Click();
    void cmdClose_Click();

private:
    // The question asked before printing; true only for Yes.
    bool askToPrint();
    // Tells the user why the text was not printed.
    void reportPrintFailure(const QString &message);

    QPlainTextEdit *txtReport = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;
    bool centred = false;
};
