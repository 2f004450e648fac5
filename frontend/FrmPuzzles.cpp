#include "frontend/FrmPuzzles.h"

#include "frontend/DialogLayout.h"

FrmPuzzles::FrmPuzzles()
{
    QVBoxLayout* column = frontend::SetUpDialog(*this, QStringLiteral("frmPuzzles"), QStringLiteral("Walkthrough"));
    cmdClose = frontend::AddCloseButton(*this, *column, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
}

void FrmPuzzles::SetupWalkthrough()
{
    // The puzzle labels and their solutions come with the walkthrough itself; until then it lists none.
}
