/*
 * Builds the zero-point energy plant console as a 980 by 439 desk panel with its detail text and
 * closeBoxUnloads set.
 */
#include "puzzles/power/FrmLPPlant.h"

#include "puzzles/power/DeskConsole.h"

FrmLPPlant::FrmLPPlant() : StandInForm(QStringLiteral("frmLPPlant"), power::DeskConsole::DeskPanelTitle(), QSize(980, 439))
{
    SetStandInDetail(QStringLiteral("Zero-Point Energy Plant console"));
    closeBoxUnloads = true;
}

void FrmLPPlant::SetupForm() {}

void FrmLPPlant::CreateReactionSuccess() {}

void FrmLPPlant::CreateReactionMeltdown() {}
