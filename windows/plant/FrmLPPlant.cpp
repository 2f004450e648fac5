/*
 * Drives the plant control console. Each setting label shows one state of a caption cycle from
 * power, and the value behind it lives in modGlobal. SetupForm paints every label from modGlobal,
 * and each click moves a label to its cycle's next caption and writes that state's value back, so
 * the caption shown is where the next click starts. The red button and the menu column lead from
 * the Main Menu (intPlantMenu 0) into a submenu and then to a settings page. Starting the reactor
 * enables ReactorTimer, whose ticks add log text until an ending stops it. Escape and closing
 * abandon an unfinished run, and PrepareForVisit resets the menu before each showing.
 */
#include "windows/plant/FrmLPPlant.h"

#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "engine/ModTransition.h"
#include "engine/plant/ReactorScript.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"

#include <QCloseEvent>
#include <QFont>

using power::CaptionCycle;
using power::PlantPage;

namespace {

// Turns a bool into the stored form the caption cycles are keyed by: true becomes -1 and false
// becomes 0. The large-scale level click compares against the caption for Flag(true).
int16_t Flag(bool value)
{
    return value ? -1 : 0;
}

}  // namespace

// LayOutPages runs first because every connect below reads the control pointers it fills in.
// ReactorTimer is built with the run's first interval, and its handler is attached at the end.
FrmLPPlant::FrmLPPlant()
    : DeskConsole(QStringLiteral("frmLPPlant"), DeskPanelTitle(), /*closeBoxUnloads=*/true),
      ReactorTimer(new vb::VbTimer(this, QStringLiteral("frmLPPlant.ReactionTimer"), power::kReactorFirstInterval))
{
    LayOutPages();


    // Handlers.
    connect(imgBlue, &vb::VbImage::Click, this, vb::Guarded(QStringLiteral("frmLPPlant.imgBlue_Click"), [this] { imgBlue_Click(); }));
    connect(imgGreen, &vb::VbImage::Click, this, vb::Guarded(QStringLiteral("frmLPPlant.imgGreen_Click"), [this] { imgGreen_Click(); }));
    connect(imgRed, &vb::VbImage::Click, this, vb::Guarded(QStringLiteral("frmLPPlant.imgRed_Click"), [this] { imgRed_Click(); }));
    // All eight menu labels are wired here, but the handlers drop index 0 and 7 for clicks and
    // keep only 1 to 6 for hover.
    for (int16_t index = 0; index <= 7; ++index) {
        connect(lblMenu(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmLPPlant.lblMenu_Click"), [this, index] { lblMenu_Click(index); }));
        connect(lblMenu(index), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmLPPlant.lblMenu_MouseMove"), [this, index](auto&&...) { lblMenu_MouseMove(index); }));
    }
    // Each click handler is wrapped by vb::Guarded under the name "frmLPPlant." followed by the
    // given name.
    const auto onClick = [this](vb::VbLabel* label, const char* name, std::function<void()> handler) {
        connect(label, &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmLPPlant.") + QString::fromLatin1(name), handler));
    };
    // The hover colour is a function called at every move, not a fixed value, so a label's colour
    // can follow the state at that moment. Form_MouseMove puts the rest colour back.
    const auto onHover = [this](vb::VbLabel* label, std::function<uint32_t()> colour) {
        connect(label, &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmLPPlant.MouseMove"), [label, colour](auto&&...) { label->SetForeColor(colour()); }));
    };
    const auto pink = [] { return palette::kLabelHoverFore; };
    for (int16_t index = 0; index <= 7; ++index) {
        onClick(lblStartupChecks(index), "lblStartupChecks_Click", [this, index] { lblStartupChecks_Click(index); });
        onHover(lblStartupChecks(index), pink);
    }
    for (int16_t index = 0; index <= 1; ++index) {
        onClick(lblConfineCheck(index), "lblConfineCheck_Click", [this, index] { lblConfineCheck_Click(index); });
        onClick(lblLargeScaleCheck(index), "lblLargeScaleCheck_Click", [this, index] { lblLargeScaleCheck_Click(index); });
        onClick(lblGridCheck(index), "lblGridCheck_Click", [this, index] { lblGridCheck_Click(index); });
        onHover(lblConfineCheck(index), pink);
        onHover(lblGridCheck(index), pink);
    }
    onHover(lblLargeScaleCheck(0), pink);
    // The level label hovers in the disabled colour while production reads DISABLED. This matches
    // lblLargeScaleCheck_Click, which changes the level only while production shows the caption
    // for true.
    onHover(lblLargeScaleCheck(1), [this] {
        return lblLargeScaleCheck(0)->Caption() == QStringLiteral("DISABLED") ? palette::kLevelDisabledHover
                                                                                : palette::kLabelHoverFore;
    });
    for (int16_t index = 0; index <= 3; ++index) {
        onClick(lblEmergencyCheck(index), "lblEmergencyCheck_Click", [this, index] { lblEmergencyCheck_Click(index); });
        onHover(lblEmergencyCheck(index), pink);
    }
    onClick(lblRuptureCheck, "lblRuptureCheck_Click", [this] { lblRuptureCheck_Click(); });
    onClick(lblStabilizeCheck, "lblStabilizeCheck_Click", [this] { lblStabilizeCheck_Click(); });
    onClick(lblReactionCheck, "lblReactionCheck_Click", [this] { lblReactionCheck_Click(); });
    for (vb::VbLabel* label : {lblRuptureCheck, lblStabilizeCheck, lblReactionCheck})
        onHover(label, pink);
    // The start button: one click starts the run (a second one finds the timer running).
    connect(lblStartReactorCheck, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmLPPlant.lblStartReactorCheck_Click"), [this] { lblStartReactorCheck_Click(); }));
    onHover(lblStartReactorCheck, [] { return palette::kStartButtonHover; });

    // Each tick runs ReactorTimer_Timer, which also sets the next interval and stops the timer at
    // an ending.
    ReactorTimer->SetHandler([this] { ReactorTimer_Timer(); });
}

// ---- Frame ----

void FrmLPPlant::Form_Load()
{
    // The base load runs under vb::Trap with this form's name.
    vb::Trap(QStringLiteral("frmLPPlant.Load"), [this] { DeskConsole::Form_Load(); });
}

// Repaints every setting label, both text boxes and the menu column from modGlobal; it writes
// nothing to modGlobal.
void FrmLPPlant::SetupForm()
{
    // 1. The confinement code of the current level, when one is chosen there.
    const int16_t level = modGlobal.intScalarLevel;
    // When the level is outside 1 to kConfineLevels, or its frequency is 0 as
    // lblConfineCheck_Click leaves it on the other levels, the code label keeps the caption it
    // had.
    if (level >= 1 && level <= power::kConfineLevels) {
        const int16_t frequency = modGlobal.intConfineFrequency(level);
        if (frequency >= 1 && frequency <= 3)
            lblConfineCheck(1)->SetCaption(power::ConfineCode(level, frequency));
    }
    // 2.
    PlaceTextBoxes();
    // 3 to 9.
    PaintValue(*lblGridCheck(0), power::GridUploadCycle(), Flag(modGlobal.blnGridUpload));
    PaintValue(*lblGridCheck(1), power::GridTypeCycle(), Flag(modGlobal.blnGridDynamic));
    PaintValue(*lblStabilizeCheck, power::StabilizeCycle(), Flag(modGlobal.blnStabilize));
    PaintValue(*lblLargeScaleCheck(0), power::ScalarProductionCycle(), Flag(modGlobal.blnScalarProduction));
    // The level is shown as a bare number, which lblLargeScaleCheck_Click reads back with toInt.
    lblLargeScaleCheck(1)->SetCaption(QString::number(modGlobal.intScalarLevel));
    PaintValue(*lblConfineCheck(0), power::ConfinementCycle(), Flag(modGlobal.blnConfinementOn));
    PaintValue(*lblRuptureCheck, power::RuptureCycle(), Flag(modGlobal.blnSpatialRupture));
    // The schema is stored as the cycle's value itself, not through Flag, and the six advanced
    // rows are painted from the same schema.
    PaintValue(*lblReactionCheck, power::ReactionSchemaCycle(), modGlobal.intReactionSchema);
    PaintAdvancedReactionValues(modGlobal.intReactionSchema);
    // Each of the four emergency settings and each of the eight startup checks has its own cycle,
    // chosen by index.
    for (int16_t setting = 0; setting <= 3; ++setting)
        PaintValue(*lblEmergencyCheck(setting), power::EmergencyCycle(setting), modGlobal.intEmergencySettings(setting));
    for (int16_t check = 0; check <= 7; ++check)
        PaintValue(*lblStartupChecks(check), power::StartupCheckCycle(check), Flag(modGlobal.blnStartupChecks(check)));
    // 10. The log of an earlier run is not kept between showings.
    txtMessage->SetText(modGlobal.strReactorStatus);
    txtStartReactor->SetText(QString());
    // A column left open by an earlier visit shows the menu the game now holds, so that its items open what
    // they name and the red button knows where it is; a plant that has melted down (perhaps in the game just
    // loaded) offers no menu at all.
    if (modGlobal.blnPlantMeltdown)
        HideMenuColumn();
    else if (vb::IsVisible(*lblMenu(0)))
        ShowMenu();
}

// Runs on every SetupForm, so both boxes are placed in twips and refitted at each showing.
void FrmLPPlant::PlaceTextBoxes()
{
    vb::SetTwipsGeometry(*txtMessage, 1080, 1440, 8175, 3675);
    vb::SetTwipsGeometry(*txtStartReactor, 1080, 2880, 8235, 2355);
    // The console face's lines stand taller than the lines these boxes were measured for.
    power::FitToWholeLines(*txtMessage);
    power::FitToWholeLines(*txtStartReactor);
}

// Shows the caption of the state whose value matches stored. Only the label is painted; modGlobal
// is left untouched.
void FrmLPPlant::PaintValue(vb::VbLabel& label, const CaptionCycle& cycle, int16_t stored)
{
    label.SetCaption(cycle.ForValue(stored).caption);
}

// The six values fill lblReaction(11) to lblReaction(16): row 0 goes to label 11 and row 5 to
// label 16.
void FrmLPPlant::PaintAdvancedReactionValues(int16_t schema)
{
    const std::array<QString, 6> values = power::AdvancedReactionValues(schema);
    for (int row = 0; row < 6; ++row)
        lblReaction(11 + row)->SetCaption(values[static_cast<size_t>(row)]);
}

// Writes a fixed set of settings and repaints the console through SetupForm. Startup checks 5 to 7
// keep their values, and every level's confinement frequency becomes 3.
void FrmLPPlant::CreateReactionSuccess()
{
    modGlobal.blnSafetyOverrideDisabled = false;
    modGlobal.blnPlantMeltdown = false;
    modGlobal.blnStartupChecks(0) = true;
    modGlobal.blnStartupChecks(1) = true;
    modGlobal.blnStartupChecks(2) = false;
    modGlobal.blnStartupChecks(3) = false;
    modGlobal.blnStartupChecks(4) = false;
    modGlobal.intReactionSchema = 2;
    modGlobal.intScalarLevel = 3;
    modGlobal.blnConfinementOn = true;
    modGlobal.blnStabilize = true;
    modGlobal.blnGridUpload = true;
    modGlobal.blnGridDynamic = true;
    modGlobal.blnSpatialRupture = true;
    modGlobal.intConfineFrequency.Fill(3);
    SetupForm();
}

// Writes a second fixed set: safety override disabled, level 7, only startup check 0 on, and
// confinement, stabilising, grid upload and rupture off. blnPlantMeltdown and the confinement
// frequencies stay as they were, and SetupForm repaints the console.
void FrmLPPlant::CreateReactionMeltdown()
{
    modGlobal.blnSafetyOverrideDisabled = true;
    modGlobal.blnStartupChecks.Fill(false);
    modGlobal.blnStartupChecks(0) = true;
    modGlobal.intReactionSchema = 2;
    modGlobal.intScalarLevel = 7;
    modGlobal.blnConfinementOn = false;
    modGlobal.blnStabilize = false;
    modGlobal.blnGridUpload = false;
    modGlobal.blnGridDynamic = true;
    modGlobal.blnSpatialRupture = false;
    SetupForm();
}

void FrmLPPlant::DoCreateReactionSuccess()
{
    CreateReactionSuccess();
}

void FrmLPPlant::DoCreateReactionMeltdown()
{
    CreateReactionMeltdown();
}

// Hides all eight menu labels, 0 to 7. SetupForm and imgRed_Click read a hidden lblMenu(0) as a
// closed column.
void FrmLPPlant::HideMenuColumn()
{
    for (int16_t index = 0; index <= 7; ++index)
        vb::SetVisible(*lblMenu(index), false);
}

// The help toggle, which is ignored during a run and after a meltdown. Opening it hides every page
// and the menu column, then shows the help text with Click4. A second click only hides the help,
// with Click3. lblHelp's visibility is the open state.
void FrmLPPlant::imgBlue_Click()
{
    if (ReactorTimer->Enabled() || modGlobal.blnPlantMeltdown)
        return;
    if (!vb::IsVisible(*lblHelp)) {
        HidePanelControls();
        HideMenuColumn();
        lblHelp->SetCaption(power::PlantHelpText());
        vb::SetVisible(*lblHelp, true);
        modSounds.Play_Click4();
    } else {
        vb::SetVisible(*lblHelp, false);
        modSounds.Play_Click3();
    }
}

// The message toggle, under the same rules as imgBlue_Click; lblMessage's visibility tells whether
// messagePage_ is open.
void FrmLPPlant::imgGreen_Click()
{
    if (ReactorTimer->Enabled() || modGlobal.blnPlantMeltdown)
        return;
    if (!vb::IsVisible(*lblMessage)) {
        HidePanelControls();
        HideMenuColumn();
        messagePage_.Show();
        modSounds.Play_Click4();
    } else {
        messagePage_.Hide();
        modSounds.Play_Click3();
    }
}

// Ignored only during a run. After a meltdown it still hides every page, so the console goes
// blank. At the Main Menu with the column already shown, it just closes the column. Otherwise it
// shows the safety override text and the menu. From submenu 3, for example, intPlantMenu goes back
// to 0 with Click5, and ShowMenu draws the Main Menu.
void FrmLPPlant::imgRed_Click()
{
    if (ReactorTimer->Enabled())
        return;
    HidePanelControls();
    if (modGlobal.blnPlantMeltdown)
        return;  // the console stays blank
    if (modGlobal.intPlantMenu == 0 && vb::IsVisible(*lblMenu(0))) {
        modSounds.Play_Click3();
        HideMenuColumn();
        return;
    }
    lblHelp->SetCaption(power::SafetyOverrideText(modGlobal.blnSafetyOverrideDisabled));
    vb::SetVisible(*lblHelp, true);
    if (modGlobal.intPlantMenu > 0) {
        modGlobal.intPlantMenu = 0;
        modSounds.Play_Click5();
    } else {
        modSounds.Play_Click4();
    }
    ShowMenu();
}

// Only Escape acts: it abandons any run, clears intReactorStep, hides the pages and hides the
// form.
void FrmLPPlant::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode != vb::kKeyEscape)
        return;
    AbandonReactorRun();
    modGlobal.intReactorStep = 0;
    HidePanelControls();
    Hide();
}

// A run is abandoned before the base class handles the close, as with Escape.
void FrmLPPlant::closeEvent(QCloseEvent* event)
{
    AbandonReactorRun();
    DeskConsole::closeEvent(event);
}

// Does nothing when no run is going. The timer is stopped first, so no tick follows the abandon.
void FrmLPPlant::AbandonReactorRun()
{
    if (!ReactorTimer->Enabled())
        return;
    ReactorTimer->SetEnabled(false);
    // A guarded run left half-way has cut the base's power: the plant is off, as after a guarded halt, so that
    // the pictures and every powered panel agree.
    if (power::AbandonReactorRun())
        modTransition.LoadImage();
}

// A move over the form itself puts back the rest colours that the hover handlers set. Each group
// is tested through one member (the menu by item 1, each array by element 0), so hidden groups are
// skipped.
void FrmLPPlant::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)
{
    if (vb::IsVisible(*lblMenu(1))) {
        for (int16_t index = 1; index <= 6; ++index)
            lblMenu(index)->SetBackColor(palette::kButtonRestBack);
    }
    for (const vb::VbArray<vb::VbLabel*>* array : {&lblStartupChecks, &lblEmergencyCheck, &lblConfineCheck,
                                                   &lblLargeScaleCheck, &lblGridCheck}) {
        if (!vb::IsVisible(*(*array)(0)))
            continue;
        for (int32_t index = array->LBound(); index <= array->UBound(); ++index)
            (*array)(index)->SetForeColor(palette::kLabelRestFore);
    }
    for (vb::VbLabel* label : {lblReactionCheck, lblRuptureCheck, lblStabilizeCheck, lblStartReactorCheck}) {
        if (vb::IsVisible(*label))
            label->SetForeColor(palette::kLabelRestFore);
    }
}

// ---- Menus ----

void FrmLPPlant::ShowMenu()
{
    // The meltdown is for good: no menu, and so no new start, is offered again in this game.
    if (modGlobal.intPlantMenuMode != 1 || modGlobal.blnPlantMeltdown)
        return;
    // Acts only in menu mode 1 and before a meltdown; an unknown menu number shows nothing. The
    // title takes the menu's name, and items 1 to 6 take its entries in order. For example, a menu
    // of three entries shows labels 1 to 3 and hides 4 to 6.
    const std::optional<power::PlantMenu> menu = power::PlantMenuFor(modGlobal.intPlantMenu);
    if (!menu)
        return;
    lblMenu(7)->SetCaption(menu->name);
    for (int16_t index = 1; index <= 6; ++index) {
        vb::VbLabel& item = *lblMenu(index);
        const size_t position = static_cast<size_t>(index - 1);
        if (position < menu->items.size()) {
            item.SetCaption(menu->items[position].caption);
            item.SetForeColor(palette::kWhite);
            item.SetBackColor(palette::kButtonRestBack);
            vb::SetVisible(item, true);
        } else {
            vb::SetVisible(item, false);
        }
    }
    vb::SetVisible(*lblMenu(0), true);
    vb::SetVisible(*lblMenu(7), true);
}

// Labels 0 and 7 are not items, and the click sound plays even when the mode is not 1. At the Main
// Menu the clicked index becomes the submenu number, so item 4 opens menu 4. Inside a submenu the
// pages are hidden and entry index - 1 opens, clamped to the last entry.
void FrmLPPlant::lblMenu_Click(int16_t index)
{
    if (index == 0 || index == 7)
        return;
    if (ReactorTimer->Enabled() || modGlobal.blnPlantMeltdown)
        return;
    vb::Trap(QStringLiteral("frmLPPlant.lblMenu_Click"), [&] {
        modSounds.Play_Click5();
        if (modGlobal.intPlantMenuMode != 1)
            return;
        if (modGlobal.intPlantMenu == 0) {
            modGlobal.intPlantMenu = index;
            ShowMenu();
            return;
        }
        HidePanelControls();
        const std::optional<power::PlantMenu> menu = power::PlantMenuFor(modGlobal.intPlantMenu);
        if (!menu)
            return;
        const size_t position = static_cast<size_t>(index - 1);
        // The one-item menus open their page whatever visible item was clicked.
        OpenPage(menu->items.at(std::min(position, menu->items.size() - 1)));
    });
}

// Only items 1 to 6 hover with a sound.
void FrmLPPlant::lblMenu_MouseMove(int16_t index)
{
    if (index >= 1 && index <= 6)
        HoverWithSound(*lblMenu(index));
}

// Registers the page under its PlantPage. OpenPage looks pages up by that key, so each page it
// opens must be added here first.
power::DeskPage& FrmLPPlant::AddSettingsPage(PlantPage page)
{
    power::DeskPage& added = AddPage();
    settingsPages_[page] = &added;
    return added;
}

// A SubMenu entry opens nothing. The start page is shown directly with a warning sound, without
// going through settingsPages_. The other pages first clear or set their message line, then the
// registered page is shown.
void FrmLPPlant::OpenPage(const power::PlantMenuItem& item)
{
    switch (item.page) {
    case PlantPage::SubMenu:
        return;
    case PlantPage::SelfDiagnostic:
        for (int16_t index = 0; index <= 7; ++index)
            lblStartupChecks(index)->SetForeColor(palette::kLabelRestFore);
        lblStartupMessage->SetCaption(QString());
        break;
    case PlantPage::EnergyConfinement:
        lblConfine(5)->SetCaption(QString());
        break;
    case PlantPage::LargeScale:
        lblLargeScale(3)->SetCaption(QString());
        break;
    case PlantPage::GridConnection:
        lblGrid(4)->SetCaption(QString());
        break;
    case PlantPage::Distribution:
        lblPowerDist(2)->SetCaption(item.distributionText);
        break;
    case PlantPage::StartReactor:
        modSounds.Play_Warn();
        startPage_.Show();
        return;
    case PlantPage::SpatialRupture:
    case PlantPage::Stabilization:
    case PlantPage::Reaction:
    case PlantPage::Emergency:
    case PlantPage::Advanced:
        break;
    }
    settingsPages_.at(item.page)->Show();
}

// Hides every page and clears the startup message line.
void FrmLPPlant::HidePanelControls()
{
    HideAllPages();
    lblStartupMessage->SetCaption(QString());
}

// ---- Settings pages ----

bool FrmLPPlant::CycleValue(vb::VbLabel& label, const CaptionCycle& cycle, const std::function<void(int16_t)>& store,
                            vb::VbLabel* message)
{
    // The next state is found from the caption the label shows, so the label, as painted by
    // SetupForm, holds the position in the cycle. With no next state nothing changes and false is
    // returned; otherwise the caption, the stored value and the optional message all move
    // together.
    const std::optional<size_t> next = cycle.Next(label.Caption());
    if (!next)
        return false;
    const power::CaptionState& state = cycle.states.at(*next);
    label.SetCaption(state.caption);
    store(state.value);
    if (message)
        message->SetCaption(state.message);
    return true;
}

// The message is cleared first so that, when the cycle has no next state, no earlier message
// stays. Any nonzero value counts as checked.
void FrmLPPlant::lblStartupChecks_Click(int16_t index)
{
    modSounds.Play_Clop();
    lblStartupMessage->SetCaption(QString());
    CycleValue(*lblStartupChecks(index), power::StartupCheckCycle(index),
               [index](int16_t value) { modGlobal.blnStartupChecks(index) = value != 0; }, lblStartupMessage);
}

void FrmLPPlant::lblRuptureCheck_Click()
{
    modSounds.Play_Clop();
    CycleValue(*lblRuptureCheck, power::RuptureCycle(),
               [](int16_t value) { modGlobal.blnSpatialRupture = value != 0; }, nullptr);
}

// Index 0 toggles confinement, with its message in lblConfine(5). Index 1 steps the frequency.
// Every level's frequency is set to 0 before the level is checked, so with an out-of-range level
// all frequencies are cleared and the labels stay as they were. For level 2, the frequency after
// the shown code goes into intConfineFrequency(2) alone.
void FrmLPPlant::lblConfineCheck_Click(int16_t index)
{
    modSounds.Play_Clop();
    if (index == 0) {
        CycleValue(*lblConfineCheck(0), power::ConfinementCycle(),
                   [](int16_t value) { modGlobal.blnConfinementOn = value != 0; }, lblConfine(5));
        return;
    }
    // A frequency belongs to one level: choosing one clears every other level's.
    modGlobal.intConfineFrequency.Fill(0);
    const int16_t level = modGlobal.intScalarLevel;
    if (level < 1 || level > power::kConfineLevels)
        return;
    const int16_t frequency = power::NextConfineFrequency(level, lblConfineCheck(1)->Caption());
    modGlobal.intConfineFrequency(level) = frequency;
    lblConfineCheck(1)->SetCaption(power::ConfineCode(level, frequency));
    lblConfine(5)->SetCaption(power::ConfineExcerpt(level, frequency));
}

// Index 0 toggles production; turning it off also sets the level back to 1 in both the label and
// the store. Index 1 acts only while production shows the caption for true: it steps the level by
// one, wrapping kConfineLevels back to 1. The message is built from the number the label shows
// after the change.
void FrmLPPlant::lblLargeScaleCheck_Click(int16_t index)
{
    modSounds.Play_Clop();
    const CaptionCycle& production = power::ScalarProductionCycle();
    if (index == 0) {
        CycleValue(*lblLargeScaleCheck(0), production, [this](int16_t value) {
            modGlobal.blnScalarProduction = value != 0;
            if (value == 0) {
                lblLargeScaleCheck(1)->SetCaption(QStringLiteral("1"));
                modGlobal.intScalarLevel = 1;
            }
        }, nullptr);
        lblLargeScale(3)->SetCaption(power::ScalarProductionMessage(lblLargeScaleCheck(0)->Caption()));
        return;
    }
    if (lblLargeScaleCheck(0)->Caption() != production.ForValue(Flag(true)).caption)
        return;
    const int16_t level = modGlobal.intScalarLevel;
    modGlobal.intScalarLevel = level >= power::kConfineLevels ? int16_t{1} : vb::AddInteger(level, 1);
    lblLargeScaleCheck(1)->SetCaption(QString::number(modGlobal.intScalarLevel));
    const int shown = lblLargeScaleCheck(1)->Caption().toInt();
    lblLargeScale(3)->SetCaption(power::TeracycleMessage(shown, locale));
}

void FrmLPPlant::lblStabilizeCheck_Click()
{
    modSounds.Play_Clop();
    CycleValue(*lblStabilizeCheck, power::StabilizeCycle(), [](int16_t value) { modGlobal.blnStabilize = value != 0; },
               nullptr);
}

// Upload and grid type share the message line lblGrid(4), so it shows the message of whichever was
// clicked last.
void FrmLPPlant::lblGridCheck_Click(int16_t index)
{
    modSounds.Play_Clop();
    if (index == 0)
        CycleValue(*lblGridCheck(0), power::GridUploadCycle(),
                   [](int16_t value) { modGlobal.blnGridUpload = value != 0; }, lblGrid(4));
    else
        CycleValue(*lblGridCheck(1), power::GridTypeCycle(),
                   [](int16_t value) { modGlobal.blnGridDynamic = value != 0; }, lblGrid(4));
}

// A new schema repaints the six advanced rows at once.
void FrmLPPlant::lblReactionCheck_Click()
{
    modSounds.Play_Clop();
    CycleValue(*lblReactionCheck, power::ReactionSchemaCycle(), [this](int16_t value) {
        modGlobal.intReactionSchema = value;
        PaintAdvancedReactionValues(value);
    }, nullptr);
}

void FrmLPPlant::lblEmergencyCheck_Click(int16_t index)
{
    modSounds.Play_Clop();
    CycleValue(*lblEmergencyCheck(index), power::EmergencyCycle(index),
               [index](int16_t value) { modGlobal.intEmergencySettings(index) = value; }, nullptr);
}

// Ignored while a run is going. The log is emptied and the start label and button are hidden
// before the timer starts at the interval StartReactorRun gives.
void FrmLPPlant::lblStartReactorCheck_Click()
{
    if (ReactorTimer->Enabled())
        return;
    modSounds.Play_Clop();
    txtStartReactor->SetText(QString());
    vb::SetVisible(*lblStartReactor, false);
    vb::SetVisible(*lblStartReactorCheck, false);
    startLog_.Show();
    ReactorTimer->SetInterval(power::StartReactorRun());
    ReactorTimer->SetEnabled(true);
}

// Each tick puts its fragment in front of the log, so the newest text reads first. While the run
// goes on, the timer keeps running at the tick's interval.
void FrmLPPlant::ReactorTimer_Timer()
{
    const power::ReactorTick tick = power::AdvanceReactor();
    ReactorTimer->SetInterval(tick.nextInterval);
    txtStartReactor->SetText(tick.fragment + txtStartReactor->Text());
    if (tick.end == power::ReactorEnd::GoOn)
        return;

    // Every ending stops the run for good: a failed step too, which would otherwise fail again at every tick.
    ReactorTimer->SetEnabled(false);
    // The error is reported only after the timer is off.
    if (tick.error)
        vb::ReportError(ReactorTimer->Name(), *tick.error);
    switch (tick.end) {
    case power::ReactorEnd::GoOn:
        break;
    case power::ReactorEnd::Success:
        modSounds.Play_Active();
        vb::SetVisible(*lblStartReactor, true);
        vb::SetVisible(*lblStartReactorCheck, true);
        break;
    case power::ReactorEnd::HaltGuarded:
    case power::ReactorEnd::HaltUnguarded:
        vb::SetVisible(*lblStartReactor, true);
        vb::SetVisible(*lblStartReactorCheck, true);
        modSounds.Play_Beeps();
        break;
    case power::ReactorEnd::Meltdown:
        // No new start is offered, and the console goes blank for good.
        vb::SetVisible(*lblStartReactor, false);
        vb::SetVisible(*lblStartReactorCheck, false);
        modSounds.Play_Boom();
        // Menu labels 0, 1 and 7 are hidden as well.
        for (const int index : {0, 1, 7})
            vb::SetVisible(*lblMenu(index), false);
        break;
    }
    // The node's pictures follow the plant: running, dark, or in emergency light.
    modTransition.LoadImage();
}

// ---- Life cycle ----

void FrmLPPlant::PrepareForVisit()
{
    // Every visit starts at the Main Menu.
    modGlobal.intPlantMenuMode = 1;
    modGlobal.intPlantMenu = 0;
    // SetupForm follows the reset, so a column left open is redrawn as the Main Menu.
    SetupForm();
}
