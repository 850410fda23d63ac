#include "CommandButtonStyle.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

const QColor face(112, 191, 208);
const QColor text(Qt::black);
const QColor disabledText(64, 110, 120);
constexpr int edge = 2;
// The ring inside the edge of the button that has the keyboard focus: the
// navy of the window's headings, plain on the pale face.
const QColor focusRing(0, 0, 128);
constexpr int focusRingWidth = 2;

// A style of the application's kind, for what the command buttons draw as
// any other button does.
QStyle *applicationKindOfStyle() {
    return QStyleFactory::create(QApplication::style()->name());
}

bool heldDown(const QStyleOption &option) {
    return option.state & QStyle::State_Sunken;
}

// The face and its edge over the whole rectangle. Each side of the edge is a
// trapezoid whose ends are cut at 45 degrees, drawn smooth, bottom first and
// top last, so that where two sides meet the later one lies on top.
void drawFace(QPainter *painter, const QRect &rect, bool sunken) {
    painter->fillRect(rect, face);
    const QColor lit = face.lighter();
    const QColor &topLeft = sunken ? face : lit;
    const QColor &bottomRight = sunken ? lit : face;
    // Outer corners and the inner ones, edge pixels in from them.
    const QRectF outer(rect);
    const QRectF inner = outer.adjusted(edge, edge, -edge, -edge);
    const struct {
        QPolygonF quad;
        const QColor &colour;
    } sides[] = {
        {QPolygonF(
             {inner.bottomLeft(), outer.bottomLeft(), outer.bottomRight(), inner.bottomRight()}),
         bottomRight},
        {QPolygonF({inner.topRight(), inner.bottomRight(), outer.bottomRight(), outer.topRight()}),
         bottomRight},
        {QPolygonF({outer.topLeft(), outer.bottomLeft(), inner.bottomLeft(), inner.topLeft()}),
         topLeft},
        {QPolygonF({outer.topLeft(), inner.topLeft(), inner.topRight(), outer.topRight()}),
         topLeft},
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const auto &side : sides) {
        painter->setBrush(side.colour);
        painter->drawConvexPolygon(side.quad);
    }
    painter->restore();
}

QPalette withTextColour(QPalette palette, const QColor &colour) {
    palette.setColor(QPalette::ButtonText, colour);
    return palette;
}

QRect inside(const QRect &rect) {
    return rect.adjusted(edge, edge, -edge, -edge);
}

void drawFocusRing(QPainter *painter, const QRect &rect) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRect ring = inside(rect);
    for (int i = 0; i < focusRingWidth; ++i) {
        painter->fillRect(ring.left() + i, ring.top() + i, ring.width() - 2 * i, 1, focusRing);
        painter->fillRect(ring.left() + i, ring.bottom() - i, ring.width() - 2 * i, 1, focusRing);
        painter->fillRect(ring.left() + i, ring.top() + i, 1, ring.height() - 2 * i, focusRing);
        painter->fillRect(ring.right() - i, ring.top() + i, 1, ring.height() - 2 * i, focusRing);
    }
    painter->restore();
}

} // namespace

CommandButtonStyle::CommandButtonStyle(QObject *parent) : QProxyStyle(applicationKindOfStyle()) {
    setParent(parent);
}

void CommandButtonStyle::drawControl(ControlElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const {
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButton || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    drawFace(painter, button->rect, heldDown(*button));
    QRect textRect = inside(button->rect);
    if (heldDown(*button)) {
        textRect.translate(pixelMetric(PM_ButtonShiftHorizontal, button, widget),
                           pixelMetric(PM_ButtonShiftVertical, button, widget));
    }
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!styleHint(SH_UnderlineShortcut, button, widget)) {
        flags |= Qt::TextHideMnemonic;
    }
    const bool enabled = button->state & State_Enabled;
    drawItemText(painter, textRect, flags,
                 withTextColour(button->palette, enabled ? text : disabledText), enabled,
                 button->text, QPalette::ButtonText);
    if (button->state & State_HasFocus) {
        drawFocusRing(painter, button->rect);
    }
}

void CommandButtonStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex *option, QPainter *painter,
                                            const QWidget *widget) const {
    const auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (control != CC_ToolButton || !tool) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    drawFace(painter, tool->rect, heldDown(*tool));
    QStyleOptionToolButton label = *tool;
    label.rect = inside(tool->rect);
    label.palette = withTextColour(tool->palette, text);
    drawControl(CE_ToolButtonLabel, &label, painter, widget);
    if (tool->state & State_HasFocus) {
        drawFocusRing(painter, tool->rect);
    }
}
