/*
 * Supplies the parts that desk consoles are built from. DeskShape is a filled button that draws
 * its caption and passes mouse input to the shared control_mouse helpers. The Page presets
 * describe console labels that start hidden, and DeskPage groups controls so they can be shown or
 * hidden together. DeskConsole is the form itself, with three round buttons drawn from cached disc
 * pictures. Esc, whether from the form or from any child control through the event filter, hides
 * the panel controls and then the form. The close box either unloads the console or is turned into
 * that same Esc path.
 */
#include "windows/console/DeskConsole.h"

#include "engine/ModSounds.h"
#include "engine/ModTransition.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/widgets/ControlMouse.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <map>
#include <tuple>

namespace power {

DeskShape::DeskShape(QWidget* parent, const QString& caption) : vb::VbShape(parent), caption_(caption)
{
    // Unlike a drawn shape, a console's button takes the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Tracking makes mouseMoveEvent run even when no button is held.
    setMouseTracking(true);
    SetFilled(true);
    SetFillColor(palette::kButtonRestBack);
}

void DeskShape::paintEvent(QPaintEvent* event)
{
    vb::VbShape::paintEvent(event);
    // An empty caption leaves only the filled shape.
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(Qt::white);  // readable on the rest and the lit colour alike
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void DeskShape::mousePressEvent(QMouseEvent* event)
{
    // pressed_ carries the press from Press to Release, so both calls share the same state.
    vb::control_mouse::Press(event, pressed_);
}

void DeskShape::mouseReleaseEvent(QMouseEvent* event)
{
    vb::control_mouse::Release(*this, event, pressed_);
}

void DeskShape::mouseDoubleClickEvent(QMouseEvent* event)
{
    vb::control_mouse::DoubleClick(*this, event);
}

void DeskShape::mouseMoveEvent(QMouseEvent* event)
{
    vb::control_mouse::Move(*this, event);
}

// Every console font comes from here, so the family stays fixed and only the size and weight vary.
QFont ConsoleFont(double points, bool bold)
{
    QFont font = frontend::GameFont(QStringLiteral("Lucida Console"), points);
    font.setBold(bold);
    return font;
}

void FitToWholeLines(QPlainTextEdit& box)
{
    box.ensurePolished();  // the style decides the frame
    // A line of the box is as tall as a line of its font laid out as text.
    QTextLayout layout(QStringLiteral("X"), box.font());
    layout.beginLayout();
    const QTextLine firstLine = layout.createLine();
    layout.endLayout();
    const qreal line = firstLine.height();
    // The frame and the document's margin above the first line.
    const int chrome = box.height() - box.contentsRect().height() + qCeil(box.document()->documentMargin());
    const int lines = std::max(1, qRound((box.height() - chrome) / line));
    box.resize(box.width(), chrome + qCeil(lines * line));
}

// The base of every preset below, so each of them starts word-wrapped and hidden until a page
// shows it.
vb::LabelDescription PageText(const QRect& at, const QString& caption, uint32_t fore)
{
    vb::LabelDescription text;
    text.at = at;
    text.caption = caption;
    text.fore = fore;
    text.wordWrap = true;
    text.visible = false;
    return text;
}

vb::LabelDescription PageButton(const QRect& at, const QString& caption)
{
    vb::LabelDescription button = PageText(at, caption, palette::kLabelRestFore);
    button.cursor = Qt::PointingHandCursor;
    return button;
}

vb::LabelDescription PageMenuItem(const QRect& at, const QString& caption, Qt::Alignment alignment)
{
    vb::LabelDescription item = PageText(at, caption, palette::kWhite);
    item.back = palette::kButtonRestBack;
    item.alignment = alignment;
    item.cursor = Qt::PointingHandCursor;
    return item;
}

// A bold value on black, unwrapped so it stays on one line.
vb::LabelDescription PageValue(const QRect& at, const QString& caption, uint32_t fore, Qt::Alignment alignment,
                               double points)
{
    vb::LabelDescription value = PageText(at, caption, fore);
    value.font = ConsoleFont(points, /*bold=*/true);
    value.alignment = alignment;
    value.wordWrap = false;
    value.back = palette::kBlack;
    return value;
}

vb::LabelDescription PageValueButton(const QRect& at, const QString& caption, uint32_t fore,
                                     Qt::Alignment alignment, double points)
{
    vb::LabelDescription button = PageValue(at, caption, fore, alignment, points);
    button.cursor = Qt::PointingHandCursor;
    return button;
}

// Colours are set through the palette's Base and Text roles, converted from the BGR values that
// palette constants use; the box starts hidden like the other page parts.
void SetUpLogBox(QPlainTextEdit& box, uint32_t textColour)
{
    box.setReadOnly(true);  // the console writes here, the player only reads
    box.setFont(ConsoleFont());
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, vb::ColorFromBgr(palette::kBlack));
    colours.setColor(QPalette::Text, vb::ColorFromBgr(textColour));
    box.setPalette(colours);
    vb::SetVisible(box, false);
}

// Ends in pixels; a line is placed in twips.
vb::VbLine* PageLine(QWidget* console, int x1, int y1, int x2, int y2)
{
    auto* line = new vb::VbLine(console, vb::PixelsToTwips(x1), vb::PixelsToTwips(y1), vb::PixelsToTwips(x2),
                                vb::PixelsToTwips(y2));
    line->SetBorderColor(palette::kPageText);
    vb::SetVisible(*line, false);
    return line;
}

// Returns the page so that additions can be chained, as in page << a << b.
DeskPage& DeskPage::operator<<(QWidget* control)
{
    controls_.push_back(control);
    return *this;
}

void DeskPage::Show() const
{
    for (QWidget* control : controls_)
        vb::SetVisible(*control, true);
}

void DeskPage::Hide() const
{
    for (QWidget* control : controls_)
        vb::SetVisible(*control, false);
}

namespace {

// A round button's picture: a disc of its colour with a dark rim, transparent around it. Each is drawn once: a
// console built again after its close box takes the same pictures.
QPixmap DiscPicture(QSize size, const QColor& colour)
{
    // Kept as images, which need no window system when the process ends.
    static std::map<std::tuple<QRgb, int, int>, QImage> drawn;
    // operator[] inserts a null image on the first lookup, and isNull then triggers the single
    // drawing; colour and size together form the key, so one colour at two sizes gets two
    // pictures.
    QImage& disc = drawn[{colour.rgb(), size.width(), size.height()}];
    if (disc.isNull()) {
        disc = QImage(size, QImage::Format_ARGB32_Premultiplied);
        disc.fill(Qt::transparent);
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 3-pixel pen is centred on the ellipse's edge, so it reaches 1.5 pixels outward; the
        // 2-pixel inset keeps the rim inside the image.
        painter.setPen(QPen(colour.darker(250), 3));
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(disc.rect()).adjusted(2, 2, -2, -2));
    }
    // The cache holds images, so a pixmap is made from the image on each call.
    return QPixmap::fromImage(disc);
}

struct RoundButtonLook {
    QRect at;
    QColor colour;
};
const RoundButtonLook kBlueButton{kDeskBlueButton, vb::ColorFromBgr(palette::kBlueRoundButton)};
const RoundButtonLook kGreenButton{kDeskGreenButton, vb::ColorFromBgr(palette::kGreenRoundButton)};
const RoundButtonLook kRedButton{kDeskRedButton, vb::ColorFromBgr(palette::kRedRoundButton)};

vb::VbImage* RoundButton(QWidget* console, const RoundButtonLook& look)
{
    auto* button = new vb::VbImage(console);
    button->move(look.at.topLeft());
    button->SetPicture(DiscPicture(look.at.size(), look.colour));  // the image takes its picture's size
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

// Paints the same three discs at the same places as the console's round-button images, taken from
// the same cache.
void PaintRoundButtons(QPainter& painter)
{
    for (const RoundButtonLook& button : {kBlueButton, kGreenButton, kRedButton})
        painter.drawPixmap(button.at.topLeft(), DiscPicture(button.at.size(), button.colour));
}

// closeBoxUnloads decides what the close box does; see closeEvent.
DeskConsole::DeskConsole(const QString& name, const QString& title, bool closeBoxUnloads)
    : imgBlue(RoundButton(this, kBlueButton)),
      imgGreen(RoundButton(this, kGreenButton)),
      imgRed(RoundButton(this, kRedButton)),
      closeBoxUnloads_(closeBoxUnloads)
{
    setObjectName(name);
    setWindowTitle(title);
    SetFrame(vb::Frame::TitleBarWithCloseBox);
    setFixedSize(kDeskPanelSize);
    setMouseTracking(true);
    setAutoFillBackground(true);
    vb::SetBackColor(*this, palette::kBlack);
}

DeskPage& DeskConsole::AddPage()
{
    // Returns the new page for the caller to fill with <<.
    return pages_.emplace_back();
}

void DeskConsole::HideAllPages()
{
    for (const DeskPage& page : pages_)
        page.Hide();
}

void DeskConsole::Form_Load()
{
    modTransition.ShowDecoration(*this, QString::fromLatin1(kDeskPanelPicture));
}

void DeskConsole::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // Only Esc leaves the console; every other key is ignored here.
    if (keyCode != vb::kKeyEscape)
        return;
    // The panel's controls are hidden before the form itself.
    HidePanelControls();
    Hide();
}

void DeskConsole::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}

