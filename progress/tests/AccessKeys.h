#pragma once

#include <QSet>
#include <QString>

class QWidget;

// The access keys (the letters after '&') of a window's buttons, of its labels that
// have a buddy and of the tabs of its tab widgets, in lower case.
struct AccessKeys {
    QSet<QChar> keys;
    QString twice; // the first key found twice, or empty

    static AccessKeys of(const QWidget &window);
};
