/*
 * A vending-machine view drawn over a fixed 1022 by 768 picture, with a white display label and
 * six clickable hot spots. The left, right and field door buttons move intQuoteSet through
 * artilect::QuoteSetAfter, and the middle button writes a random quote from the current set onto
 * the display. Form_Load resets the set on every load, so a visit starts with no quotes to give.
 * The turn arrows record which way the player left in modCamera.intExitKey before hiding the form,
 * while keys and the close box leave by the same Form_KeyDown path.
 */
#include "windows/vending/FrmVending.h"

#include "engine/communications/ExitKey.h"
#include "engine/ModCamera.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "engine/vending/VendingMachine.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/Random.h"
#include "platform/widgets/LabelDescription.h"
#include "windows/frontend/CursorPictures.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

using artilect::VendingButton;

// Cursor pictures are 32 pixels square, so the right arrow's tip is 3 pixels in from the right
// edge.
constexpr int kCursorSide = 32;

// The hot spots' own pointers: the game's turn arrows for the edges, a lit ring for the machine's buttons.
QCursor TurnCursor(bool left)
{
    using frontend::CursorPicture;
    // The arrow's tip is its hot spot.
    return left ? QCursor(frontend::DrawCursorPicture(CursorPicture::TurnLeft), 3, 12)
                : QCursor(frontend::DrawCursorPicture(CursorPicture::TurnRight), kCursorSide - 3, 12);
}

// A thick black ring under a thinner white one keeps the ring visible on light or dark parts of
// the picture; the hot spot is the centre dot.
QCursor ButtonCursor()
{
    QPixmap picture(kCursorSide, kCursorSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 5));
    painter.drawEllipse(QPointF(16, 16), 11, 11);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QPointF(16, 16), 11, 11);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 16), 3, 3);
    painter.end();
    return QCursor(picture, 16, 16);
}

// The header uses the underlined form; the quote text and the form's own font use the plain one.
QFont DisplayFont(bool underlined = false)
{
    QFont display(QStringLiteral("Lucida Console"));
    display.setPointSizeF(9.75);
    display.setUnderline(underlined);
    return display;
}

// A text of the machine's display: white, wrapped, from the top.
vb::LabelDescription DisplayText(const QRect& at, const QString& caption, const QFont& font)
{
    // Fields left unnamed keep LabelDescription's defaults.
    return {.at = at, .caption = caption, .fore = palette::kWhite, .font = font, .wordWrap = true};
}

// Only the place and pointer are set here; the click is wired in the constructor.
vb::VbImage* HotSpot(QWidget* form, const QRect& at, const QCursor& cursor)
{
    auto* spot = new vb::VbImage(form);
    spot->setGeometry(at);
    spot->setCursor(cursor);
    return spot;
}

}  // namespace

FrmVending::FrmVending()
    : lblHeader(vb::MakeLabel(this, DisplayText({216, 172, 593, 13},
                                                QStringLiteral("Excellence In Bottling: Vending Machines for Truth"),
                                                DisplayFont(true)))),
      lblText(vb::MakeLabel(this, DisplayText({216, 189, 593, 53}, QStringLiteral("Waiting..."), DisplayFont()))),
      imgLeft(HotSpot(this, artilect::kVendingLeftButton, ButtonCursor())),
      imgRight(HotSpot(this, artilect::kVendingRightButton, ButtonCursor())),
      imgFieldDoor(HotSpot(this, artilect::kVendingFieldDoor, ButtonCursor())),
      imgMiddle(HotSpot(this, artilect::kVendingMiddleButton, ButtonCursor())),
      imgTurnLeft(HotSpot(this, artilect::kVendingTurnLeft, TurnCursor(true))),
      imgTurnRight(HotSpot(this, artilect::kVendingTurnRight, TurnCursor(false)))
{
    setObjectName(QStringLiteral("frmVending"));
    setWindowTitle(QStringLiteral("Vending Machines"));
    SetFrame(vb::Frame::None);
    setFixedSize(1022, 768);
    vb::SetBackColor(*this, palette::kBlack);

    const QFont display = DisplayFont();
    setFont(display);
    // The display holds a heading line and four lines of quote in whatever font draws them: a stand-in for the
    // designed font may be taller.
    const QFontMetrics metrics(display);
    // Heights only grow: the header fits at least one line and the quote at least four line
    // spacings of the font actually used.
    lblHeader->resize(lblHeader->width(), std::max(lblHeader->height(), metrics.height()));
    lblText->resize(lblText->width(), std::max(lblText->height(), 4 * metrics.lineSpacing()));

    // Each entry pairs a hot spot with the name vb::Guarded reports under and the member function
    // to call.
    const struct {
        vb::VbImage* spot;
        const char* handler;
        void (FrmVending::*click)();
    } clicks[] = {
        {imgLeft, "frmVending.imgLeft_Click", &FrmVending::imgLeft_Click},
        {imgRight, "frmVending.imgRight_Click", &FrmVending::imgRight_Click},
        {imgFieldDoor, "frmVending.imgFieldDoor_Click", &FrmVending::imgFieldDoor_Click},
        {imgMiddle, "frmVending.imgMiddle_Click", &FrmVending::imgMiddle_Click},
        {imgTurnLeft, "frmVending.imgTurnLeft_Click", &FrmVending::imgTurnLeft_Click},
        {imgTurnRight, "frmVending.imgTurnRight_Click", &FrmVending::imgTurnRight_Click},
    };
    // The member pointer is captured by value, so each lambda calls its own handler after the loop
    // ends.
    for (const auto& c : clicks)
        connect(c.spot, &vb::VbImage::Click, this,
                vb::Guarded(QLatin1String(c.handler), [this, click = c.click] { (this->*click)(); }));
}

