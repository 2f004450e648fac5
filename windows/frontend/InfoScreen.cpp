/*
 * Builds the shared info windows: subclasses lay texts down a Column with PlaceText and PlaceLink,
 * then call PlaceCloseButton last, since it sets the final height from the 100-pixel start. Esc
 * and the Close button both only hide the window.
 */
#include "windows/frontend/InfoScreen.h"

#include "platform/KeyCodes.h"
#include "windows/frontend/Links.h"

namespace frontend {

namespace {

constexpr int kCloseWidth = 120;

}  // namespace

QFont BodyFont()
{
    return CenturyGothic12();
}

// lblText runs from 0 to lastText; the height of 100 holds only until PlaceCloseButton sets the
// real one.
InfoScreen::InfoScreen(const QString& name, const QString& caption, int width, int16_t lastText)
    : FrontEndDialog(name, caption, QSize(width, 100)), lblText(0, lastText)
{
}

void InfoScreen::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode == vb::kKeyEscape)
        cmdClose_Click();
}

void InfoScreen::lblText_Click(int16_t index)
{
    OpenLink(objectName(), index);
}

void InfoScreen::cmdClose_Click()
{
    Hide();
}

vb::VbLabel* InfoScreen::PlaceText(Column& column, int16_t index, const QString& caption, const QFont& font,
                                   uint32_t colour, Qt::Alignment alignment)
{
    vb::VbLabel* label =
        vb::MakeLabel(this, column.Text(QStringLiteral("lblText(%1)").arg(index), caption, font, colour, alignment));
    column.Place(*label);
    lblText(index) = label;
    return label;
}

vb::VbLabel* InfoScreen::PlaceLink(Column& column, int16_t index)
{
    vb::VbLabel* label = PlaceText(column, index, LinkCaption(objectName(), index), BodyFont(), palette::kLink);
    // Only the caption's own width is the link, not the rest of the line.
    label->setWordWrap(false);
    // A caption wider than the column is cut to the column's width.
    label->resize(std::min(label->sizeHint().width(), column.width), label->height());
    ConnectClickableLabel(*this, *label, QStringLiteral("lblText"), [this, index] { lblText_Click(index); }, [] {});
    return label;
}

void InfoScreen::PlaceCloseButton(int top)
{
    // Right-aligned against the margin: in a 500-wide window the button starts at 500 - 24 - 120 =
    // 356.
    cmdClose = AddButton(*this, QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                         QRect(width() - kMargin - kCloseWidth, top, kCloseWidth, kButtonHeight),
                         [this] { cmdClose_Click(); });
    // Half a margin below the button: top 400 gives a height of 400 + 30 + 12 = 442.
    setFixedSize(width(), top + kButtonHeight + kMargin / 2);
}

}  // namespace frontend
