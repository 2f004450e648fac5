/*
 * Holds the event handlers and page logic of the artilect desk panel. Clicks on the red and blue
 * buttons, the menu column, the lock toggle and the power buttons switch pages through
 * HidePanelControls and the DeskPage members. They also ask ArtilectRules for conversation states,
 * power changes and log steps. One timer drives both logs: on each tick it advances
 * modCharlie.intDoorUnlockStep and runs whichever log box is visible. Log text goes through
 * WriteLog, which stores the CR LF text and shows it with plain newlines. The timer interval lives
 * in a file-level variable, so it survives a rebuilt form.
 */
#include "windows/artilect/FrmLPCharlie.h"

#include "engine/artilect/ArtilectRules.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModSounds.h"
#include "engine/ModTransition.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"

#include <QFont>
#include <QPalette>

namespace {

// The developer panel may speed the logs up for the whole run; a rebuilt panel keeps its choice.
int32_t doorUnlockTimerInterval = 100;

// Captions double as state: lblDoorCheck_Click compares the toggle's caption with kLocked to
// decide which way to switch.
const QString kLocked = QStringLiteral("LOCKED");
const QString kUnlocked = QStringLiteral("UNLOCKED");
const QString kOnGrid = QStringLiteral("ON GRID");
const QString kOffGrid = QStringLiteral("OFF GRID");

// Compares the label with kLabelRestFore, so Form_MouseMove leaves labels that are already at rest
// alone.
bool ForeIsRed(const vb::VbLabel& label)
{
    return power::DeskConsole::ForeColor(label) == palette::kLabelRestFore;
}

}  // namespace

