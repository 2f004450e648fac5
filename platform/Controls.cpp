/*
 * Helpers that put the game's twips, BGR colour numbers and ampersand captions onto Qt widgets,
 * and VbLabel, a plain-text label built on them. Twips become pixels by rounding, and a caption is
 * kept raw but shown without its access-key marks. VbLabel hands each mouse event to
 * control_mouse, with pressed_ carried from press to release.
 */
#include "platform/Controls.h"

#include "platform/ControlMouse.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace vb {

int TwipsToPixels(int twips)
{
    // Rounds to the nearest pixel, halves away from zero, rather than truncating.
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

void SetTwipsGeometry(QWidget& control, const TwipsRect& rect)
{
    SetTwipsGeometry(control, rect.left, rect.top, rect.width, rect.height);
}

QColor ColorFromBgr(uint32_t bbggrr)
{
    // Red sits in the low byte: 0x0000FF gives pure red, 0xFF0000 pure blue.
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

uint32_t BgrFromColor(const QColor& color)
{
    return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
           static_cast<uint32_t>(color.blue()) << 16;
}

void SetBackColor(QWidget& control, uint32_t bbggrr)
{
    QPalette colours = control.palette();
    colours.setColor(QPalette::Window, ColorFromBgr(bbggrr));
    control.setPalette(colours);
    // Without auto-fill the widget does not paint its Window colour, so the new background would
    // not show.
    control.setAutoFillBackground(true);
}

bool IsVisible(const QWidget& control)
{
    // Reads the control's own hidden flag, so a control inside a hidden parent still counts as
    // visible, which isVisible would not report.
    return !control.isHidden();
}

void SetVisible(QWidget& control, bool visible)
{
    control.setVisible(visible);
}

QString CaptionText(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        const bool hasNext = i + 1 < caption.size();
        // A lone trailing & has no next character and is kept as written.
        if (c == QLatin1Char('&') && hasNext) {
            // "&x" marks an access key and shows as x; "&&" shows one "&".
            text += caption[++i];
        } else if (c == QLatin1Char('\r')) {
            // Both \r\n and a lone \r become one line break, so "a\r\nb" shows as two lines, a and
            // b.
            if (hasNext && caption[i + 1] == QLatin1Char('\n'))
                ++i;
            text += QLatin1Char('\n');
        } else {
            text += c;
        }
    }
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
    // The raw caption, ampersands included, is kept apart from the text shown.
    caption_ = caption;
    setText(CaptionText(caption));
}

void VbLabel::SetForeColor(uint32_t bbggrr)
{
    SetPaletteColor(QPalette::WindowText, bbggrr);
}

void VbLabel::SetBackColor(uint32_t bbggrr)
{
    vb::SetBackColor(*this, bbggrr);
}

void VbLabel::SetPaletteColor(QPalette::ColorRole role, uint32_t bbggrr)
{
    QPalette colours = palette();
    colours.setColor(role, ColorFromBgr(bbggrr));
    setPalette(colours);
}

void VbLabel::mousePressEvent(QMouseEvent* event)
{
    control_mouse::Press(event, pressed_);
}

void VbLabel::mouseReleaseEvent(QMouseEvent* event)
{
    control_mouse::Release(*this, event, pressed_);
}

void VbLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    control_mouse::DoubleClick(*this, event);
}

void VbLabel::mouseMoveEvent(QMouseEvent* event)
{
    control_mouse::Move(*this, event);
}

}  // namespace vb
