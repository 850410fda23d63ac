#include "DrillSurface.h"

#include "CharacterCode.h"
#include "PictureControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The game's own magenta, that of its messages and its score.
constexpr QRgb focusMarkColour = 0xC000C0;

} // namespace

DrillSurface::DrillSurface(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The art covers every pixel, so nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(qApp, &QApplication::focusChanged, this, &DrillSurface::focusMoved);
}

void DrillSurface::setBackground(const QPixmap &picture) {
    background = picture;
    update();
}

void DrillSurface::setAnswerRow(const QRect &area) {
    answerRow = area;
    update(focusMarkAround(area));
}

QRect DrillSurface::focusMarkAround(const QRect &area) {
    const int reach = focusMarkGap + focusMarkWidth;
    return area.adjusted(-reach, -reach, reach, reach);
}

QRect DrillSurface::markedArea() const {
    const QWidget *focused = QApplication::focusWidget();
    if (focused == this) {
        return answerRow;
    }
    if (focused && focused->parentWidget() == this &&
        qobject_cast<const PictureControl *>(focused)) {
        return focused->geometry();
    }
    return {};
}

void DrillSurface::focusMoved(QWidget *from, QWidget *to) {
    for (const QWidget *widget : {from, to}) {
        if (widget == this) {
            update(focusMarkAround(answerRow));
        } else if (widget && widget->parentWidget() == this &&
                   qobject_cast<const PictureControl *>(widget)) {
            update(focusMarkAround(widget->geometry()));
        }
    }
}

void DrillSurface::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (background.isNull()) {
        painter.fillRect(area, palette().window());
    } else {
        // Only the part to repaint is copied; the source rectangle is in the
        // picture's own pixels, which are finer than logical ones at a ratio of 2.
        const qreal ratio = background.devicePixelRatio();
        painter.drawPixmap(QRectF(area), background,
                           QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
    // The mark lies outside what it surrounds: a repaint within that (a
    // digit shown in its slot) or away from it does not draw it.
    const QRect marked = markedArea();
    if (marked.isEmpty() || marked.contains(area) || !area.intersects(focusMarkAround(marked))) {
        return;
    }
    // A rounded outline a gap away from what it surrounds, its pen inside
    // the reach of focusMarkAround.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(focusMarkColour), focusMarkWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal middle = focusMarkGap + focusMarkWidth / 2.0;
    painter.drawRoundedRect(QRectF(marked).adjusted(-middle, -middle, middle, middle), 3, 3);
}

void DrillSurface::keyPressEvent(QKeyEvent *event) {
    // A key that a focused button left alone passes through here on its way
    // to the window: the answer is typed only while the surface has the focus.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    const auto code = characterCode(event->key(), event->modifiers(), event->text());
    if (!code) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT characterTyped(*code);
}
