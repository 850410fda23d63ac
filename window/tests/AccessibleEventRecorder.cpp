/*
 * Keeps a copy of each accessibility event that Qt hands to its bridges, so a test can look at
 * them afterwards. The plugin at the end of the chain creates a single bridge, whose update call
 * appends to one list shared by the whole program. The query functions read that list, and it
 * grows until clear() empties it, so a test clears it before the step it wants to observe.
 */
#include "AccessibleEventRecorder.h"

#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QCoreApplication>
#include <QtPlugin>

namespace {

std::vector<AccessibleEventRecorder::Event> &recorded() {
    static std::vector<AccessibleEventRecorder::Event> list;
    return list;
}

class RecordingBridge final : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override {
        // The event is only borrowed for this call, so what the tests need is copied out, the name
        // included, since it may change later.
        AccessibleEventRecorder::Event copy{event->object(), event->type(), {}, {}, {}};
        if (QAccessibleInterface *face = event->accessibleInterface()) {
            copy.name = face->text(QAccessible::Name);
        }
        // The type tells which subclass the event is, which makes the casts below valid.
        if (event->type() == QAccessible::StateChanged) {
            copy.changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        } else if (event->type() == QAccessible::ValueChanged) {
            copy.value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
        }
        recorded().push_back(copy);
    }
};

} // namespace

class RecordingBridgePlugin final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "AccessibleEventRecorder.json")
public:
    QAccessibleBridge *create(const QString &) override {
        // Offscreen, Qt never deletes its bridges: the recorder goes with the application.
        static RecordingBridge *bridge = nullptr;
        if (bridge == nullptr) {
            bridge = new RecordingBridge;
            // Runs as the application object is destroyed; the null lets a later application get a
            // new bridge.
            qAddPostRoutine([] {
                delete bridge;
                bridge = nullptr;
            });
        }
        return bridge;
    }
};

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

namespace AccessibleEventRecorder {

const std::vector<Event> &events() {
    return recorded();
}

void clear() {
    recorded().clear();
}

std::vector<QAccessible::Event> typesFrom(const QObject *object) {
    std::vector<QAccessible::Event> types;
    for (const Event &event : recorded()) {
        // The stored pointer turns null once its object is destroyed, so such events no longer
        // match that object's address.
        if (event.object == object) {
            types.push_back(event.type);
        }
    }
    return types;
}

} // namespace AccessibleEventRecorder

#include "AccessibleEventRecorder.moc"
