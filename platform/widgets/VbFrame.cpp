#include "platform/widgets/VbFrame.h"

#include "platform/widgets/Controls.h"

#include <QEvent>
#include <QPainter>

namespace vb {

VbFrame::VbFrame(QWidget* parent, const QString& caption) : QWidget(parent), caption_(caption)
{
    setMouseTracking(true);  // moves over the frame are the frame's, not the form's
}

void VbFrame::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void VbFrame::SetForeColor(uint32_t bbggrr)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ColorFromBgr(bbggrr));
    setPalette(colours);
}

void VbFrame::SetBackColor(uint32_t bbggrr)
{
    vb::SetBackColor(*this, bbggrr);
}

void VbFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int borderY = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, borderY, -1, -1));
    if (caption_.isEmpty())
        return;
    // The caption interrupts the border line, on the frame's own background.
    constexpr int kCaptionLeft = 6;
    const QRect band(kCaptionLeft, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(band, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

bool VbFrame::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A click or move on the frame belongs to the frame: it must not reach the form's own handlers.
        event->accept();
        return true;
    default:
        return handled;
    }
}

}  // namespace vb
