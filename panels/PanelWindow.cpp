/*
 * Gives a panel form the shared window: its object name, a title that says how to close it, a
 * fixed dialog frame of kPanelSize and a black background.
 */
#include "panels/PanelWindow.h"

#include "platform/Controls.h"
#include "platform/VbForm.h"

#include <QPalette>

namespace panels {

void SetUpPanelWindow(vb::VbForm& form, const char* objectName)
{
    form.setObjectName(QString::fromLatin1(objectName));
    form.setWindowTitle(QStringLiteral("Press the X to close the panel >>>>"));
    form.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    form.setFixedSize(kPanelSize);
    QPalette colours = form.palette();
    colours.setColor(QPalette::Window, vb::ColorFromBgr(0x000000));
    form.setPalette(colours);
    // Without autofill, the palette's black Window colour is not painted behind the form.
    form.setAutoFillBackground(true);
}

}  // namespace panels
