#include "DrillNarrator.h"

#include "DrillAnnouncer.h"
#include "DrillSurface.h"
#include "DrillWindowControls.h"

#include <cstddef>

#include <QLabel>

DrillNarrator::DrillNarrator(const DrillWindowControls &controls, QObject *parent)
    : QObject(parent), controls(controls), announcer(new DrillAnnouncer(controls.picMain)) {
    prompt = DrillSpeech::message(controls.lblStartInfo->text().toStdString());
    message = DrillSpeech::message(controls.lblInfo->text().toStdString());
    announcer->setObjectName(QStringLiteral("announcer"));
    tellLater.setSingleShot(true);
    tellLater.setInterval(0);
    connect(&tellLater, &QTimer::timeout, this, &DrillNarrator::tellNow);
    tellNow();
}

void DrillNarrator::changed() {
    if (!tellLater.isActive()) {
        tellLater.start();
    }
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
    if (label != DrillLabel::Info && label != DrillLabel::StartInfo) {
        return; // the clock, the score and the problem number speak for themselves
    }
    const QString words = DrillSpeech::message(text);
    (label == DrillLabel::Info ? message : prompt) = words;
    if (!words.isEmpty()) {
        justWritten = words;
    }
    changed();
}

void DrillNarrator::tellNow() {
    tellLater.stop();
    const QString problem = DrillSpeech::problem(slotPictures);
    const QString shown = problem.isEmpty() ? prompt : problem;
    // A prompt just written is the name already when no problem is shown.
    const QString lead = justWritten == shown ? QString() : justWritten;
    const bool written = !justWritten.isEmpty();
    justWritten.clear();
    DrillSurface *surface = controls.picMain;
    // Qt tells assistive tools of each change of these.
    if (surface->accessibleDescription() != message) {
        surface->setAccessibleDescription(message);
    }
    const QString name = DrillSpeech::joined(lead, shown);
    if (surface->accessibleName() != name) {
        surface->setAccessibleName(name);
    }
    // A message just written is announced with what follows it; a digit
    // typed is echoed by the screen reader itself.
    if (written) {
        announcer->announce(name);
    }
}
