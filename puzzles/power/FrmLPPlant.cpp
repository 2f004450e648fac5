#include "puzzles/power/FrmLPPlant.h"

FrmLPPlant::FrmLPPlant() : StandInForm(QStringLiteral("frmLPPlant"), DeskPanelTitle(), QSize(980, 439))
{
    SetStandInDetail(QStringLiteral("Zero-Point Energy Plant console"));
    closeBoxUnloads = true;
}

void FrmLPPlant::SetupForm() {}
