#include "platform/widgets/VbImage.h"

#include "platform/widgets/ControlMouse.h"

#include "platform/widgets/Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace vb {

VbImage::VbImage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);  // hover handlers need moves without a pressed button
}

void VbImage::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    FitToPicture();
    update();
}

void VbImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    FitToPicture();
    update();
}

void VbImage::FitToPicture()
{
    // A hot spot keeps its rectangle: only a real picture resizes a control that does not stretch.
    if (!stretch_ && !picture_.isNull())
        resize(picture_.size());
}

void VbImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

void VbImage::mousePressEvent(QMouseEvent* event)
{
    control_mouse::Press(event, pressed_);
}

void VbImage::mouseReleaseEvent(QMouseEvent* event)
{
    control_mouse::Release(*this, event, pressed_);
}

void VbImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    control_mouse::DoubleClick(*this, event);
}

void VbImage::mouseMoveEvent(QMouseEvent* event)
{
    control_mouse::Move(*this, event);
}

}  // namespace vb
