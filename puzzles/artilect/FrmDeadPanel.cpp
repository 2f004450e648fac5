/*
 * Builds the communications room's dead desk panel as a 978 by 440 form. It holds white labels for
 * the menu heading, the dead screen's title, build line and text, and the gallery's title and
 * description, plus the red button image and the painting. The gallery's three controls start
 * hidden, so the dead screen is what shows first.
 */
#include "puzzles/artilect/FrmDeadPanel.h"

#include "puzzles/power/DeskConsole.h"

namespace {

vb::VbLabel* Label(QWidget* form, const QString& caption, int left, int top, int width, int height)
{
    // Every label on this panel is made here, so each one is white (0xFFFFFF as &HBBGGRR) unless
    // it is recoloured afterwards.
    auto* label = new vb::VbLabel(form, caption);
    label->setGeometry(left, top, width, height);
    label->SetForeColor(0xFFFFFF);
    return label;
}

}  // namespace

FrmDeadPanel::FrmDeadPanel()
    : StandInForm(QStringLiteral("frmDeadPanel"), power::DeskConsole::DeskPanelTitle(), QSize(978, 440)),
      imgRed(new vb::VbImage(this)),
      lblDead(Label(this, QString(), 72, 112, 549, 181)),
      imgArt(new vb::VbImage(this))
{
    SetStandInDetail(QStringLiteral("Communications room desk panel"));
    lblMenu(0) = Label(this, QStringLiteral("Communication Interface"), 688, 68, 245, 17);
    // Read as &HBBGGRR, 0x00FF00 has only its green byte set, so the heading is green.
    lblMenu(0)->SetForeColor(0x00FF00);
    lblDoor(0) = Label(this, QStringLiteral("Tachyon Interface: No System Found"), 72, 72, 357, 17);
    lblDoor(1) = Label(this, QStringLiteral("Build 93.1478"), 480, 72, 141, 17);
    lblGallery(0) = Label(this, QStringLiteral("The Pellam Gallery of Fine Art"), 68, 72, 557, 17);
    lblGallery(1) = Label(this, QString(), 688, 76, 245, 273);
    imgRed->setGeometry(800, 368, 57, 53);
    imgArt->move(96, 104);
    for (QWidget* galleryControl : {static_cast<QWidget*>(lblGallery(0)), static_cast<QWidget*>(lblGallery(1)),
                                    static_cast<QWidget*>(imgArt)})
        vb::SetVisible(*galleryControl, false);
}
