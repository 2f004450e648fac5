#include "windows/frontend/FrontEndDialog.h"

#include "engine/ModTransition.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/KeyCodes.h"
#include "platform/TextFiles.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace frontend {

namespace {

// The dialogs were laid out on a 96-dpi screen: a point is 96/72 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

}  // namespace

QFont GameFont(const QString& family, double points)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(points * kPixelsPerPoint + 0.5));
    return font;
}

QFont CenturyGothic12()
{
    return GameFont(QStringLiteral("Century Gothic"), 12);
}

QFont Bauhaus(double points)
{
    return GameFont(QStringLiteral("Bauhaus"), points);
}

FrontEndDialog::FrontEndDialog(const QString& name, const QString& caption, QSize clientSize)
{
    setObjectName(name);
    setWindowTitle(caption);
    // A title bar without a close box; a window manager may still ask to close it (closeEvent).
    SetFrame(vb::Frame::TitleBar);
    setFixedSize(clientSize);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, vb::ColorFromBgr(palette::kBlack));
    colours.setColor(QPalette::WindowText, vb::ColorFromBgr(palette::kWhite));
    setPalette(colours);
    setAutoFillBackground(true);
    // Form_MouseMove: the hover colours go back when the pointer moves over the bare form.
    setMouseTracking(true);
}

void FrontEndDialog::Form_Load()
{
    modTransition.ShowDecoration(*this, QStringLiteral("starfield.CRJ"));
}

void FrontEndDialog::Form_KeyDown(int16_t /*keyCode*/, int16_t /*shift*/) {}

void FrontEndDialog::keyPressEvent(QKeyEvent* event)
{
    const int16_t keyCode = vb::VirtualKeyCode(*event);
    const int16_t shift = vb::ShiftState(*event);
    vb::RunHandler(objectName() + QStringLiteral(".Form_KeyDown"), [&] { Form_KeyDown(keyCode, shift); });
    // Esc is the form's own key: QDialog would hide the form on it.
    if (keyCode == vb::kKeyEscape) {
        event->accept();
        return;
    }
    // No button is the default: Enter presses the button that has the keyboard, and nothing else.
    if (keyCode == vb::kKeyReturn) {
        event->accept();
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrontEndDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    vb::RunHandler(objectName() + QStringLiteral(".Form_QueryUnload"), [this] { WindowClose(); });
}

void FrontEndDialog::showEvent(QShowEvent* event)
{
    vb::VbForm::showEvent(event);
    if (firstInTabOrder_)
        firstInTabOrder_->setFocus(Qt::TabFocusReason);
    // Above the main window and with the keyboard, with or without a window manager.
    raise();
    activateWindow();
}

void FrontEndDialog::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    vb::RunHandler(objectName() + QStringLiteral(".Form_MouseMove"), [this] { Form_MouseMove(); });
}

vb::LabelDescription CaptionSized(const QString& name, const QString& caption, QPoint topLeft, const QFont& font,
                           uint32_t colour)
{
    return {.name = name,
            .at = QRect(topLeft, QSize(0, 0)),
            .caption = caption,
            .fore = colour,
            .font = font,
            .autoSize = true};
}

QPushButton* AddButton(QWidget& form, const QString& name, const QString& caption, QRect at,
                       std::function<void()> click)
{
    auto* button = new QPushButton(caption, &form);
    button->setObjectName(name);
    button->setGeometry(at);
    // Otherwise the dialog makes the first such button its default when it is shown.
    button->setAutoDefault(false);
    const QString handler = form.objectName() + QLatin1Char('.') + name + QStringLiteral("_Click");
    QObject::connect(button, &QPushButton::clicked, &form,
                     vb::Guarded(handler, [click = std::move(click)](bool) { click(); }));
    return button;
}

void ConnectClickableLabel(QWidget& form, vb::VbLabel& label, const QString& array, std::function<void()> click,
                           std::function<void()> hover)
{
    label.setCursor(Qt::PointingHandCursor);
    const QString handler = form.objectName() + QLatin1Char('.') + array;
    QObject::connect(&label, &vb::VbLabel::Click, &form,
                     vb::Guarded(handler + QStringLiteral("_Click"), [click = std::move(click)] { click(); }));
    QObject::connect(&label, &vb::VbLabel::MouseMove, &form,
                     vb::Guarded(handler + QStringLiteral("_MouseMove"),
                                 [hover = std::move(hover)](auto&&...) { hover(); }));
}

vb::LabelDescription Column::Text(const QString& name, const QString& caption, const QFont& font, uint32_t colour,
                           Qt::Alignment alignment) const
{
    return {.name = name,
            .at = QRect(left, top, width, 0),
            .caption = caption,
            .fore = colour,
            .alignment = alignment,
            .font = font,
            .wordWrap = true,
            .autoSize = true};
}

vb::LabelDescription Column::Heading(const QString& name, const QString& caption, uint32_t colour) const
{
    return Text(name, caption, Bauhaus(20), colour, Qt::AlignHCenter | Qt::AlignTop);
}

void Column::Place(QWidget& control)
{
    const int height = control.hasHeightForWidth() ? control.heightForWidth(width) : control.sizeHint().height();
    control.setGeometry(left, top, width, height);
    top += height + gap;
}

void PlaceTexts(QWidget& form, Column& column, vb::VbArray<vb::VbLabel*>& texts,
                std::initializer_list<std::pair<int32_t, vb::LabelDescription>> rows)
{
    for (const auto& [index, text] : rows) {
        texts(index) = vb::MakeLabel(&form, text);
        column.Place(*texts(index));
    }
}

TextBox::TextBox(QWidget* parent, const QString& name) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The player reads the text here; a copy to edit is one click away in the desktop's own editor.
    setReadOnly(true);
}

void TextBox::SetText(const QString& text)
{
    text_ = text;
    setPlainText(text);
    moveCursor(QTextCursor::Start);
}

QString ReadTextForBox(const QString& gamePath)
{
    vb::TextFileReader file(vb::ResolveGamePath(gamePath));
    QString text;
    while (!file.Eof()) {
        // The reader gives each byte as the Latin-1 character of the same number.
        for (const QChar byte : file.LineInput())
            text += vb::Windows1252Char(static_cast<uchar>(byte.unicode()));
        text += QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace frontend
