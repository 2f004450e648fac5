#include "windows/frontend/FrmSettings.h"

#include "engine/ModGlobal.h"
#include "platform/KeyCodes.h"
#include "platform/MessageBoxes.h"

#include <array>

namespace {

struct Box {
    QCheckBox* FrmSettings::*box;
    const char* name;
    const char* caption;
    bool ModGlobal::*flag;
    bool inverted;  // a ticked box stores False
    QRect at;
};

constexpr int kBoxHeight = 21;

// In the order of the settings file.
const std::array<Box, 12> kBoxes = {{
    {&FrmSettings::chkPlayTeaser, "chkPlayTeaser", "Play logo animation during game launch",
     &ModGlobal::blnPlayTeaser, false, QRect(20, 52, 505, kBoxHeight)},
    {&FrmSettings::chkPlaySounds, "chkPlaySounds", "Play Sounds", &ModGlobal::blnPlaySounds, false,
     QRect(20, 180, 113, kBoxHeight)},
    {&FrmSettings::chkPlayMusic, "chkPlayMusic", "Play Music", &ModGlobal::blnPlayMusic, false,
     QRect(20, 212, 105, kBoxHeight)},
    {&FrmSettings::chkUseTransitions, "chkUseTransitions", "Use Transitions", &ModGlobal::blnUseTransitions, false,
     QRect(20, 244, 133, kBoxHeight)},
    {&FrmSettings::chkChangeResolution, "chkChangeResolution",
     "Automatically adjust screen resolution upon game launch", &ModGlobal::blnChangeResolution, false,
     QRect(20, 84, 505, kBoxHeight)},
    {&FrmSettings::chkConfirmExit, "chkConfirmExit", "Confirm exit upon exiting the game", &ModGlobal::blnConfirmExit,
     false, QRect(216, 180, 301, kBoxHeight)},
    {&FrmSettings::chkPlayIntro, "chkPlayIntro", "Always start new game without intro", &ModGlobal::blnPlayIntro,
     true, QRect(216, 212, 313, kBoxHeight)},
    {&FrmSettings::chkShowCompass, "chkShowCompass", "Display Compass", &ModGlobal::blnShowCompass, false,
     QRect(20, 276, 153, kBoxHeight)},
    {&FrmSettings::chkShowRecaps, "chkShowRecaps", "Play Recap Animations", &ModGlobal::blnShowRecaps, false,
     QRect(216, 244, 201, kBoxHeight)},
    {&FrmSettings::chkPinZipMenu, "chkPinZipMenu", "Keep Zip-To Menu Visible And Docked", &ModGlobal::blnPinZipMenu,
     false, QRect(216, 276, 317, kBoxHeight)},
    {&FrmSettings::chkNeverAsk, "chkNeverAsk", "Never ask me about changing my screen resolution",
     &ModGlobal::blnNeverAsk, false, QRect(20, 116, 505, kBoxHeight)},
    {&FrmSettings::chkFullScreen, "chkFullScreen", "Play all animations at full screen (1024 x 768)",
     &ModGlobal::blnFullScreen, false, QRect(20, 148, 505, kBoxHeight)},
}};

}  // namespace

FrmSettings::FrmSettings()
    : FrontEndDialog(QStringLiteral("frmSettings"), QStringLiteral("Settings"), QSize(549, 345))
{
    lblText = vb::MakeLabel(this, frontend::CaptionSized(QStringLiteral("lblText"), QStringLiteral("Settings"),
                                                         QPoint(228, 4), frontend::Bauhaus(18), palette::kWhite));
    for (const Box& entry : kBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(entry.caption), this);
        box->setObjectName(QString::fromLatin1(entry.name));
        box->setGeometry(entry.at);
        // Opaque, white on black, as the boxes stand over the starfield. Set on the box itself: the style's own
        // colours for buttons would win over the form's.
        QPalette colours = box->palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
            colours.setColor(role, vb::ColorFromBgr(palette::kBlack));
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            colours.setColor(role, vb::ColorFromBgr(palette::kWhite));
        box->setPalette(colours);
        box->setAutoFillBackground(true);
        this->*entry.box = box;
    }
    FitCaptions();
    vb::SetVisible(*chkShowCompass, false);
    cmdSave = frontend::AddButton(*this, QStringLiteral("cmdSave"), QStringLiteral("&Save Settings"),
                                  QRect(316, 308, 117, 25), [this] { cmdSave_Click(); });
    cmdCancel = frontend::AddButton(*this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"),
                                    QRect(444, 308, 85, 25), [this] { cmdCancel_Click(); });
}

void FrmSettings::FitCaptions()
{
    // Century Gothic 12 pt, a step smaller while the window system's stand-in for it is too wide for a box.
    QFont font = frontend::CenturyGothic12();
    const auto allFit = [&] {
        for (const Box& entry : kBoxes) {
            QCheckBox& box = *(this->*entry.box);
            box.setFont(font);
            if (box.sizeHint().width() > entry.at.width())
                return false;
        }
        return true;
    };
    while (!allFit() && font.pixelSize() > 10)
        font.setPixelSize(font.pixelSize() - 1);
}

void FrmSettings::Form_Load()
{
    FrontEndDialog::Form_Load();
    chkPlayTeaser->setText(QStringLiteral("Play logo animation during game launch"));
    vb::SetVisible(*chkPlayIntro, true);
    vb::SetVisible(*chkShowRecaps, true);
    // Decided once: cheat mode switched on later shows the box only after the game is started again.
    if (modGlobal.blnCheatMode)
        vb::SetVisible(*chkShowCompass, true);
}

void FrmSettings::InitializeFormSettings()
{
    for (const Box& entry : kBoxes)
        (this->*entry.box)->setChecked(modGlobal.*entry.flag != entry.inverted);
}

void FrmSettings::cmdSave_Click()
{
    // The hidden compass box is stored too: it holds the value it was given at the opening.
    for (const Box& entry : kBoxes)
        modGlobal.*entry.flag = (this->*entry.box)->isChecked() != entry.inverted;
    // A failed write has told the player already (the error report); the settings hold for this run.
    if (modGlobal.WriteINIFile())
        vb::MsgBox(QStringLiteral("Your settings have been saved!"), vb::MsgStyle::Information);
    Hide();
}

void FrmSettings::cmdCancel_Click()
{
    Hide();
}

void FrmSettings::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode == vb::kKeyEscape)
        cmdCancel_Click();
}
