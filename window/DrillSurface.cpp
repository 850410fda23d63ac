#include "DrillSurface.h"

#include "CharacterCode.h"

#include <QKeyEvent>
#include <QPainter>

DrillSurface::DrillSurface(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The art covers every pixel, so nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrillSurface::setBackground(const QPixmap &picture) {
    background = picture;
    update();
}

void DrillSurface::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (background.isNull()) {
        painter.fillRect(area, palette().window());
        return;
    }
    // Only the part to repaint is copied; the source rectangle is in the
    // picture's own pixels, which are finer than logical ones at a ratio of 2.
    const qreal ratio = background.devicePixelRatio();
    painter.drawPixmap(QRectF(area), background,
                       QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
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
