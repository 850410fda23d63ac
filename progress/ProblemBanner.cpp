/*
 * Builds a word-wrapping label that belongs to the given parent and starts hidden; the caller sets
 * its text and shows it.
 */
#include "ProblemBanner.h"

#include <QLabel>

namespace ProblemBanner {

QLabel *make(QWidget *parent) {
    auto *banner = new QLabel(parent);
    banner->setObjectName(QStringLiteral("lblProblem"));
    banner->setWordWrap(true);
    banner->setStyleSheet(QStringLiteral(
        "background: rgb(255, 243, 205); border: 1px solid rgb(200, 160, 60); padding: 6px;"));
    banner->hide();
    return banner;
}

} // namespace ProblemBanner
