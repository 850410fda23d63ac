#pragma once

#include "JournalEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

class QIODevice;

// The journal's judged answers and solves as RFC 4180 CSV in UTF-8 with CR LF line
// ends, under a header line. A typed answer is always quoted, so that "007" reads as
// text; a solve leaves typed, try and think_ms empty; the last column is the child's
// name, quoted where it needs to be. Written out a block at a time,
// so that a long history never sits in memory whole. Internal to the history library.
class HistoryCsvExport {
public:
    explicit HistoryCsvExport(QIODevice &out);

    // The entry's line, unless out has refused a write: then nothing more is written.
    void add(const JournalEntry &entry, const QString &child);
    // Writes what is left; false when out refused a write.
    bool finish();

    // The lines written, the header aside, and the time of the last one.
    std::int64_t rows() const { return added; }
    QDateTime lastAt() const { return lastTime; }

private:
    void line(const QStringList &fields);
    void writeBlock();

    QIODevice &out;
    QByteArray block;
    bool written = true;
    std::int64_t added = 0;
    QDateTime lastTime;
};