void FrmVending::Form_Load()
{
    vb::Trap(QStringLiteral("frmVending.Form_Load"), [this] {
        modTransition.ShowDecoration(*this, QString::fromLatin1(artilect::kVendingPicture));
        // Going back to set 0 makes the middle button give nothing until a set button is pressed,
        // through GenerateQuote's count check.
        intQuoteSet = 0;
    });
}

void FrmVending::GenerateQuote()
{
    vb::Trap(QStringLiteral("frmVending.GenerateQuote"), [this] {
        if (artilect::QuoteCount(intQuoteSet) == 0)
            return;  // no button pressed yet
        // The generator is reseeded before every draw; QuoteNumber maps Rnd()'s value onto a quote
        // number of the current set.
        vb::Randomize();
        const int16_t number = artilect::QuoteNumber(intQuoteSet, vb::Rnd());
        lblText->SetCaption(artilect::Quote(intQuoteSet, number));
    });
}

void FrmVending::imgLeft_Click()
{
    // The next set depends on both the current set and the button, so the order of presses decides
    // which quotes the middle button gives.
    intQuoteSet = artilect::QuoteSetAfter(intQuoteSet, VendingButton::Left);
}

void FrmVending::imgRight_Click()
{
    intQuoteSet = artilect::QuoteSetAfter(intQuoteSet, VendingButton::Right);
}

void FrmVending::imgFieldDoor_Click()
{
    intQuoteSet = artilect::QuoteSetAfter(intQuoteSet, VendingButton::FieldDoor);
}

void FrmVending::imgMiddle_Click()
{
    GenerateQuote();
}

void FrmVending::imgTurnLeft_Click()
{
    // 1 records a left turn and 2 a right turn for whoever reads intExitKey once the view is
    // hidden.
    modCamera.intExitKey = 1;
    Hide();
}

void FrmVending::imgTurnRight_Click()
{
    modCamera.intExitKey = 2;
    Hide();
}

void FrmVending::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // Keys that LeaveByKey rejects are ignored and the view stays open.
    if (artilect::LeaveByKey(keyCode))
        Hide();
}

void FrmVending::keyPressEvent(QKeyEvent* event)
{
    // Qt's key event is turned into a virtual key code and shift state so Form_KeyDown sees the
    // values it expects.
    vb::RunHandler(QStringLiteral("frmVending.Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
}

void FrmVending::closeEvent(QCloseEvent* event)
{
    // A close from the window manager leaves the view as Esc does: unloading it would lose the selected set,
    // and the main window must get a way out to replay rather than whatever an earlier view left there.
    event->ignore();
    // The event is ignored so the window stays loaded, and the Esc path then hides it; errors
    // report under Form_KeyDown's name.
    vb::RunHandler(QStringLiteral("frmVending.Form_KeyDown"), [this] { Form_KeyDown(vb::kKeyEscape, 0); });
}
