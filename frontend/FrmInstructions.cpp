/*
 * Builds the instructions dialog with the shared helpers: a titled column holding only a Close
 * button, kept in cmdClose.
 */
#include "frontend/FrmInstructions.h"

#include "frontend/DialogLayout.h"

FrmInstructions::FrmInstructions()
{
    QVBoxLayout* column = frontend::SetUpDialog(*this, QStringLiteral("frmInstructions"),
                                                QStringLiteral("Instructions and Controls"));
    cmdClose = frontend::AddCloseButton(*this, *column, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
}