FrmLPCharlie::FrmLPCharlie()
    : DeskConsole(QStringLiteral("frmLPCharlie"), DeskPanelTitle(), /*closeBoxUnloads=*/true),
      tmDoorUnlockTimer(new vb::VbTimer(this, QStringLiteral("frmLPCharlie.tmDoorUnlockTimer_Timer"),
                                        doorUnlockTimerInterval))
{
    // The controls must exist before the connections below, which dereference lblMenu, lblPower,
    // lblDoorCheck and cbArea.
    LayOutPages();

    tmDoorUnlockTimer->SetHandler([this] { tmDoorUnlockTimer_Timer(); });

    connect(imgBlue, &vb::VbImage::Click, this, vb::Guarded(QStringLiteral("frmLPCharlie.imgBlue_Click"), [this] {
                imgBlue_Click();
            }));
    connect(imgRed, &vb::VbImage::Click, this, vb::Guarded(QStringLiteral("frmLPCharlie.imgRed_Click"), [this] {
                imgRed_Click();
            }));
    // The green button has nothing behind it.
    for (int16_t index = 0; index <= 2; ++index) {
        // All three menu labels, the heading included, are connected; lblMenu_Click and
        // lblMenu_MouseMove decide what index 0 does.
        connect(lblMenu(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmLPCharlie.lblMenu_Click"), [this, index] { lblMenu_Click(index); }));
        connect(lblMenu(index), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmLPCharlie.lblMenu_MouseMove"),
                            [this, index](auto&&...) { lblMenu_MouseMove(index); }));
    }
    connect(lblDoorCheck, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmLPCharlie.lblDoorCheck_Click"), [this] { lblDoorCheck_Click(); }));
    connect(lblDoorCheck, &vb::VbLabel::MouseMove, this,
            vb::Guarded(QStringLiteral("frmLPCharlie.lblDoorCheck_MouseMove"),
                        [this](auto&&...) { lblDoorCheck_MouseMove(); }));
    // Every power label from 0 to 13 is connected, but the handlers act only on 10 to 13.
    for (int16_t index = 0; index <= 13; ++index) {
        connect(lblPower(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmLPCharlie.lblPower_Click"), [this, index] { lblPower_Click(index); }));
        // A double click runs the click action once more through lblPower_Click.
        connect(lblPower(index), &vb::VbLabel::DblClick, this,
                vb::Guarded(QStringLiteral("frmLPCharlie.lblPower_DblClick"),
                            [this, index] { lblPower_DblClick(index); }));
        connect(lblPower(index), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmLPCharlie.lblPower_MouseMove"),
                            [this, index](auto&&...) { lblPower_MouseMove(index); }));
    }
    // Picking the area shown again shows it afresh.
    connect(cbArea, &QComboBox::activated, this,
            vb::Guarded(QStringLiteral("frmLPCharlie.cbArea_Click"), [this](int) { cbArea_Click(); }));
}

// Stores the interval for any form built later. It also applies the interval to the live timer,
// but only if the default instance is already loaded, so this call never loads the panel.
void FrmLPCharlie::SetDoorUnlockTimerInterval(int32_t milliseconds)
{
    doorUnlockTimerInterval = milliseconds;
    if (frmLPCharlie.IsLoaded())
        frmLPCharlie->tmDoorUnlockTimer->SetInterval(milliseconds);
}

int32_t FrmLPCharlie::DoorUnlockTimerInterval()
{
    return doorUnlockTimerInterval;
}

void FrmLPCharlie::SetPanelSettings()
{
    // The toggle shows the stored modCharlie.blnDoorLocked here, whereas ShowDoorControl always
    // shows LOCKED.
    lblDoorCheck->SetCaption(modCharlie.blnDoorLocked ? kLocked : kUnlocked);
    modCharlie.intCharlieSetting8000 = 8000;
    modCharlie.intCharlieSetting100 = 100;
    modCharlie.intCharlieSetting20 = 20;
    // With step 0, the next timer tick runs step 1 of whichever log is shown.
    modCharlie.intDoorUnlockStep = 0;
}

void FrmLPCharlie::Form_Load()
{
    DeskConsole::Form_Load();
    // The six areas 0 to 5 are added in order, so ChosenArea's list index is the area index
    // itself.
    for (int index = 0; index <= 5; ++index)
        cbArea->addItem(modCharlie.strAreaName(index));
    cbArea->setCurrentIndex(-1);  // nothing chosen until the player picks an area
}

void FrmLPCharlie::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // Only Escape acts: it hides the pages, stops the log timer, hides the menu column and hides
    // the form.
    if (keyCode != vb::kKeyEscape)
        return;
    HidePanelControls();
    ShowMenuColumn(false);
    Hide();
}

void FrmLPCharlie::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)
{
    // The two answer labels are reset only while the menu column is shown; the four power buttons
    // and the lock toggle are reset whenever they are visible.
    if (vb::IsVisible(*lblMenu(1))) {
        for (int index = 1; index <= 2; ++index)
            lblMenu(index)->SetBackColor(palette::kButtonRestBack);
    }
    for (vb::VbLabel* button : {lblPower(10), lblPower(11), lblPower(12), lblPower(13), lblDoorCheck}) {
        if (vb::IsVisible(*button) && !ForeIsRed(*button))
            button->SetForeColor(palette::kLabelRestFore);
    }
}

void FrmLPCharlie::HidePanelControls()
{
    // Every page switch passes through here, so changing page stops a running log; the step
    // counter is left as it is.
    HideAllPages();
    // Leaving a page interrupts its log where it stands.
    tmDoorUnlockTimer->SetEnabled(false);
}

void FrmLPCharlie::ShowMenuColumn(bool visible)
{
    for (int index = 0; index <= 2; ++index)
        vb::SetVisible(*lblMenu(index), visible);
}

// ---- The conversation ----

QString FrmLPCharlie::LoadCharlieComment()
{
    // If the state has no comment, the second answer is shown and the speech is empty, while
    // lblMenu(1) keeps its old caption.
    const std::optional<artilect::CharlieComment> comment = artilect::CommentOf(modCharlie.intCharlieComment);
    if (!comment) {
        vb::SetVisible(*lblMenu(2), true);
        return {};
    }
    // Each time the access comment loads, by answer or by ShowNextCharlieComment, the worm sound
    // plays and the admin side opens for imgBlue_Click.
    if (modCharlie.intCharlieComment == artilect::kAccessComment) {
        modSounds.Play_Worm();
        modCharlie.blnCharlieAdminLocked = false;
    }
    lblMenu(1)->SetCaption(comment->firstAnswer);
    // A dead-end comment offers only the first answer.
    if (comment->deadEnd) {
        vb::SetVisible(*lblMenu(2), false);
    } else {
        lblMenu(2)->SetCaption(comment->secondAnswer);
        vb::SetVisible(*lblMenu(2), true);
    }
    return comment->speech;
}

void FrmLPCharlie::ShowNextCharlieComment()
{
    modCharlie.intCharlieComment = artilect::NextCommentState(modCharlie.intCharlieComment);
    lblCharlie(2)->SetCaption(LoadCharlieComment());
}

void FrmLPCharlie::imgRed_Click()
{
    // With plant output off, the red button does nothing.
    if (!modGlobal.PlantOutputOn())
        return;
    // A visible lblCharlie(0) means the conversation page is up, so the same button toggles it.
    if (vb::IsVisible(*lblCharlie(0)))
        CloseConversation();
    else
        OpenConversation();
}

void FrmLPCharlie::OpenConversation()
{
    // Hiding first removes whatever page was up, a running log included, before the conversation
    // shows.
    HidePanelControls();
    lblMenu(0)->SetCaption(QStringLiteral("Artilect Interface"));
    ShowMenuColumn(true);
    lblCharlie(2)->SetCaption(LoadCharlieComment());
    conversation_.Show();
    modSounds.Play_Click4();
}

void FrmLPCharlie::CloseConversation()
{
    HidePanelControls();
    ShowMenuColumn(false);
    lblCharlie(2)->SetCaption(QString());
    // The state goes back to the first comment, so the next opening starts over.
    modCharlie.intCharlieComment = artilect::kFirstComment;
    modSounds.Play_Click3();
}

void FrmLPCharlie::AnswerCharlie(int16_t index)
{
    const std::optional<int16_t> next = artilect::AnswerLeadsTo(modCharlie.intCharlieComment, index);
    // AnswerLeadsTo gives nothing for an answer that leads nowhere; the state and captions then
    // stay as they are.
    if (!next)
        return;
    modCharlie.intCharlieComment = *next;
    lblCharlie(2)->SetCaption(LoadCharlieComment());
}

// ---- The admin side ----

void FrmLPCharlie::imgBlue_Click()
{
    // The blue button stays dead until the access comment clears blnCharlieAdminLocked, and also
    // while plant output is off.
    if (modCharlie.blnCharlieAdminLocked || !modGlobal.PlantOutputOn())
        return;
    // A second click closes the panel only when the Load Balancing page is up. If the Door or
    // Power page is up, the click opens Load Balancing instead.
    if (vb::IsVisible(*lblLoad(0))) {
        ShowMenuColumn(false);
        HidePanelControls();
        modSounds.Play_Click3();
        return;
    }
    HidePanelControls();
    lblLoad(2)->SetCaption(
        QStringLiteral("This interface is unlocked and is ready for processing. Please read the owner's manual before "
                       "changing any settings; incorrect settings could melt the hardware and would void your "
                       "warranty."));
    lblMenu(0)->SetCaption(QStringLiteral("Load Balancing"));
    lblMenu(1)->SetCaption(QStringLiteral("Door Control"));
    lblMenu(2)->SetCaption(QStringLiteral("Power Control"));
    ShowMenuColumn(true);
    loadPage_.Show();
    modSounds.Play_Click4();
}

void FrmLPCharlie::lblMenu_Click(int16_t index)
{
    // The heading (index 0) plays no click.
    if (index >= 1)
        modSounds.Play_Click5();
    // While the conversation is up, the menu labels are answers; otherwise they are admin items,
    // and index 0 does nothing.
    if (vb::IsVisible(*lblCharlie(0))) {
        AnswerCharlie(index);
        return;
    }
    if (index == 1)
        ShowDoorControl();
    else if (index == 2)
        ShowPowerControl();
}

void FrmLPCharlie::lblMenu_MouseMove(int16_t index)
{
    if (index == 1 || index == 2)
        HoverWithSound(*lblMenu(index));
}

void FrmLPCharlie::ShowDoorControl()
{
    HidePanelControls();
    // The panel cannot reach the door, so whatever was asked last, the toggle offers to unlock it.
    lblDoorCheck->SetCaption(kLocked);
    doorPage_.Show();
}

void FrmLPCharlie::lblDoorCheck_Click()
{
    modSounds.Play_Clop();
    // Any caption other than LOCKED counts as unlocked. This branch locks again: it stores the
    // setting, stops the timer and hides the log, but leaves the step counter where it was.
    if (lblDoorCheck->Caption() != kLocked) {
        lblDoorCheck->SetCaption(kLocked);
        modCharlie.blnDoorLocked = true;
        tmDoorUnlockTimer->SetEnabled(false);
        vb::SetVisible(*txtUnlockDoor, false);
        return;
    }
    lblDoorCheck->SetCaption(kUnlocked);
    modCharlie.blnDoorLocked = false;
    // Unlocking stores the setting and starts the door log over.
    StartDoorUnlock();
}

void FrmLPCharlie::lblDoorCheck_MouseMove()
{
    lblDoorCheck->SetForeColor(palette::kLabelHoverFore);
}

void FrmLPCharlie::StartDoorUnlock()
{
    // The log text is cleared before the box shows, so no text from an earlier run appears.
    WriteLog(*txtUnlockDoor, unlockDoorText_, QString());
    // The box always gets the same rectangle before FitToWholeLines, so each fit starts from the
    // same size.
    txtUnlockDoor->setGeometry(72, 200, 545, 145);
    power::FitToWholeLines(*txtUnlockDoor);
    vb::SetVisible(*txtUnlockDoor, true);
    // Both the enable and the reset happen before control returns to the event loop, so the first
    // tick sees step 0 and runs step 1.
    tmDoorUnlockTimer->SetEnabled(true);
    modCharlie.intDoorUnlockStep = 0;
}

// ---- Power Control ----

void FrmLPCharlie::ShowPowerControl()
{
    HidePanelControls();
    // Only the heading and the area list show; areaSettings_ waits until an area is chosen.
    powerPage_.Show();
}

void FrmLPCharlie::ShowAreaValues(int area)
{
    // The value captions sit at 4 (area power), 6 (temperature), 8 (available power) and 10 (grid
    // state).
    lblPower(4)->SetCaption(QString::number(modCharlie.intAreaPower(area)));
    lblPower(6)->SetCaption(artilect::DegreesText(modCharlie.intAreaTemp(area)));
    lblPower(8)->SetCaption(QString::number(modCharlie.intAvailablePower));
    lblPower(10)->SetCaption(modCharlie.blnAreaOnGrid(area) ? kOnGrid : kOffGrid);
}

void FrmLPCharlie::cbArea_Click()
{
    const int area = ChosenArea();
    // No area is chosen until the player picks one, because Form_Load leaves the index at -1.
    if (area < 0)
        return;
    // Choosing an area hides the power log box.
    vb::SetVisible(*txtIniMsgBox, false);
    ShowAreaValues(area);
    areaSettings_.Show();
}

void FrmLPCharlie::lblPower_Click(int16_t index)
{
    // The buttons are 10 (grid toggle), 11 (less power), 12 (more power) and 13 (upload). The
    // click sound plays even when the change is refused below.
    if (index < 10 || index > 13)
        return;
    modSounds.Play_Clop();
    const int area = ChosenArea();
    // The Worm Lab takes no change, and nothing changes under a running log.
    if (area < 0 || area == artilect::kWormLab || tmDoorUnlockTimer->Enabled())
        return;
    switch (index) {
    case 10: ToggleGrid(area); break;
    case 11:
    case 12:
        // LessPower and MorePower report whether anything changed; only then are the power
        // captions refreshed.
        if (index == 11 ? artilect::LessPower(area) : artilect::MorePower(area)) {
            lblPower(4)->SetCaption(QString::number(modCharlie.intAreaPower(area)));
            lblPower(8)->SetCaption(QString::number(modCharlie.intAvailablePower));
        }
        break;
    case 13: UploadPower(area); break;
    }
}

void FrmLPCharlie::lblPower_DblClick(int16_t index)
{
    lblPower_Click(index);
}

void FrmLPCharlie::lblPower_MouseMove(int16_t index)
{
    // The hover colour appears only on the buttons, and never in the Worm Lab, where clicks are
    // refused.
    if (ChosenArea() != artilect::kWormLab && index >= 10 && index <= 13)
        lblPower(index)->SetForeColor(palette::kLabelHoverFore);
}

void FrmLPCharlie::ToggleGrid(int area)
{
    // An off-grid area simply goes on grid; the power captions are not refreshed in this case.
    if (!modCharlie.blnAreaOnGrid(area)) {
        artilect::PutOnGrid(area);
        lblPower(10)->SetCaption(kOnGrid);
        return;
    }
    // Taking the Comm Lab off grid may first reveal the holo door and show its movie, then wipes
    // the communications grid before the area leaves the grid.
    if (area == artilect::kCommLab) {
        if (const std::optional<int16_t> movie = artilect::RevealHoloDoor())
            modMovies.ShowMovie(*movie);
        artilect::WipeCommunicationsGrid();
    }
    artilect::TakeOffGrid(area);
    lblPower(10)->SetCaption(kOffGrid);
    // Going off grid changes both available and area power, so both captions are refreshed.
    lblPower(8)->SetCaption(QString::number(modCharlie.intAvailablePower));
    lblPower(4)->SetCaption(QString::number(modCharlie.intAreaPower(area)));
    modSounds.Play_Down();
}

void FrmLPCharlie::UploadPower(int area)
{
    // Even a refused upload leaves the empty log up.
    WriteLog(*txtIniMsgBox, iniMsgBoxText_, QString());
    vb::SetVisible(*txtIniMsgBox, true);
    // Only an accepted upload starts the timer; RunPowerLog then fills the log one step per tick.
    if (artilect::UploadPower(area))
        StartSequence();
}

void FrmLPCharlie::StartSequence()
{
    vb::SetVisible(*txtIniMsgBox, true);
    tmDoorUnlockTimer->SetEnabled(true);
}

void FrmLPCharlie::UpdateAreaTemperature()
{
    const int area = ChosenArea();
    // The rule updates modCharlie's temperature for the area, and the caption then shows the new
    // value.
    artilect::UpdateAreaTemperature(area);
    lblPower(6)->SetCaption(artilect::DegreesText(modCharlie.intAreaTemp(area)));
}

// ---- The logs ----

void FrmLPCharlie::WriteLog(QPlainTextEdit& box, QString& text, const QString& newText)
{
    // The stored text keeps its CR LF ends, while the box shows a copy with plain newlines. For
    // example, "A\r\nB" is stored as is and shown as the two lines A and B.
    text = newText;
    QString shown = newText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setPlainText(shown);
}

void FrmLPCharlie::tmDoorUnlockTimer_Timer()
{
    // The door log wins if both boxes are visible. If neither is shown, the tick does nothing and
    // the timer keeps running.
    if (vb::IsVisible(*txtUnlockDoor))
        RunDoorLog();
    else if (vb::IsVisible(*txtIniMsgBox))
        RunPowerLog();
}

void FrmLPCharlie::RunDoorLog()
{
    // A door override set elsewhere ends the log at once with the override line, stops the timer
    // and puts the toggle back to LOCKED.
    if (modCharlie.blnDoorOverride) {
        WriteLog(*txtUnlockDoor, unlockDoorText_, artilect::DoorOverrideLine());
        tmDoorUnlockTimer->SetEnabled(false);
        lblDoorCheck->SetCaption(kLocked);
        return;
    }
    // The step is incremented in 32 bits and converted back with vb::CInt; the first tick after
    // StartDoorUnlock turns 0 into 1.
    modCharlie.intDoorUnlockStep = vb::CInt(int32_t{modCharlie.intDoorUnlockStep} + 1);
    const artilect::LogStep step = artilect::DoorLogStep(modCharlie.intDoorUnlockStep);
    // The step's write is applied to a copy, and the box is rewritten only when the step writes
    // something.
    QString text = unlockDoorText_;
    artilect::ApplyLogWrite(text, step.write);
    if (step.write.kind != artilect::LogWrite::Kind::Nothing)
        WriteLog(*txtUnlockDoor, unlockDoorText_, text);
    if (step.end == artilect::LogEnd::DoorOverride) {
        // The artilect cannot open the door, but it leaves it to its maintenance override.
        lblDoorCheck->SetCaption(kLocked);
        artilect::EndDoorLog();
        tmDoorUnlockTimer->SetEnabled(false);
    }
}

void FrmLPCharlie::RunPowerLog()
{
    // The area list stays hidden while the log runs, so the chosen area cannot change under it.
    // Both endings that stop the timer show the list again.
    vb::SetVisible(*cbArea, false);
    const int area = ChosenArea();
    // The path is worked out from the area on every tick, and the shared step counter picks the
    // step within that path.
    const artilect::PowerLogPath path = artilect::PowerLogPathOf(area);
    modCharlie.intDoorUnlockStep = vb::CInt(int32_t{modCharlie.intDoorUnlockStep} + 1);
    const artilect::LogStep step = artilect::PowerLogStep(path, modCharlie.intDoorUnlockStep);
    QString text = iniMsgBoxText_;
    artilect::ApplyLogWrite(text, step.write);
    if (step.write.kind != artilect::LogWrite::Kind::Nothing)
        WriteLog(*txtIniMsgBox, iniMsgBoxText_, text);

    // The shared ending confirms the upload, shows the new temperature, brings back the area list
    // and stops the timer.
    const auto confirm = [this, area] {
        artilect::ConfirmUpload(area);
        lblPower(6)->SetCaption(artilect::DegreesText(modCharlie.intAreaTemp(area)));
        vb::SetVisible(*cbArea, true);
        tmDoorUnlockTimer->SetEnabled(false);
    };
    switch (step.end) {
    case artilect::LogEnd::None:
    // A DoorOverride ending is ignored here, just like None, and the log carries on.
    case artilect::LogEnd::DoorOverride: break;
    case artilect::LogEnd::SoundsThenConfirm:
        // The up or down sound plays before the confirmation.
        switch (artilect::UploadSound(area)) {
        case artilect::PowerSound::Up: modSounds.Play_Up(); break;
        case artilect::PowerSound::Down: modSounds.Play_Down(); break;
        case artilect::PowerSound::None: break;
        }
        confirm();
        break;
    case artilect::LogEnd::Confirm: confirm(); break;
    case artilect::LogEnd::ConfirmThenMeltTest:
        confirm();
        // MeltDoor decides, after the confirmation, whether this upload melts the door; if it
        // does, the movie and sound play and the main view is reloaded.
        if (artilect::MeltDoor(area)) {
            modMovies.ShowMovie(artilect::kDoorMeltMovie);
            modSounds.Play_Fry();
            // The main view behind the panel now shows the melted door.
            modTransition.LoadImage();
        }
        break;
    case artilect::LogEnd::RollBack:
        // The rollback restores the power values, so both power captions are refreshed; the
        // temperature caption stays as it was.
        artilect::RollBackUpload(area);
        lblPower(8)->SetCaption(QString::number(modCharlie.intAvailablePower));
        lblPower(4)->SetCaption(QString::number(modCharlie.intAreaPower(area)));
        vb::SetVisible(*cbArea, true);
        tmDoorUnlockTimer->SetEnabled(false);
        break;
    }
}

// ---- Life cycle ----

void FrmLPCharlie::PrepareForVisit()
{
    // Every visit starts the conversation afresh.
    modCharlie.intCharlieComment = artilect::kFirstComment;
    // Run after the comment reset, this also sets the lock toggle from the stored setting and sets
    // the log step back to 0.
    SetPanelSettings();
}
