/*
 * Turns what the window shows and what the drill reports into the drill surface's accessible name
 * and into announcements. The event methods mostly just record state (slot pictures, prompt, one
 * pending event with its lead words) and start a zero-length timer. Back in the event loop,
 * tellNow reads the finished state, composes the words, renames the surface and announces. Scores
 * and untaken digits skip the timer and are announced at once.
 */
#include "DrillNarrator.h"

#include "DrillAnnouncer.h"
#include "DrillSurface.h"
#include "DrillWindowControls.h"
#include "PictureButtonKeys.h"
#include "TranslatedDrillWording.h"

#include <cstddef>

#include <QApplication>
#include <QLabel>

namespace {

// Only the first chord is spoken, so the button must have at least one: constFirst needs a
// non-empty list.
QString pressFor(const PictureButtonKeys::Button &button) {
    return DrillNarrator::tr("%1 for %2")
        .arg(PictureButtonKeys::keyText(PictureButtonKeys::chords(button).constFirst()),
             PictureButtonKeys::nameOf(button));
}

QString goHint() {
    return DrillNarrator::tr("Press %1.").arg(pressFor(PictureButtonKeys::go));
}

// "Press Alt+P for Plus, Alt+N for Minus or Alt+M for Multiply, then Alt+G for Go."
QString startHint() {
    return DrillNarrator::tr("Press %1, %2 or %3, then %4.")
        .arg(pressFor(PictureButtonKeys::plus), pressFor(PictureButtonKeys::minus),
             pressFor(PictureButtonKeys::multiply), pressFor(PictureButtonKeys::go));
}

// The clock's text "03.27" as "3 minutes 27 seconds".
QString clockWords(const QString &clock) {
    // For "00.01" the stop is at 2: "00" gives 0 minutes and "01" gives 1, so the result is just
    // "1 second". An empty text reads as "0 seconds".
    const qsizetype stop = clock.indexOf(QLatin1Char('.'));
    const int minutes = clock.left(stop).toInt();
    const int seconds = clock.mid(stop + 1).toInt();
    const QString secondsWords =
        seconds == 1 ? DrillNarrator::tr("1 second") : DrillNarrator::tr("%1 seconds").arg(seconds);
    if (minutes == 0) {
        return secondsWords;
    }
    return (minutes == 1 ? DrillNarrator::tr("1 minute")
                         : DrillNarrator::tr("%1 minutes").arg(minutes)) +
           QLatin1Char(' ') + secondsWords;
}

} // namespace

DrillNarrator::DrillNarrator(const DrillWindowControls &controls, QObject *parent)
    : QObject(parent), controls(controls) {
    // Read from the label here, since textShown reports only later changes.
    prompt = DrillSpeech::message(controls.lblStartInfo->text().toStdString());
    for (std::size_t i = 0; i < announcers.size(); ++i) {
        // As children of the surface they appear in its accessible tree and are deleted with it.
        announcers.at(i) = new DrillAnnouncer(controls.picMain);
        announcers.at(i)->setObjectName(QStringLiteral("announcer_%1").arg(i));
    }
    tellLater.setSingleShot(true);
    tellLater.setInterval(0);
    connect(&tellLater, &QTimer::timeout, this, &DrillNarrator::tellNow);
    // The lambda goes through this->controls because the bare name would be the constructor's
    // parameter, which it does not capture.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == this->controls.picMain) {
            notTakenTold = false;
        }
    });
    // Names the surface straight away; nothing is pending yet, so nothing is announced.
    tellNow();
}

void DrillNarrator::announce(const QString &words) {
    announcers.at(nextAnnouncer)->announce(words);
    // Turns run 0, 1, 2, 3, then 0 again, so an announcer's words stay unchanged for the next
    // three announcements.
    nextAnnouncer = (nextAnnouncer + 1) % announcers.size();
}

void DrillNarrator::changed() {
    // One telling covers a whole turn: a problem that fills several slots calls this for each of
    // them, but the timer starts once.
    if (!tellLater.isActive()) {
        tellLater.start();
    }
}

void DrillNarrator::pend(Pending what, const QString &words) {
    // An event outweighs the key that caused it (Enter) or came in the same turn.
    const bool event = pending == Pending::Choice || pending == Pending::Problem;
    // Among events the last one wins, and its lead replaces the earlier one. A key is dropped
    // while an event waits, so the verdict that Enter brought is not lost to the Enter itself.
    if (what != Pending::Key || !event) {
        pending = what;
        lead = words;
    }
    changed();
}

void DrillNarrator::slotShown(int slot, PictureIndex picture) {
    if (ExpressionLayout::isSlot(slot)) {
        slotPictures[static_cast<std::size_t>(slot)] = picture;
        changed();
    }
}

void DrillNarrator::slotCleared(int slot) {
    slotShown(slot, Pictures::none);
}

void DrillNarrator::textShown(DrillLabel label, const std::string &text) {
    if (label == DrillLabel::StartInfo) {
        prompt = DrillSpeech::message(text);
        changed();
    }
    // The message in lblInfo is on screen and in the tree; what it tells is
    // announced from the drill's events, shorter and verdict first.
}

