/*
 * Builds the close-up of a broken keypad: one red, word-wrapped message label over the panel's
 * picture, which Form_Load loads. Before each visit, PrepareForVisit shows or hides the message
 * according to the flag set through SetSendsToTransporterPanel. That flag must therefore be set
 * before the visit is prepared.
 */
#include "windows/panels/FrmCodePanel.h"

#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "platform/widgets/LabelDescription.h"
#include "windows/panels/PanelWindow.h"

#include <QFont>

namespace {

QFont DoorFont()
{
    // Lucida Console is asked for; the monospace hint lets Qt pick another fixed-width font where
    // it is not installed.
    QFont font(QStringLiteral("Lucida Console"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(12);
    return font;
}

}  // namespace

FrmCodePanel::FrmCodePanel()
    : PanelWindow("frmCodePanel"),
      lblSecureDoor(vb::MakeLabel(
          this, {.name = QStringLiteral("lblSecureDoor"),
                 .at = QRect(192, 36, 353, 149),
                 .caption = QStringLiteral("This panel is no longer functional. To open this door please use the "
                                           "wormhole transporter panel. This door cannot be opened by this panel as "
                                           "it has experienced a cascading error sequence."),
                 .fore = palette::kRed,
                 .font = DoorFont(),
                 .wordWrap = true}))
{
}

void FrmCodePanel::Form_Load()
{
    // Without its picture the panel is the plain form.
    modTransition.ShowDecoration(*this, QStringLiteral("panels\\codepanel.CRJ"));
}

// ---- Life cycle ----

void FrmCodePanel::PrepareForVisit()
{
    vb::SetVisible(*lblSecureDoor, sendsToTransporterPanel_);
}
