/*
 * Draws a child's push button by hand: the style paints an empty face, then the digit, the picture
 * and the name go on top in fixed columns. The rectangle left over for the name drives a search
 * for a font and a way of wrapping that fit it. That search runs again at each paint, so it
 * follows the button's current size.
 */
#include "ChildButton.h"

#include "WindowFonts.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Inside the button, in logical pixels: a margin, the digit's column, the
// picture and the name's column.
constexpr int margin = 8;
constexpr int digitWidth = 14;
constexpr int gap = 8;
constexpr int pictureSize = 32;
constexpr qreal digitPoints = 9.75;
constexpr qreal largestNamePoints = 12;
constexpr qreal smallestNamePoints = 7;
constexpr qreal namePointsStep = 0.75;

} // namespace

ChildButton::ChildButton(const Child &child, int digit, const QPixmap &picture, QWidget *parent)
    : QPushButton(parent), who(child), digit(digit), picture(picture) {
    setObjectName(QStringLiteral("cmdChild_%1").arg(child.id));
    setAccessibleName(child.name);
    if (digit > 0) {
        setAccessibleDescription(tr("Key %1").arg(digit));
    }
    // Enter is the chooser's own key; a default button would take it first.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

QRect ChildButton::nameArea() const {
    const int left = margin + digitWidth + gap + pictureSize + gap;
    // On a button of 230 x 50 the columns before the name take 8 + 14 + 8 + 32 + 8 = 70, which
    // leaves 152 x 42 at (70, 4).
    return QRect(left, margin / 2, width() - left - margin, height() - margin);
}

ChildButton::NameLayout ChildButton::nameLayout() const {
    const QRect area = nameArea();
    // All sizes are tried with breaks between words before a word may be split, so a name shrinks
    // first. The sizes run 12, 11.25 and so on to 7.5; the next, 6.75, is below the limit.
    for (const int wrap : {int(Qt::TextWordWrap), int(Qt::TextWrapAnywhere)}) {
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | wrap;
        for (qreal points = largestNamePoints; points >= smallestNamePoints;
             points -= namePointsStep) {
            const QFont font = WindowFonts::font(points, true);
            if (area.contains(QFontMetrics(font).boundingRect(area, flags, who.name))) {
                return {font, flags};
            }
        }
    }
    // Nothing fitted, so the smallest size, which the loop's steps skip, is taken without
    // measuring.
    return {WindowFonts::font(smallestNamePoints, true),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere};
}

void ChildButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton face;
    initStyleOption(&face);
    face.text.clear();
    painter.drawControl(QStyle::CE_PushButton, face);

    const int middle = height() / 2;
    painter.setPen(chooserNavy);
    if (digit > 0) {
        painter.setFont(WindowFonts::font(digitPoints, true));
        painter.drawText(QRect(margin, 0, digitWidth, height()), Qt::AlignCenter,
                         QString::number(digit));
    }
    painter.drawPixmap(margin + digitWidth + gap, middle - pictureSize / 2, picture);
    painter.setPen(Qt::black);
    const NameLayout name = nameLayout();
    painter.setFont(name.font);
    painter.drawText(nameArea(), name.flags, who.name);
}
