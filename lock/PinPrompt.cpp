/*
 * Shows one modal dialog in two modes, chosen by the lock pointer: with a lock it checks the typed
 * PIN against that lock, with nullptr it takes a new PIN typed twice. The static entry points
 * build the prompt on the stack, run exec() and turn its result into a bool or an optional PIN. OK
 * leads to cmdOk_Click, which either accepts or reports the problem through tell() and leaves the
 * dialog open for another try. The count of wrong tries and the wait timer belong to one prompt,
 * so a newly opened prompt starts counting from zero.
 */
#include "PinPrompt.h"

#include "DialogFlags.h"
#include "ParentLock.h"
#include "RangeDialogDesign.h"
#include "ScreenCentre.h"
#include "Twips.h"
#include "WindowFonts.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

// Places in twips. The rows run down the left; OK and Cancel stand at the bottom right,
// as in the range dialog. Asking for a new PIN adds a row for it again.
constexpr int dialogWidth = 5400;
constexpr int rowHeight = 420;
constexpr Twips::Rect why = {180, 120, 3840, 645};
constexpr Twips::Rect pinLabel = {180, 900, 1080, 195};
constexpr Twips::Rect pinField = {1320, 840, 1500, 315};
constexpr Twips::Rect problem = {180, 1320, 3840, 645};
constexpr int bottomMargin = 120;
constexpr Twips::Rect button = {dialogWidth - 120 - 975, 0, 975, 375};
constexpr int buttonGap = 45;

// A file's path as its owner types it: the home folder as ~.
QString spokenPath(const QString &path) {
    // The slash at the end keeps a neighbour such as /home/ann2 from passing for a path inside
    // /home/ann.
    const QString home = QDir::homePath() + QLatin1Char('/');
    return path.startsWith(home) ? QStringLiteral("~/") + path.mid(home.size()) : path;
}

// Moves an area down by whole rows. The area comes by value, so the constant it starts from is
// unchanged: below(pinField, 1) has its top at 840 + 420 = 1260.
constexpr Twips::Rect below(Twips::Rect area, int rows) {
    area.top += rows * rowHeight;
    return area;
}

} // namespace

bool PinPrompt::ask(QWidget *parent, const ParentLock &lock, const QString &why) {
    if (!lock.isSet()) {
        return true; // nothing locked, nothing to ask
    }
    PinPrompt prompt(&lock, why, parent);
    // Said before the first try, as no PIN will open this lock. The text is set directly: there
    // are no fields to empty yet, and showEvent sets the focus.
    if (lock.isDamaged()) {
        prompt.lblProblem->setText(prompt.damagedText());
    }
    return prompt.exec() == QDialog::Accepted;
}

std::optional<QString> PinPrompt::askNew(QWidget *parent, const QString &why) {
    PinPrompt prompt(nullptr, why, parent);
    if (prompt.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // chosen is filled just before accept(), so here it holds a PIN that passed both checks in
    // cmdOk_Click.
    return prompt.chosen;
}

PinPrompt::PinPrompt(const ParentLock *lock, const QString &why, QWidget *parent)
    : QDialog(parent, fixedDialogFlags), lock(lock) {
    createControls(why);
}

void PinPrompt::createControls(const QString &whyText) {
    setObjectName(QStringLiteral("frmPin"));
    setWindowTitle(caption());
    setModal(true);
    setFont(WindowFonts::font());
    // txtAgain is made in this mode only and stays null in the other, which is why later code
    // tests it before use.
    const bool twice = lock == nullptr;
    const int rows = twice ? 1 : 0;
    // With one PIN row this is 1320 + 645 + 120 = 2085 twips; with the second row everything below
    // moves down by 420, to 2505.
    const int height = below(problem, rows).top + problem.height + bottomMargin;
    setFixedSize(Twips::toPixels(dialogWidth), Twips::toPixels(height));

    QPalette saying = palette();
    // What the dialog has to say, in the purple of the range dialog's frame captions.
    saying.setColor(QPalette::WindowText, QColor(RangeDialogDesign::frameCaptionColour));

    lblWhy = new QLabel(whyText, this);
    lblWhy->setObjectName(QStringLiteral("lblWhy"));
    lblWhy->setGeometry(Twips::toRect(why));
    lblWhy->setWordWrap(true);
    lblWhy->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The count starts at 0, so a PIN still being typed counts as valid; whether it is long enough
    // is judged when OK is pressed.
    auto *digits = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(ParentLock::longestPin)), this);
    // Makes one row, a label and its password field, and hands the label back through the
    // reference. The buddy link lets the letter marked with & in the caption move the focus to the
    // field.
    const auto field = [&](const char *labelName, const char *name, const QString &caption,
                           const QString &spoken, int row, QLabel *&label) {
        label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(labelName));
        label->setGeometry(Twips::toRect(below(pinLabel, row)));
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(Twips::toRect(below(pinField, row)));
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(ParentLock::longestPin);
        edit->setValidator(digits);
        edit->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData |
                                  Qt::ImhNoPredictiveText);
        edit->setAccessibleName(spoken);
        label->setBuddy(edit);
        return edit;
    };
    txtPin = field("lblPin", "txtPin", tr("&PIN:"), twice ? tr("New PIN") : tr("PIN"), 0, lblPin);
    if (twice) {
        txtAgain = field("lblAgain", "txtAgain", tr("&Again:"), tr("New PIN again"), 1, lblAgain);
    }

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setGeometry(Twips::toRect(below(problem, rows)));
    lblProblem->setWordWrap(true);
    lblProblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = font();
    bold.setBold(true);
    lblProblem->setFont(bold);
    lblProblem->setPalette(saying);

    // The buttons are placed upwards from the bottom edge. At a height of 2085, Cancel starts at
    // 2085 - 120 - 375 = 1590 and OK at 1590 - 45 - 375 = 1170.
    const int cancelTop = height - bottomMargin - button.height;
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Twips::toRect({button.left, cancelTop, button.width, button.height}));
    cmdOk = new QPushButton(tr("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(Twips::toRect(
        {button.left, cancelTop - buttonGap - button.height, button.width, button.height}));
    // Enter in a field presses OK.
    cmdOk->setDefault(true);
    // An auto-default button becomes the default while it has the focus; with that off, OK stays
    // the default.
    cmdCancel->setAutoDefault(false);
    QWidget *beforeOk = txtPin;
    if (txtAgain != nullptr) {
        setTabOrder(txtPin, txtAgain);
        beforeOk = txtAgain;
    }
    setTabOrder(beforeOk, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    tmrWait = new QTimer(this);
    tmrWait->setObjectName(QStringLiteral("tmrWait"));
    // One tick a second, so secondsLeft can simply count ticks.
    tmrWait->setInterval(1000);

    connect(cmdOk, &QPushButton::clicked, this, &PinPrompt::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tmrWait, &QTimer::timeout, this, &PinPrompt::tmrWait_Timer);
}

