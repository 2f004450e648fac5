#include "platform/widgets/Controls.h"

#include "platform/widgets/ControlMouse.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace vb {

void SetTwipsGeometry(QWidget& control, int left, int top, int width, int height)
{
    control.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void SetTwipsGeometry(QWidget& control, const TwipsRect& rect)
{
    SetTwipsGeometry(control, rect.left, rect.top, rect.width, rect.height);
}

void SetBackColor(QWidget& control, uint32_t bbggrr)
{
    QPalette colours = control.palette();
    colours.setColor(QPalette::Window, ColorFromBgr(bbggrr));
    control.setPalette(colours);
    control.setAutoFillBackground(true);
}

bool IsVisible(const QWidget& control)
{
    return !control.isHidden();
}

void SetVisible(QWidget& control, bool visible)
{
    control.setVisible(visible);
}

namespace {

// Turns a caption's line breaks into "\n" and reads its "&" marks: "&x" marks x as the access key, "&&" stands
// for one "&". With `keepMarks` the marks stay, written as a painter's mnemonic text wants them; otherwise they
// are taken out, leaving the text as shown.
QString ConvertCaption(const QString& caption, bool keepMarks)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        const bool hasNext = i + 1 < caption.size();
        if (c == QLatin1Char('&') && hasNext) {
            if (keepMarks)
                text += c;
            text += caption[++i];
        } else if (c == QLatin1Char('&') && keepMarks) {
            text += QLatin1String("&&");  // a last lone "&" is shown as it stands
        } else if (c == QLatin1Char('\r')) {
            if (hasNext && caption[i + 1] == QLatin1Char('\n'))
                ++i;
            text += QLatin1Char('\n');
        } else {
            text += c;
        }
    }
    return text;
}

bool HasAccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return true;
        ++i;
    }
    return false;
}

}  // namespace

QString CaptionText(const QString& caption)
{
    return ConvertCaption(caption, false);
}

QString FontName(const QWidget& control)
{
    return QFontInfo(control.font()).family();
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
    markedText_ = HasAccessKey(caption) ? ConvertCaption(caption, true) : QString();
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

void VbLabel::paintEvent(QPaintEvent* event)
{
    if (markedText_.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // The label's plain text as QLabel lays it out (the game's labels have no frame or indent), drawn from the
    // marked text so that the access key is underlined. Nothing in it is read as markup.
    QPainter painter(this);
    drawFrame(&painter);
    const int m = margin();
    int flags = static_cast<int>(alignment()) | Qt::TextShowMnemonic;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect().adjusted(m, m, -m, -m), flags, palette(), isEnabled(),
                          markedText_, foregroundRole());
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
