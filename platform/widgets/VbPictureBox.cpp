/*
 * Holds a picture and paints it unscaled from the top-left corner. With AutoSize on, setting a
 * picture or turning AutoSize on resizes the box to the picture; a null picture leaves the size
 * alone.
 */
#include "platform/widgets/VbPictureBox.h"

#include <QPainter>

namespace vb {

VbPictureBox::VbPictureBox(QWidget* parent) : QWidget(parent) {}

void VbPictureBox::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size());
    update();
}

void VbPictureBox::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size());
}

void VbPictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace vb
