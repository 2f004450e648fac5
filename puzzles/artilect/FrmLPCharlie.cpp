/*
 * Builds the artilect's desk panel with a hidden lock toggle label and a 100 ms door unlock timer,
 * and readies the panel and modCharlie's settings for each visit.
 */
#include "puzzles/artilect/FrmLPCharlie.h"

#include "puzzles/power/DeskConsole.h"

#include "engine/ModCharlie.h"

FrmLPCharlie::FrmLPCharlie()
    : StandInForm(QStringLiteral("frmLPCharlie"), power::DeskConsole::DeskPanelTitle(), QSize(980, 439)),
      lblDoorCheck(new vb::VbLabel(this, QStringLiteral("UNLOCKED"))),
      tmDoorUnlockTimer(new vb::VbTimer(this, QStringLiteral("frmLPCharlie.tmDoorUnlockTimer"), 100))
{
    SetStandInDetail(QStringLiteral("Artilect Interface: Charlie Module"));
    lblDoorCheck->setGeometry(168, 152, 94, 15);
    vb::SetVisible(*lblDoorCheck, false);  // a control of the Door Control page
}

void FrmLPCharlie::SetPanelSettings()
{
    // The caption follows blnDoorLocked instead of being reset, so a door left locked reads
    // "LOCKED" on the next visit.
    lblDoorCheck->SetCaption(modCharlie.blnDoorLocked ? QStringLiteral("LOCKED") : QStringLiteral("UNLOCKED"));
    modCharlie.intCharlieSetting8000 = 8000;
    modCharlie.intCharlieSetting100 = 100;
    modCharlie.intCharlieSetting20 = 20;
    modCharlie.intDoorUnlockStep = 0;
}

void FrmLPCharlie::SetDoorUnlockTimerInterval(int32_t milliseconds)
{
    // Acts on the default instance only when it reports being loaded; with none loaded nothing
    // changes.
    if (frmLPCharlie.IsLoaded())
        frmLPCharlie->tmDoorUnlockTimer->SetInterval(milliseconds);
}
