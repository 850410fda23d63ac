#pragma once

#include "DrillObserver.h"
#include "DrillSpeech.h"
#include "DrillView.h"

#include <array>
#include <cstddef>
#include <string>

#include <QObject>
#include <QString>
#include <QTimer>

class DrillAnnouncer;
struct DrillWindowControls;

// Tells assistive tools what the drill window shows and what just happened,
// from what the window carries out for the engine and the drill's events.
//
// The drill surface, which has the focus while the child types, is named with
// the problem and the typed answer ("7 plus 7 equals?", "7 plus 7 equals
// 14"); before the first problem, with the prompt and the keys that follow it
// ("... Select One of the buttons. Press Alt+P for Plus, ..."). That is what
// a screen reader says when the focus comes back to it, so no message is
// said twice.
//
// Each event is announced once (DrillAnnouncer), when control is back in the
// event loop and the window shows all of it: the verdict first, then the new
// problem ("Correct! 25 plus 10 equals?", "Not 36. 25 plus 10 equals?",
// "25 plus 10 is 35. Next: 10 plus 22 equals?"), and after the first problem
// of a session the instruction; a choice with the key of Go; each digit typed
// with the answer so far ("24"), each Backspace with what it erased ("erased
// 4, 2"). A digit typed while the focus is elsewhere is answered once, until
// the surface has the focus again.
class DrillNarrator final : public QObject {
    Q_OBJECT
public:
    // The controls must outlive the narrator; the window's design has made them.
    explicit DrillNarrator(const DrillWindowControls &controls, QObject *parent = nullptr);

    // What the window showed.
    void slotShown(int slot, PictureIndex picture);
    void slotCleared(int slot);
    void textShown(DrillLabel label, const std::string &text);

    // What happened.
    void problemDrawn();
    void answerJudged(const AnswerJudged &judged);
    void problemSolved(const ProblemSolved &solved);
    void sessionReset();
    void operationChosen(OpType op);
    // A character the drill surface took, by its code.
    void keyTyped(int code);
    // A digit typed while a button had the focus: the drill did not take it.
    void digitNotTaken();
    // Says the problem number, the score and the time, at once.
    void tellScore();

    // What the drill surface is told next, at once.
    void tellNow();

private:
    enum class Pending { Nothing, Choice, Problem, Key };

    void changed();
    void pend(Pending what, const QString &lead);
    // Shows words with the next of the announcers.
    void announce(const QString &words);
    // The start or Go prompt as said, with the keys that follow it.
    QString promptWords() const;

    const DrillWindowControls &controls;
    DrillSpeech::Slots slotPictures{};
    QString prompt; // lblStartInfo's text, in words
    OpType chosen = OpType::None;
    Pending pending = Pending::Nothing;
    QString lead;         // the pending event's words before the problem
    int keyCode = 0;      // the pending key
    QString spokenAnswer; // the answer typed at the last telling
    bool instructed = false;
    bool notTakenTold = false;
    QTimer tellLater;
    // Children of the drill surface, taking turns: enough that a screen reader
    // behind by a few events still reads each with its own words.
    std::array<DrillAnnouncer *, 4> announcers{};
    std::size_t nextAnnouncer = 0;
};
