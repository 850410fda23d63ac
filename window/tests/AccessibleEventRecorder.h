#pragma once

#include <QAccessible>
#include <QPointer>
#include <QVariant>

#include <vector>

// Every accessibility event the program sends, for the tests. Offscreen, Qt's
// accessibility never becomes active, so an update handler installed with
// QAccessible::installUpdateHandler is never called; the events still go to
// the platform's accessibility bridges, and the recorder is one (a static
// plugin linked into the test).
namespace AccessibleEventRecorder {

struct Event {
    QPointer<QObject> object;
    QAccessible::Event type;
    QAccessible::State changed; // StateChanged: the states that changed
    QVariant value;             // ValueChanged: the new value
    QString name;               // the object's accessible name when the event came
};

// The events since the last clear(), oldest first.
const std::vector<Event> &events();
void clear();
// The types of the events from object, oldest first.
std::vector<QAccessible::Event> typesFrom(const QObject *object);

} // namespace AccessibleEventRecorder
