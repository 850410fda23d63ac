/*
 * Gathers the texts that can carry an access key and reads the letter after the first '&' of each,
 * so that a clash between two of them shows up in one set.
 */
#include "AccessKeys.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

AccessKeys AccessKeys::of(const QWidget &window) {
    QStringList texts;
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>()) {
        texts << b->text();
    }
    for (const QLabel *l : window.findChildren<QLabel *>()) {
        if (l->buddy() != nullptr) {
            texts << l->text();
        }
    }
    for (const QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
        }
    }
    AccessKeys found;
    for (const QString &text : texts) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < text.size()) {
            const QChar key = text.at(amp + 1).toLower();
            // Only the first clash is kept: with keys s, p, s, p, twice stays s.
            if (found.keys.contains(key) && found.twice.isEmpty()) {
                found.twice = key;
            }
            found.keys.insert(key);
        }
    }
    return found;
}
