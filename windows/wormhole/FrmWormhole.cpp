/*
 * The wormhole desk panel's event handlers. The constructor wires every click, hover and timer
 * tick through vb::Guarded. Each handler hands the action to the power:: rules (boot, creation,
 * code colours, door, engage checks) and shows what comes back on labels, with a sound. One timer,
 * tmrBootPanel, drives both the boot and the wormhole creation. Starting either one clears
 * lblBootStatus and hides the round buttons, and every end of the sequence stops the timer and
 * brings the buttons back. The round buttons switch pages through TogglePage, which calls
 * HidePanelControls before any page is shown.
 */
#include "windows/wormhole/FrmWormhole.h"

#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "engine/wormhole/WormholeRules.h"
#include "platform/ErrorModes.h"
#include "windows/mainwindow/FrmMain.h"

#include <QFont>

#include <initializer_list>

namespace {

// lblBootPanel_Click takes its cancel branch only when the button's caption equals this text
// exactly, so the text the rules give on hover has to be the same string.
const QString kCancelBackupRestore = QStringLiteral("CANCEL BACKUP RESTORE");

// The main menu is up: a sequence that ends meanwhile leaves the picture to "Return to Game".
bool MainMenuShowing()
{
    // IsLoaded is tested first, so the main form's menu label is only looked at when that form is
    // loaded.
    return frmMain.IsLoaded() && vb::IsVisible(*frmMain->lblMenu(mainwindow::MenuItem::kNewGame));
}

}  // namespace