void PinPrompt::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    centreOnScreen(this);
    txtPin->setFocus(Qt::OtherFocusReason);
}

QString PinPrompt::caption() {
    return tr("Abacuro - Parent's lock");
}

bool PinPrompt::isWaiting() const {
    return tmrWait->isActive();
}

void PinPrompt::cmdOk_Click() {
    // Holds besides the disabled button: no PIN is compared while the timer runs.
    if (isWaiting()) {
        return;
    }
    const QString pin = txtPin->text();
    if (lock == nullptr) {
        // The shape comes before the comparison, so two empty fields, though equal, are refused.
        if (!ParentLock::isPinShaped(pin)) {
            tell(ParentLock::pinShape());
        } else if (txtAgain->text() != pin) {
            tell(tr("The two PINs are not the same. Type the new PIN twice."));
        } else {
            chosen = pin;
            accept();
        }
        return;
    }
    if (lock->matches(pin)) {
        accept();
        return;
    }
    // No PIN opens a damaged lock: the parent is told how to remove it instead.
    if (lock->isDamaged()) {
        tell(damagedText());
        return;
    }
    // The count is not reset after a wait, so tries 1 and 2 only get a message, and the third and
    // each later one start a full wait.
    ++wrongTries;
    if (wrongTries < wrongTriesBeforeWait) {
        tell(tr("That PIN is not right. Try again."));
        return;
    }
    secondsLeft = waitSeconds;
    cmdOk->setEnabled(false);
    tmrWait->start();
    tell(waitText(secondsLeft));
}

// Counts down from 30: ticks 1 to 29 show 29 to 1 s, and tick 30 stops the timer and enables OK.
void PinPrompt::tmrWait_Timer() {
    --secondsLeft;
    if (secondsLeft > 0) {
        // Not through tell(), which would empty the field and notify screen readers every second.
        lblProblem->setText(waitText(secondsLeft));
        return;
    }
    tmrWait->stop();
    cmdOk->setEnabled(true);
    tell(tr("Try again."));
}

QString PinPrompt::damagedText() const {
    return tr("The parent's lock cannot be read. To remove it, the computer account's owner "
              "deletes the file %1")
        .arg(spokenPath(lock->path()));
}

QString PinPrompt::waitText(int seconds) {
    return tr("That PIN is not right. OK can be pressed again in %1 s.").arg(seconds);
}

void PinPrompt::tell(const QString &text) {
    lblProblem->setText(text);
    txtPin->clear();
    if (txtAgain != nullptr) {
        txtAgain->clear();
    }
    txtPin->setAccessibleDescription(text);
    txtPin->setFocus(Qt::OtherFocusReason);
    // A label's accessible name is its text, so new text is announced as a change of name.
    QAccessibleEvent said(lblProblem, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&said);
}
