/*
 * Builds a fixed-size black form with green centred labels for a name, a detail line and an Esc
 * hint. Key presses and the close box both go through Form_KeyDown, so by default each ends in
 * hiding the form; only closeBoxUnloads lets the close box close the form normally.
 */
#include "engine/StandInForm.h"

#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>

namespace {

// The label spans the form's full width, so the form's size must be set before this runs. The form
// is its parent; the caller may drop the returned pointer, as the hint label below does.
vb::VbLabel* CentredLabel(QWidget* form, const QString& caption, int top, int height, int points)
{
    auto* label = new vb::VbLabel(form, caption);
    label->setGeometry(0, top, form->width(), height);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSize(points);
    label->setFont(font);
    label->SetForeColor(0x00FF00);  // green on black, as the base's panels write
    return label;
}

}  // namespace

// The size is set before the labels are laid across the form's width.
StandInForm::StandInForm(const QString& name, const QString& title, QSize size)
{
    setFixedSize(size);
    // Below the middle, where the working panels' page texts do not reach down.
    const int top = size.height() * 2 / 5;
    lblStandInName = CentredLabel(this, name, top, 60, 28);
    lblStandInDetail = CentredLabel(this, QString(), top + 65, 60, 14);
    setObjectName(name);
    setWindowTitle(title);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    // Sits 45 pixels above the bottom edge: at 255 for the default height.
    CentredLabel(this, QStringLiteral("(Esc closes this panel)"), size.height() - 45, 30, 10);
}

void StandInForm::SetStandInDetail(const QString& text)
{
    lblStandInDetail->SetCaption(text);
}

void StandInForm::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode == vb::kKeyEscape)
        Hide();
}

void StandInForm::keyPressEvent(QKeyEvent* event)
{
    // The handler runs under a name built from the form's name, the one set in the constructor.
    vb::RunHandler(objectName() + QStringLiteral(".Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
}

void StandInForm::closeEvent(QCloseEvent* event)
{
    if (closeBoxUnloads) {
        VbForm::closeEvent(event);
        return;
    }
    // The close is ignored so the window stays open, and Esc is simulated instead; a subclass that
    // changes Form_KeyDown also changes what the close box does.
    event->ignore();
    vb::RunHandler(objectName() + QStringLiteral(".Form_KeyDown"), [this] { Form_KeyDown(vb::kKeyEscape, 0); });
}
