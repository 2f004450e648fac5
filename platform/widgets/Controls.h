#pragma once

#include "platform/BgrColor.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QString>

#include <cstdint>

class QWidget;

namespace vb {

// Places a control by its left, top, width and height in twips.
void SetTwipsGeometry(QWidget& control, int left, int top, int width, int height);
void SetTwipsGeometry(QWidget& control, const TwipsRect& rect);

// Fills a window or control with its own background colour.
void SetBackColor(QWidget& control, uint32_t bbggrr);

// A control's own Visible flag: true for a shown control on a hidden form. Saved games store it.
bool IsVisible(const QWidget& control);
void SetVisible(QWidget& control, bool visible);

// The text a caption shows. Captions may come from files: CR LF or a bare CR are line breaks, and nothing
// is read as markup. An "&" marks the access key that follows it and is not shown ("&&" shows "&").
QString CaptionText(const QString& caption);

// The name of the font a control is really drawn in: its designed family where that font is installed,
// otherwise the family the window system put in its place.
QString FontName(const QWidget& control);

// A label of the game: plain text, and clickable, since many labels serve as buttons. A caption's access key
// ("&x") is shown underlined.
class VbLabel : public QLabel {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent = nullptr, const QString& caption = {});

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetForeColor(uint32_t bbggrr);
    void SetBackColor(uint32_t bbggrr);

signals:
    void Click();
    void DblClick();
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetPaletteColor(QPalette::ColorRole role, uint32_t bbggrr);

    QString caption_;     // as the game set it, line breaks unconverted
    QString markedText_;  // the text shown, access key marked with "&"; empty when the caption has none
    bool pressed_ = false;
};

}  // namespace vb
