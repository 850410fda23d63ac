#pragma once

#include <QObject>
#include <QString>

// A notice for screen readers that draws nothing: each announcement shows
// it again with new words (DrillAnnouncerAccessible, a notification), which
// a screen reader speaks wherever its focus is. The drill surface says the
// same in its name; Qt 6.4 tells a change of a name without the new name,
// which Orca 43 then cannot speak, so the verdicts and new problems are
// also announced here. A screen reader reads a notice's words when it comes
// to its event, which may be after the next announcement: the drill takes
// turns with a few announcers (DrillNarrator), so that each event's notice
// still says its own words then.
class DrillAnnouncer final : public QObject {
    Q_OBJECT
public:
    explicit DrillAnnouncer(QObject *parent = nullptr);

    void announce(const QString &words);
    const QString &words() const { return latest; }

private:
    QString latest;
};
