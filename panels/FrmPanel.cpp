#include "panels/FrmPanel.h"

#include "engine/ModText.h"

FrmPanel::FrmPanel() : StandInForm(QStringLiteral("frmPanel"), QStringLiteral("Data Panel")) {}

QString FrmPanel::PlaceName(int16_t panel)
{
    switch (panel) {
    case 1: return QStringLiteral("Entrance Airlock");
    case 2: return QStringLiteral("Secured Laboratory");
    case 4: return QStringLiteral("Base Cafeteria");
    case 5: return QStringLiteral("Zero-Point Energy Plant");
    case 7: return QStringLiteral("Artilect Research Center");
    case 9: return QStringLiteral("Tachyon Communications Center");
    case 11: return QStringLiteral("Wormhole Transporter Research Center");
    case 14: return QStringLiteral("Wormhole Transporter System");
    case 20: return QStringLiteral("Experimental Research Laboratory");
    // Any other id, such as 3 or 6, gives an empty string, and that empty string is passed on as
    // the detail.
    default: return {};
    }
}

void FrmPanel::showEvent(QShowEvent* event)
{
    // The id is read on every showing: the form is kept between panels.
    SetStandInDetail(PlaceName(modText.intPanel));
    StandInForm::showEvent(event);
}
