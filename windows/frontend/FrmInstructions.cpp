/*
 * Instructions window: its size comes from the layout file's ClientSize, and LayOutTabs builds its
 * tabs and Close button.
 */
#include "windows/frontend/FrmInstructions.h"

FrmInstructions::FrmInstructions()
    : FrontEndDialog(QStringLiteral("frmInstructions"), QStringLiteral("Instructions and Controls"), ClientSize())
{
    LayOutTabs();
    // The tab widget gets the first focus, so arrow keys move between the tabs at once.
    SetFirstInTabOrder(SSTab1);
}

void FrmInstructions::cmdClose_Click()
{
    Hide();
}
