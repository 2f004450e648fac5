#include "windows/panels/FrmCodePanel.h"

#include "engine/ModTransition.h"
#include "windows/panels/PanelWindow.h"

#include <QFont>

namespace {

constexpr uint32_t kRed = 0x0000FF;  // &HBBGGRR

}  // namespace

FrmCodePanel::FrmCodePanel()
    : PanelWindow("frmCodePanel"),
      lblSecureDoor(new vb::VbLabel(
          this, QStringLiteral("This panel is no longer functional. To open this door please use the wormhole "
                               "transporter panel. This door cannot be opened by this panel as it has experienced a "
                               "cascading error sequence.")))
{
    lblSecureDoor->setObjectName(QStringLiteral("lblSecureDoor"));
    QFont font(QStringLiteral("Lucida Console"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(12);
    lblSecureDoor->setFont(font);
    lblSecureDoor->SetForeColor(kRed);
    lblSecureDoor->setWordWrap(true);
    lblSecureDoor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSecureDoor->setGeometry(192, 36, 353, 149);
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
