#pragma once

#include "DrillSpeech.h"
#include "DrillView.h"

#include <string>

#include <QObject>
#include <QString>
#include <QTimer>

class DrillAnnouncer;
struct DrillWindowControls;

// Tells assistive tools what the drill window shows, from what the window
// carries out for the engine. The drill surface, which has the focus while
// the child types, is named with the problem and the typed answer in words
// ("7 plus 7 equals 1 4"), led by the message just written ("Correct!! ...
// 5 plus 9 equals"); before the first problem, with the prompt. Its
// description is the latest message of lblInfo. Changes of one engine event
// are told together, once control is back in the event loop: the
// description first, then the name, so a screen reader that speaks each
// says the whole name last. A message just written is also announced, with
// the name it leads (DrillAnnouncer).
class DrillNarrator final : public QObject {
    Q_OBJECT
public:
    // The controls must outlive the narrator; the window's design has made them.
    explicit DrillNarrator(const DrillWindowControls &controls, QObject *parent = nullptr);

    void slotShown(int slot, PictureIndex picture);
    void slotCleared(int slot);
    void textShown(DrillLabel label, const std::string &text);

    // What the drill surface is told next, at once.
    void tellNow();

private:
    void changed();

    const DrillWindowControls &controls;
    DrillSpeech::Slots slotPictures{};
    QString message;     // lblInfo's text, in words
    QString prompt;      // lblStartInfo's text, in words
    QString justWritten; // the message or prompt written since the last telling
    QTimer tellLater;
    DrillAnnouncer *announcer = nullptr; // a child of the drill surface
};