uint32_t DeskConsole::ForeColor(const vb::VbLabel& label)
{
    // Converting back to BGR lets the result be compared directly with the palette constants.
    return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
}

uint32_t DeskConsole::BackColor(const vb::VbLabel& label)
{
    return vb::BgrFromColor(label.palette().color(QPalette::Window));
}

void DeskConsole::HoverWithSound(vb::VbLabel& label)
{
    // A label that is already lit returns early, so the sound plays once on entering it rather
    // than on every move.
    if (BackColor(label) == palette::kButtonHoverBack)
        return;
    modSounds.Play_Broom();
    label.SetBackColor(palette::kButtonHoverBack);
}

void DeskConsole::HoverWithSound(DeskShape& shape)
{
    if (shape.FillColor() == palette::kButtonHoverBack)
        return;
    modSounds.Play_Broom();
    shape.SetFillColor(palette::kButtonHoverBack);
}

void DeskConsole::RunKeyDown(int16_t keyCode, int16_t shift)
{
    // The key press, the close box and the Esc filter all pass through here, so Form_KeyDown
    // always runs under the same handler name.
    vb::RunHandler(objectName() + QStringLiteral(".Form_KeyDown"), [&] { Form_KeyDown(keyCode, shift); });
}

void DeskConsole::keyPressEvent(QKeyEvent* event)
{
    RunKeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event));
}