void DrillNarrator::problemDrawn() {
    // After a verdict or a solve the problem follows their lead; after Go it is alone.
    if (pending != Pending::Problem) {
        // The order of verdict and problem does not matter: a verdict that comes later replaces
        // this empty lead.
        pend(Pending::Problem, QString());
    }
}

void DrillNarrator::answerJudged(const AnswerJudged &judged) {
    // An answer judged with nothing typed is spoken as "0", so a wrong one gives "Not 0." and not
    // a gap.
    const QString typed =
        judged.typed.empty() ? QStringLiteral("0") : QString::fromStdString(judged.typed);
    pend(Pending::Problem, judged.correct ? tr("Correct!") : tr("Not %1.").arg(typed));
}

void DrillNarrator::problemSolved(const ProblemSolved &solved) {
    pend(Pending::Problem, tr("%1 is %2. Next:")
                               .arg(DrillSpeech::expression(solved.num1, solved.op, solved.num2))
                               .arg(solved.result));
}

void DrillNarrator::sessionReset() {
    // The next problem carries the typing instruction again, as at the start of a session.
    instructed = false;
    pend(Pending::Problem, tr("The scores were cleared."));
}

void DrillNarrator::operationChosen(OpType op) {
    // Kept after the announcement too: from now on promptWords gives the hint for Go alone.
    chosen = op;
    pend(Pending::Choice,
         tr("%1 chosen.").arg(PictureButtonKeys::nameOf(PictureButtonKeys::operation(op))) +
             QLatin1Char(' ') + goHint());
}

void DrillNarrator::keyTyped(int code) {
    // Stored even if pend drops the key; tellNow reads it only when a key is what is pending.
    keyCode = code;
    pend(Pending::Key, QString());
}

void DrillNarrator::digitNotTaken() {
    if (notTakenTold) {
        return;
    }
    notTakenTold = true;
    announce(tr("Type the answer on the drill picture: press Tab until you reach it."));
}

void DrillNarrator::tellScore() {
    // The percent sign goes so that it can be spoken as a word: "85%" becomes "85 percent", a
    // blank label "none yet".
    const QString score = controls.lblScore->text().remove(QLatin1Char('%')).trimmed();
    announce(tr("Problem %1, score %2, time %3.")
                 .arg(controls.lbltotDone->text().trimmed(),
                      score.isEmpty() ? tr("none yet") : tr("%1 percent").arg(score),
                      clockWords(controls.lblTime->text().trimmed())));
}

QString DrillNarrator::promptWords() const {
    return DrillSpeech::joined(prompt, chosen == OpType::None ? startHint() : goHint());
}

void DrillNarrator::tellNow() {
    // A direct call takes the place of the telling already scheduled, which would otherwise run a
    // second time.
    tellLater.stop();
    const QString problem = DrillSpeech::problem(slotPictures);
    const QString answer = DrillSpeech::answer(slotPictures);
    QString words;
    switch (pending) {
    case Pending::Nothing:
        break;
    case Pending::Choice:
        words = lead;
        break;
    case Pending::Problem:
        words = lead;
        // With no problem on the slots, as after a reset, the lead is spoken alone; if that is
        // empty too, nothing is.
        if (!problem.isEmpty()) {
            words = lead.isEmpty() ? problem : lead + QLatin1Char(' ') + problem;
            if (!instructed) {
                instructed = true;
                words += QLatin1Char(' ') +
                         TranslatedDrillWording::text(DrillPhrase::TypePrompt).simplified();
            }
        }
        break;
    case Pending::Key:
        if (keyCode == DrillEngine::keyBackspace && spokenAnswer.size() > answer.size()) {
            // Compares with the answer at the last telling: "24" cut to "2" gives "erased 4, 2".
            // Two Backspaces in one turn give "erased 24".
            const QString erased = spokenAnswer.mid(answer.size());
            words = answer.isEmpty() ? tr("erased %1").arg(erased)
                                     : tr("erased %1, %2").arg(erased, answer);
        } else if (keyCode != DrillEngine::keyBackspace && answer != spokenAnswer &&
                   !answer.isEmpty()) {
            // Reached only if the answer changed, so a key that left it as it was stays silent.
            words = answer;
        }
        break;
    }
    pending = Pending::Nothing;
    lead.clear();
    // Updated at every telling, not only after keys, and after the switch, which still needs the
    // old value. The first digit of a new problem is thus compared with that problem's own answer.
    spokenAnswer = answer;

    DrillSurface *surface = controls.picMain;
    // Qt tells assistive tools of each change of these.
    if (!surface->accessibleDescription().isEmpty()) {
        surface->setAccessibleDescription(QString());
    }
    const QString name = problem.isEmpty() ? promptWords() : problem;
    if (surface->accessibleName() != name) {
        surface->setAccessibleName(name);
    }
    if (!words.isEmpty()) {
        announce(words);
    }
}
