/*
 * Draws a straight line between two twip points by sizing a widget over the line's bounding box,
 * widened on every side by the pen width, and painting the segment there. The coordinate and width
 * setters re-place the widget; the colour setter only repaints.
 */
#include "platform/widgets/VbLine.h"

#include "platform/widgets/Controls.h"

#include <QPainter>

#include <algorithm>

namespace vb {

namespace {

QPoint PixelPoint(int x, int y)
{
    return {TwipsToPixels(x), TwipsToPixels(y)};
}

}  // namespace

VbLine::VbLine(QWidget* parent, int x1, int y1, int x2, int y2)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Place();
}

void VbLine::SetCoordinates(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Place();
    update();
}

void VbLine::SetBorderColor(uint32_t bbggrr)
{
    borderColor_ = bbggrr;
    update();
}

void VbLine::SetBorderWidth(int pixels)
{
    borderWidth_ = std::max(pixels, 1);
    Place();
    update();
}

void VbLine::Place()
{
    const int margin = borderWidth_;
    const QRect box = QRect(PixelPoint(x1_, y1_), PixelPoint(x2_, y2_)).normalized();
    setGeometry(box.adjusted(-margin, -margin, margin, margin));
}

void VbLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(ColorFromBgr(borderColor_), borderWidth_, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = pos();
    // Endpoints are in parent pixels, so subtracting pos() maps them into the widget: a width-1
    // line from (10,10) to (20,10) gives a widget at (9,9), and the line runs from (1,1) to
    // (11,1).
    painter.drawLine(PixelPoint(x1_, y1_) - origin, PixelPoint(x2_, y2_) - origin);
}

}  // namespace vb
