/*
 * Drives the settings dialog from one table, kBoxes, which pairs each check box member with its
 * object name, caption and modGlobal flag. The constructor builds one box per entry;
 * InitializeFormSettings copies the flags into the boxes, and cmdSave_Click copies the boxes back,
 * writes the settings file and hides the dialog. Only cmdSave_Click writes to modGlobal, so the
 * next InitializeFormSettings resets any ticks left when the dialog is closed some other way.
 */
#include "frontend/FrmSettings.h"

#include "engine/ModGlobal.h"
#include "frontend/DialogLayout.h"
#include "platform/MessageBoxes.h"

#include <array>

namespace {

// One row of kBoxes; its two member pointers let a single loop reach both the form's check box and
// the matching global flag.
struct Box {
    QCheckBox* FrmSettings::*box;
    const char* name;
    const char* caption;
    bool ModGlobal::*flag;
    bool inverted;  // a ticked box stores False
};

// In the order of the settings file.
const std::array<Box, 12> kBoxes = {{
    {&FrmSettings::chkPlayTeaser, "chkPlayTeaser", "Play the logo movie at start", &ModGlobal::blnPlayTeaser, false},
    {&FrmSettings::chkPlaySounds, "chkPlaySounds", "Play sound effects", &ModGlobal::blnPlaySounds, false},
    {&FrmSettings::chkPlayMusic, "chkPlayMusic", "Play music", &ModGlobal::blnPlayMusic, false},
    {&FrmSettings::chkUseTransitions, "chkUseTransitions", "Slide the picture when turning",
     &ModGlobal::blnUseTransitions, false},
    {&FrmSettings::chkChangeResolution, "chkChangeResolution", "Change the screen resolution without asking",
     &ModGlobal::blnChangeResolution, false},
    {&FrmSettings::chkConfirmExit, "chkConfirmExit", "Ask before leaving the game", &ModGlobal::blnConfirmExit, false},
    {&FrmSettings::chkPlayIntro, "chkPlayIntro", "Always start new game without intro", &ModGlobal::blnPlayIntro, true},
    {&FrmSettings::chkShowCompass, "chkShowCompass", "Show the compass", &ModGlobal::blnShowCompass, false},
    {&FrmSettings::chkShowRecaps, "chkShowRecaps", "Show the recap movies", &ModGlobal::blnShowRecaps, false},
    {&FrmSettings::chkPinZipMenu, "chkPinZipMenu", "Keep the Zip-To menu on screen", &ModGlobal::blnPinZipMenu, false},
    {&FrmSettings::chkNeverAsk, "chkNeverAsk", "Never ask about a larger screen resolution", &ModGlobal::blnNeverAsk,
     false},
    {&FrmSettings::chkFullScreen, "chkFullScreen", "Play movies full screen", &ModGlobal::blnFullScreen, false},
}};

}  // namespace

FrmSettings::FrmSettings()
{
    QVBoxLayout* column = frontend::SetUpDialog(*this, QStringLiteral("frmSettings"), QStringLiteral("Settings"));
    for (const Box& entry : kBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(entry.caption), this);
        box->setObjectName(QString::fromLatin1(entry.name));
        column->addWidget(box);
        this->*entry.box = box;
    }
    cmdSave = frontend::AddButton(*this, *column, QStringLiteral("cmdSave"), QStringLiteral("&Save"),
                                  QStringLiteral("frmSettings.cmdSave_Click"), [this] { cmdSave_Click(); });
    cmdCancel = frontend::AddCloseButton(*this, *column, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
}

void FrmSettings::InitializeFormSettings()
{
    // A box is ticked when its flag differs from inverted: for chkPlayIntro, which is inverted, a
    // true blnPlayIntro leaves the box clear.
    for (const Box& entry : kBoxes)
        (this->*entry.box)->setChecked(modGlobal.*entry.flag != entry.inverted);
}

void FrmSettings::cmdSave_Click()
{
    // The same rule in reverse: a ticked chkPlayIntro stores false and a clear one stores true.
    for (const Box& entry : kBoxes)
        modGlobal.*entry.flag = (this->*entry.box)->isChecked() != entry.inverted;
    // The message shows only when WriteINIFile reports success; the dialog hides either way, and
    // modGlobal keeps the new values even if the write fails.
    if (modGlobal.WriteINIFile())
        vb::MsgBox(QStringLiteral("Your settings have been saved!"));
    Hide();
}
