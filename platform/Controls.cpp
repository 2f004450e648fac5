#include "platform/Controls.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace vb {

int TwipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

void SetTwipsGeometry(QWidget& control, int left, int top, int width, int height)
{
    control.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QColor ColorFromBgr(uint32_t bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

uint32_t BgrFromColor(const QColor& color)
{
    return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
           static_cast<uint32_t>(color.blue()) << 16;
}

bool IsVisible(const QWidget& control)
{
    return !control.isHidden();
}

void SetVisible(QWidget& control, bool visible)
{
    control.setVisible(visible);
}

QString CaptionText(const QString& caption)
{
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

VbLabel::VbLabel(QWidget* parent, const QString& caption) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);  // the game's hover feedback needs moves without a pressed button
    SetCaption(caption);
}

void VbLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    setText(CaptionText(caption));
}

void VbLabel::SetForeColor(uint32_t bbggrr)
{
    SetPaletteColor(QPalette::WindowText, bbggrr);
}

void VbLabel::SetBackColor(uint32_t bbggrr)
{
    setAutoFillBackground(true);
    SetPaletteColor(QPalette::Window, bbggrr);
}

void VbLabel::SetPaletteColor(QPalette::ColorRole role, uint32_t bbggrr)
{
    QPalette colours = palette();
    colours.setColor(role, ColorFromBgr(bbggrr));
    setPalette(colours);
}

void VbLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void VbLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit Click();
}

void VbLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void VbLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    emit MouseMove(event->buttons(), event->modifiers(), PixelsToTwips(at.x()), PixelsToTwips(at.y()));
}

}  // namespace vb