FrmWormhole::FrmWormhole()
    : DeskConsole(QStringLiteral("frmWormhole"), DeskPanelTitle(), /*closeBoxUnloads=*/false),
      tmrBootPanel(new vb::VbTimer(this, QStringLiteral("frmWormhole.tmrBootPanel_Timer"),
                                   power::kWormholeSequenceInterval))
{
    // Creates the controls the connections below refer to, so it has to run before them.
    LayOutPages();

    // Handlers. Only loading the picture reports its own errors; a failure anywhere else is caught at the edge.
    connect(imgBlue, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmWormhole.imgBlue_Click"), [this] { imgBlue_Click(); }));
    connect(imgGreen, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmWormhole.imgGreen_Click"), [this] { imgGreen_Click(); }));
    connect(imgRed, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmWormhole.imgRed_Click"), [this] { imgRed_Click(); }));
    connect(lblBootPanel, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmWormhole.lblBootPanel_Click"), [this] { lblBootPanel_Click(); }));
    connect(lblBootPanel, &vb::VbLabel::MouseMove, this,
            vb::Guarded(QStringLiteral("frmWormhole.lblBootPanel_MouseMove"),
                        [this](auto&&...) { lblBootPanel_MouseMove(); }));
    connect(lblTryCode, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmWormhole.lblTryCode_Click"), [this] { lblTryCode_Click(); }));
    connect(lblTryCode, &vb::VbLabel::MouseMove, this,
            vb::Guarded(QStringLiteral("frmWormhole.lblTryCode_MouseMove"), [this](auto&&...) { lblTryCode_MouseMove(); }));
    // Five palette colours, 0 to 4. Each lambda captures its own index by value, so a click
    // reports which colour was hit.
    for (int16_t index = 0; index <= 4; ++index) {
        connect(lblColorBlock(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmWormhole.lblColorBlock_Click"),
                            [this, index] { lblColorBlock_Click(index); }));
        // The double click is connected as well as the click, so a fast second click still counts
        // as a colour entry.
        connect(lblColorBlock(index), &vb::VbLabel::DblClick, this,
                vb::Guarded(QStringLiteral("frmWormhole.lblColorBlock_DblClick"),
                            [this, index] { lblColorBlock_DblClick(index); }));
    }
    // Menu items 0 to 2. lblMenu_Click and lblMenu_MouseMove decide which indexes do anything.
    for (int16_t index = 0; index <= 2; ++index) {
        connect(lblMenu(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmWormhole.lblMenu_Click"), [this, index] { lblMenu_Click(index); }));
        connect(lblMenu(index), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmWormhole.lblMenu_MouseMove"),
                            [this, index](auto&&...) { lblMenu_MouseMove(index); }));
    }
    // One connection for each of the ten read-only power values, indexes 0 to 9.
    for (int16_t index = 0; index <= 9; ++index) {
        connect(lblWormholeCheck(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmWormhole.lblWormholeCheck_Click"),
                            [this, index] { lblWormholeCheck_Click(index); }));
        connect(lblWormholeCheck(index), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmWormhole.lblWormholeCheck_MouseMove"),
                            [this, index](auto&&...) { lblWormholeCheck_MouseMove(index); }));
    }
    // Each tick advances whichever sequence, boot or creation, was started last.
    tmrBootPanel->SetHandler([this] { tmrBootPanel_Timer(); });
}

// ---- Public methods ----

void FrmWormhole::UseSavedSettings()
{
    // Blocks 0 to 8. The stored values are converted to uint32_t colours for SetBackColor.
    for (int32_t block = 0; block <= 8; ++block)
        lblSecureBlock(block)->SetBackColor(static_cast<uint32_t>(modWormhole.lngSecureBlock(block)));
}

void FrmWormhole::SynchronizeWormholePowerSettings()
{
    power::SynchronizePowerSettings();
}

void FrmWormhole::EnterSecurityCode()
{
    // Writes the code first and then repaints, so the blocks show the values just stored.
    power::WriteSecurityCode();
    UseSavedSettings();
}

void FrmWormhole::DoEnterSecurityCode()
{
    EnterSecurityCode();
}

void FrmWormhole::DoSynchronizeSettings()
{
    SynchronizeWormholePowerSettings();
}

// ---- The frame ----

void FrmWormhole::Form_Load()
{
    // Runs the base form's load under this form's name, so its errors are reported as
    // frmWormhole's.
    vb::Trap(QStringLiteral("frmWormhole.Form_Load"), [this] { DeskConsole::Form_Load(); });
}

// The pointer over the bare form undoes every hover highlight. The visibility tests pick whichever
// controls are showing: lblMenu(1) stands for the menu page and lblWormholeCheck(1) for the power
// page.
void FrmWormhole::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)
{
    if (vb::IsVisible(*lblBootPanel)) {
        lblBootPanel->SetForeColor(palette::kLabelRestFore);
        // Putting the caption back also drops "CANCEL BACKUP RESTORE", so the pointer has to go
        // back onto the button before a cancel can happen.
        lblBootPanel->SetCaption(BootButtonAtRest());
    }
    if (vb::IsVisible(*lblMenu(1))) {
        lblMenu(1)->SetBackColor(palette::kButtonRestBack);
        lblMenu(2)->SetBackColor(palette::kButtonRestBack);
    }
    if (vb::IsVisible(*lblWormholeCheck(1))) {
        for (vb::VbLabel* value : lblWormholeCheck)
            value->SetForeColor(palette::kLabelRestFore);
        // On the power page the refusal line goes away as soon as the pointer leaves a value.
        vb::SetVisible(*lblAttemptResult, false);
    }
    if (vb::IsVisible(*lblTryCode))
        lblTryCode->SetForeColor(palette::kLabelRestFore);
}

void FrmWormhole::ShowRoundButtons(bool visible)
{
    for (vb::VbImage* button : {imgBlue, imgGreen, imgRed})
        vb::SetVisible(*button, visible);
}

void FrmWormhole::ShowResult(const QString& text)
{
    lblAttemptResult->SetCaption(text);
    vb::SetVisible(*lblAttemptResult, true);
}

void FrmWormhole::AppendToLog(const QString& text)
{
    // The text is appended as given, so any line break has to come from the rules' text.
    lblBootStatus->SetCaption(lblBootStatus->Caption() + text);
}

// ---- Round buttons ----

void FrmWormhole::ToggleBootNotice()
{
    // The first press shows the notice and the boot button with Click4. The next press hides them,
    // together with the log, with Click3.
    if (!vb::IsVisible(*lblBootPanel)) {
        lblMenu(0)->SetCaption(QStringLiteral("Error 3131: Panel Interface Not Available"));
        vb::SetVisible(*lblMenu(0), true);
        vb::SetVisible(*lblBootPanel, true);
        modSounds.Play_Click4();
        return;
    }
    for (QWidget* control : std::initializer_list<QWidget*>{lblBootStatus, lblBootPanel, lblMenu(0)})
        vb::SetVisible(*control, false);
    modSounds.Play_Click3();
}

// For example, pressing blue while the power page shows hides the controls and plays Click3.
// Pressing blue while the menu shows hides the controls and then calls ShowPowerPage.
void FrmWormhole::TogglePage(bool pageOpen, void (FrmWormhole::*showPage)())
{
    if (!modGlobal.PlantOutputOn())
        return;
    if (!modWormhole.blnBootPanelLoaded) {
        ToggleBootNotice();
        return;
    }
    HidePanelControls();
    if (pageOpen) {
        modSounds.Play_Click3();
        return;
    }
    (this->*showPage)();
}

void FrmWormhole::imgBlue_Click()
{
    TogglePage(vb::IsVisible(*lblWormhole(0)), &FrmWormhole::ShowPowerPage);
}

void FrmWormhole::imgGreen_Click()
{
    // The menu counts as open only while the boot button is hidden, so with the boot button up a
    // green press opens the menu instead of just closing.
    TogglePage(vb::IsVisible(*lblMenu(1)) && !vb::IsVisible(*lblBootPanel), &FrmWormhole::ShowMenuPage);
}

void FrmWormhole::imgRed_Click()
{
    TogglePage(vb::IsVisible(*lblSecurity(0)), &FrmWormhole::ShowSecurityPage);
}

void FrmWormhole::ShowPowerPage()
{
    powerPage_.Show();
    modSounds.Play_Click4();
}

void FrmWormhole::ShowMenuPage()
{
    // The door item's caption is set from the door's current state each time, so it matches
    // whether the door is open.
    lblMenu(1)->SetCaption(power::DoorItemCaption(modGlobal.blnTransportDoorOpen));
    // lblMenu(0) is shared with the boot notice, so the heading is put back over any error text.
    lblMenu(0)->SetCaption(QStringLiteral("Wormhole Interface"));
    menuPage_.Show();
    modSounds.Play_Click4();
}

// Opens without a sound.
void FrmWormhole::ShowSecurityPage()
{
    securityPage_.Show();
    if (!modWormhole.blnSecurityLocked)
        HideCodeEntry();
}

void FrmWormhole::HideCodeEntry()
{
    vb::SetVisible(*lblTryCode, false);
    vb::SetVisible(*lblSecurity(2), false);
    for (vb::VbLabel* colour : lblColorBlock)
        vb::SetVisible(*colour, false);
    // Indexes 5 to 9 are the five swatches.
    for (int index = 5; index <= 9; ++index)
        vb::SetVisible(*lblSecurity(index), false);
}

// ---- The boot and creation sequences ----

void FrmWormhole::lblBootPanel_Click()
{
    // A boot starts only while the timer is idle, so clicking again during a boot does not restart
    // it.
    if (!tmrBootPanel->Enabled()) {
        modSounds.Play_Clop();
        power::StartBoot();
        lblBootStatus->SetCaption(QString());
        vb::SetVisible(*lblBootStatus, true);
        tmrBootPanel->SetEnabled(true);
        ShowRoundButtons(false);
    }
    // The backup restore is cancelled only while the button offers it, so only with the pointer resting on it.
    if (lblBootPanel->Caption() == kCancelBackupRestore) {
        modSounds.Play_Clop();
        tmrBootPanel->SetEnabled(false);
        power::CancelBoot();
        AppendToLog(power::BootCancelledText());
        ShowRoundButtons(true);
    }
}

void FrmWormhole::lblBootPanel_MouseMove()
{
    lblBootPanel->SetForeColor(palette::kLabelHoverFore);
    // The caption changes only when the rules give one for the current step; otherwise the current
    // caption stays.
    if (const std::optional<QString> caption = power::BootButtonCaption(modWormhole.intWormBootStep))
        lblBootPanel->SetCaption(*caption);
}

void FrmWormhole::tmrBootPanel_Timer()
{
    // The tick's text is logged before its end is looked at, so the last step's message shows too.
    const power::WormholeTick tick = power::AdvanceWormholeSequence();
    AppendToLog(tick.text);
    switch (tick.end) {
    case power::WormholeSequenceEnd::GoOn:
        return;
    case power::WormholeSequenceEnd::BootFailed:
        lblBootPanel->SetCaption(BootButtonAtRest());
        tmrBootPanel->SetEnabled(false);
        ShowRoundButtons(true);
        return;
    case power::WormholeSequenceEnd::WormholeCreated:
        ShowRoundButtons(true);
        tmrBootPanel->SetEnabled(false);
        // The transporter is on; the node picture shows it, unless the main menu stands over the game.
        if (!MainMenuShowing())
            modTransition.LoadImage();
        return;
    // Stops the sequence without reloading the node picture.
    case power::WormholeSequenceEnd::Stray:
        tmrBootPanel->SetEnabled(false);
        ShowRoundButtons(true);
        return;
    }
}

// ---- The colour security code ----

void FrmWormhole::lblColorBlock_Click(int16_t index)
{
    modSounds.Play_Beep2();
    vb::SetVisible(*lblAttemptResult, false);
    // The clicked colour is painted into the block at the current cursor before PutCodeColour
    // records it, so the paint goes to the block the cursor is on before the colour is recorded.
    const uint32_t colour = BackColor(*lblColorBlock(index));
    lblSecureBlock(modWormhole.intSecureCursor)->SetBackColor(colour);
    power::PutCodeColour(static_cast<int32_t>(colour));
}

// A double click is a click and one more: two blocks get the colour.
void FrmWormhole::lblColorBlock_DblClick(int16_t index)
{
    lblColorBlock_Click(index);
}

void FrmWormhole::lblTryCode_Click()
{
    vb::SetVisible(*lblAttemptResult, true);
    // A wrong code leaves the entry controls showing so the player can try again. A right one
    // hides them.
    if (!power::AttemptStoredCode()) {
        modSounds.Play_Clop();
        lblAttemptResult->SetCaption(
            QStringLiteral("Error 987: Invalid Security Code. The security code you entered was invalid."));
        return;
    }
    modSounds.Play_Worm();
    lblAttemptResult->SetCaption(QStringLiteral("Secure access has been granted."));
    HideCodeEntry();
}

void FrmWormhole::lblTryCode_MouseMove()
{
    lblTryCode->SetForeColor(palette::kLabelHoverFore);
}

// ---- The menu ----

void FrmWormhole::lblMenu_Click(int16_t index)
{
    // Item 0 is the heading: no sound and no action.
    if (index > 0)
        modSounds.Play_Click5();
    if (index == 1) {
        const power::DoorOutcome outcome = power::ToggleSecurityDoor();
        // The caption changes only when the rules supply one.
        if (outcome.menuCaption)
            lblMenu(1)->SetCaption(*outcome.menuCaption);
        // The door's confirmation shows as its refusal does: the player sees what the click did.
        ShowResult(outcome.result);
    } else if (index == 2) {
        // Any refusal stops here, and the log and the round buttons stay as they are.
        if (const std::optional<QString> refusal = power::EngageRefusal(power::CurrentEngageConditions())) {
            ShowResult(*refusal);
            return;
        }
        HidePanelControls();
        lblBootStatus->SetCaption(QString());
        vb::SetVisible(*lblBootStatus, true);
        // Creation runs on the same timer and tick handler as the boot, so its end is handled in
        // tmrBootPanel_Timer.
        power::StartCreation();
        tmrBootPanel->SetEnabled(true);
        ShowRoundButtons(false);
    }
}

void FrmWormhole::lblMenu_MouseMove(int16_t index)
{
    // The heading never highlights.
    if (index != 0)
        HoverWithSound(*lblMenu(index));
}

// ---- The power settings page ----

void FrmWormhole::lblWormholeCheck_Click(int16_t /*index*/)
{
    // Every value refuses with the same error; the index is not needed.
    modSounds.Play_Clop();
    ShowResult(QStringLiteral("ERROR 4182: Cannot Load Alternate Values. The value cannot be changed."));
}

void FrmWormhole::lblWormholeCheck_MouseMove(int16_t index)
{
    lblWormholeCheck(index)->SetForeColor(palette::kLabelHoverFore);
}

// ---- Life cycle ----

void FrmWormhole::PrepareForVisit()
{
    // Both counters restart, so each visit enters the code from the first block and starts any
    // boot from its first step.
    modWormhole.intSecureCursor = 0;
    modWormhole.intWormBootStep = 0;
    // Reopening the panel stops a boot or wormhole creation left running when it was closed.
    tmrBootPanel->SetEnabled(false);
    UseSavedSettings();
    for (vb::VbImage* button : {imgGreen, imgBlue, imgRed})
        vb::SetVisible(*button, true);
}
