/*
 * Builds a bold navy heading label, sized from the label's own font.
 */
#include "TitleLabel.h"

#include <QLabel>

namespace TitleLabel {

QLabel *make(const QString &text, QWidget *parent) {
    auto *title = new QLabel(text, parent);
    QFont font = title->font();
    font.setBold(true);
    // Relative, so 10 points become 14.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    return title;
}

} // namespace TitleLabel
