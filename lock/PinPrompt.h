#pragma once

#include <QDialog>

#include <optional>

class ParentLock;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The small dialog that asks for the parent's PIN, in the range dialog's look: its face,
// its purple for what the dialog has to say, a fixed size, OK and Cancel, centred on the
// screen. Enter presses OK, Escape and a close request are Cancel.
class PinPrompt : public QDialog {
    Q_OBJECT

public:
    // From the third wrong PIN on, OK waits this long after each one.
    static constexpr int wrongTriesBeforeWait = 3;
    static constexpr int waitSeconds = 30;

    // Asks for the lock's PIN, saying why; true only once the right one is given, and at
    // once, without asking, when no lock is set. A wrong PIN says so in the dialog and may
    // be tried again; Cancel gives false.
    static bool ask(QWidget *parent, const ParentLock &lock, const QString &why);
    // Asks for a new PIN, twice; the PIN once it is PIN-shaped and given the same twice,
    // nothing on Cancel.
    static std::optional<QString> askNew(QWidget *parent, const QString &why);

    // The title of the lock's dialogs and of its messages.
    static QString caption();

    // Whether the prompt is waiting after wrong tries (OK cannot be pressed).
    bool isWaiting() const;

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void cmdOk_Click();
    void tmrWait_Timer();

private:
    // lock: the PIN asked for; nullptr asks for a new one, twice.
    PinPrompt(const ParentLock *lock, const QString &why, QWidget *parent);

    void createControls(const QString &why);
    // Says what went wrong, in the dialog and to screen readers, and empties the fields.
    void tell(const QString &problem);
    static QString waitText(int seconds);
    // Why no PIN opens the lock, and how it is removed.
    QString damagedText() const;

    const ParentLock *lock = nullptr;
    int wrongTries = 0;
    int secondsLeft = 0;
    QString chosen; // the new PIN, once accepted

    QLabel *lblWhy = nullptr;
    QLabel *lblPin = nullptr;
    QLineEdit *txtPin = nullptr;
    QLabel *lblAgain = nullptr;
    QLineEdit *txtAgain = nullptr;
    QLabel *lblProblem = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;
    QTimer *tmrWait = nullptr;
};
