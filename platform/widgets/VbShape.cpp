/*
 * Paints a rectangle, oval or rounded outline, filled or not, inside the widget, and takes no
 * mouse events. Each setter only stores its value and repaints, so all the geometry is worked out
 * in paintEvent.
 */
#include "platform/widgets/VbShape.h"

#include "platform/widgets/Controls.h"

#include <QPainter>

#include <algorithm>

namespace vb {

VbShape::VbShape(QWidget* parent, ShapeKind kind) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbShape::SetShape(ShapeKind kind)
{
    kind_ = kind;
    update();
}

void VbShape::SetFillColor(uint32_t bbggrr)
{
    fillColor_ = bbggrr;
    update();
}

void VbShape::SetBorderColor(uint32_t bbggrr)
{
    borderColor_ = bbggrr;
    update();
}

void VbShape::SetFilled(bool filled)
{
    filled_ = filled;
    update();
}

void VbShape::SetBorderWidth(int pixels)
{
    borderWidth_ = std::max(pixels, 0);
    update();
}

void VbShape::paintEvent(QPaintEvent*)
{
    QRectF area = rect();
    const bool squared =
        kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle || kind_ == ShapeKind::RoundedSquare;
    // Square kinds use the largest square centred in the widget: a 100×60 widget gives a 60×60
    // area starting at x 20.
    if (squared) {
        const qreal side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    // The border lies inside the rectangle, as the original draws it.
    const qreal inset = borderWidth_ / 2.0;
    // A pen strokes centred on the outline, so a 4-pixel border shrinks the area by 2 on each
    // edge.
    area.adjust(inset, inset, -inset, -inset);

    QPainter painter(this);
    // Only the curved kinds are antialiased; rectangles and squares are drawn without it.
    painter.setRenderHint(QPainter::Antialiasing, kind_ != ShapeKind::Rectangle && kind_ != ShapeKind::Square);
    if (borderWidth_ > 0)
        painter.setPen(QPen(ColorFromBgr(borderColor_), borderWidth_));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(filled_ ? QBrush(ColorFromBgr(fillColor_)) : Qt::NoBrush);

    switch (kind_) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
        painter.drawRect(area);
        break;
    case ShapeKind::Oval:
    case ShapeKind::Circle:
        painter.drawEllipse(area);
        break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
        // The corner radius is a sixth of the shorter side: a 60×30 area gives 5.
        const qreal radius = std::min(area.width(), area.height()) / 6;
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    }
}

}  // namespace vb
