/*
 * Builds the About dialog with the shared dialog helpers: a titled column holding only a Close
 * button.
 */
#include "frontend/FrmAbout.h"

#include "frontend/DialogLayout.h"

FrmAbout::FrmAbout()
{
    QVBoxLayout* column = frontend::SetUpDialog(*this, QStringLiteral("frmAbout"), QStringLiteral("About the Game"));
    cmdClose = frontend::AddCloseButton(*this, *column, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
}