void DeskConsole::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    vb::RunHandler(objectName() + QStringLiteral(".Form_MouseMove"), [&] {
        // The pixel position is converted to twips before it reaches the handler.
        Form_MouseMove(event->buttons(), event->modifiers(), vb::PixelsToTwips(at.x()), vb::PixelsToTwips(at.y()));
    });
}

void DeskConsole::closeEvent(QCloseEvent* event)
{
    if (closeBoxUnloads_) {
        // The console goes; whatever its pages showed goes with it.
        HidePanelControls();
        VbForm::closeEvent(event);
        return;
    }
    // The close is refused and treated as Esc, so the console is hidden exactly as the key would
    // hide it.
    event->ignore();
    RunKeyDown(vb::kKeyEscape, 0);
}

// Esc reaches the console even when a list or text box has the keyboard: the player can always leave.
void DeskConsole::showEvent(QShowEvent* event)
{
    // This runs on every show, so controls added after the first show get the filter too.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);  // installing twice keeps one filter
    VbForm::showEvent(event);
}

bool DeskConsole::eventFilter(QObject* watched, QEvent* event)
{
    // A list's open drop-down is a window of its own: its Esc only closes the list.
    auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && control && control->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            RunKeyDown(vb::kKeyEscape, vb::ShiftState(*key));
            // Returning true consumes the Esc, so the focused control does not also act on it.
            return true;
        }
    }
    // Every other event continues through the form's normal filtering.
    return VbForm::eventFilter(watched, event);
}

}  // namespace power
