/*
 * Builds a three-column settings panel from tables of button and option-group entries, wiring each
 * button to its click handler through pointers to members. Most buttons change engine state at
 * once (modGlobal, modCharlie, modWormhole, modText, modCamera) or call readying methods on other
 * panels. The option groups only show state: PresetFlagOptions fills them from the game, and
 * cmdSave_Click writes them back and hides the panel. So a button that ticks an option changes
 * that flag only when Save is pressed, and Save also writes every other group's current choice
 * over the game state.
 */
#include "windows/mainwindow/FrmDebug.h"

#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/ModWormhole.h"
#include "engine/Node.h"
#include "engine/ZipEntries.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/widgets/LabelDescription.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/frontend/FrmViewAnimations.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/plant/FrmHeater.h"
#include "windows/plant/FrmLPPlant.h"
#include "windows/wormhole/FrmWormhole.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

using Options = vb::VbArray<QRadioButton*>;

// Index of the Drained option. Save writes the chosen index straight into intWaterState, so this
// is also the state value that results.
constexpr int16_t kDrained = 2;               // the wormhole room's water drained
constexpr int32_t kDoorArea = 4;              // the Door among the artilect's areas
constexpr int32_t kSpedUpArtilectTimer = 10;  // ms a step, ten times the artilect panel's own pace

constexpr engine::Node kUpstairs = {3, 9, 1};     // the hall
constexpr engine::Node kDownstairs = {10, 1, 1};  // the energy storage room

// Two-option groups: option 0 stands for the flag, option 1 for its negation.
void Show(Options& group, bool flag)
{
    // Checking one option makes its auto-exclusive neighbour drop its check. For example, flag
    // false checks option 1 and clears option 0.
    group(flag ? 0 : 1)->setChecked(true);
}

// No option of the group chosen; a radio button that excludes its neighbours cannot be cleared on its own.
void ClearChoice(Options& group)
{
    // Auto-exclusivity is switched off around setChecked(false) so that the uncheck sticks, then
    // restored so later clicks still exclude each other.
    for (QRadioButton* option : group) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

bool Chosen(const Options& group)
{
    // Only option 0 is read, so a group with nothing checked reads as false.
    return group(0)->isChecked();
}

// One button's entry: the member that receives the created button, its object name, its caption
// and its click handler. Because these are pointers to members, one table shape serves every
// frame.
struct ButtonLayout {
    QPushButton* FrmDebug::*control;
    const char* name;
    const char* caption;
    void (FrmDebug::*click)();
};

// One option group's entry: the member array to fill, its object name, its frame caption and the
// captions in index order.
struct OptionGroupLayout {
    Options FrmDebug::*group;
    const char* name;
    const char* frame;
    std::initializer_list<const char*> captions;
};

}  // namespace

FrmDebug::FrmDebug()
{
    setObjectName(QStringLiteral("frmDebug"));
    setWindowTitle(QStringLiteral("Debug - Possible Settings"));
    SetFrame(vb::Frame::TitleBarWithCloseBox);
    // Esc closes the panel without writing the options back.
    SetClosesOnEsc(true);
    CreateControls();
    // The size comes from the layout's hint, so this must follow CreateControls. Without the
    // controls in place the hint would not cover them.
    setFixedSize(sizeHint());
}

// A QA console: the ready-made states on the left, the flags in the middle, the utilities, jumps and Save on
// the right, each frame's buttons in a grid.
void FrmDebug::CreateControls()
{
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    // A button takes grid row cell/perRow and column cell%perRow. For example, perRow 2 and cell 3
    // give row 1, column 1. Its handler runs under Guarded with the name "frmDebug.<name>_Click".
    const auto addButton = [this](QGridLayout& grid, int cell, int perRow, const ButtonLayout& entry) {
        auto* button = new QPushButton(QString::fromLatin1(entry.caption), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setAutoDefault(false);
        grid.addWidget(button, cell / perRow, cell % perRow);
        this->*entry.control = button;
        // The handler pointer is copied into the lambda by value, because entry refers to an
        // initializer list that is gone by the time the button is clicked.
        const auto click = entry.click;
        connect(button, &QPushButton::clicked, this,
                vb::Guarded(QStringLiteral("frmDebug.%1_Click").arg(QLatin1String(entry.name)),
                            [this, click](bool) { (this->*click)(); }));
    };
    // Buttons of one frame are numbered from 0 in table order, so the table order fixes their grid
    // places.
    const auto addFrame = [&](QVBoxLayout& column, const char* caption, int perRow,
                              std::initializer_list<ButtonLayout> buttons) {
        auto* frame = new QGroupBox(QString::fromLatin1(caption), this);
        auto* grid = new QGridLayout(frame);
        int cell = 0;
        for (const ButtonLayout& entry : buttons)
            addButton(*grid, cell++, perRow, entry);
        column.addWidget(frame);
    };
    // A single button in a one-column grid of its own, with no frame around it.
    const auto addLoose = [&](QVBoxLayout& column, const ButtonLayout& entry) {
        auto* grid = new QGridLayout;
        addButton(*grid, 0, 1, entry);
        column.addLayout(grid);
    };

    // The left column stacks its frames. The first three hold one button per row and the
    // two-button toggles hold two side by side.
    addFrame(*left, "Get Things Ready", 1,
             {{&FrmDebug::cmdVending, "cmdVending", "Enable Vending Machine", &FrmDebug::cmdVending_Click},
              {&FrmDebug::cmdTransporter, "cmdTransporter", "Ready Transporter", &FrmDebug::cmdTransporter_Click},
              {&FrmDebug::cmdIgnitePlant, "cmdIgnitePlant", "Ready Plant Ignition",
               &FrmDebug::cmdIgnitePlant_Click},
              {&FrmDebug::cmdMeltPlant, "cmdMeltPlant", "Ready Plant Melting", &FrmDebug::cmdMeltPlant_Click},
              {&FrmDebug::cmdReadyMelting, "cmdReadyMelting", "Ready Door Melting",
               &FrmDebug::cmdReadyMelting_Click},
              {&FrmDebug::cmdDrain, "cmdDrain", "Ready Drain Water", &FrmDebug::cmdDrain_Click},
              {&FrmDebug::cmdMelt, "cmdMelt", "Ready Melt Ice", &FrmDebug::cmdMelt_Click}});
    addFrame(*left, "Obsolete Features", 1,
             {{&FrmDebug::cmdUseOldIntro, "cmdUseOldIntro", "Use Old Intro", &FrmDebug::cmdUseOldIntro_Click},
              {&FrmDebug::cmdOldEnding, "cmdOldEnding", "Use Old Good Ending", &FrmDebug::cmdOldEnding_Click},
              {&FrmDebug::cmdAllowBadEnding, "cmdAllowBadEnding", "Use Bad Endings",
               &FrmDebug::cmdAllowBadEnding_Click}});
    addFrame(*left, "Slide Effect", 2,
             {{&FrmDebug::cmdTransOff, "cmdTransOff", "No Slide Effect", &FrmDebug::cmdTransOff_Click},
              {&FrmDebug::cmdTransOn, "cmdTransOn", "Use Slide Effect", &FrmDebug::cmdTransOn_Click}});
    addFrame(*left, "Compass", 2,
             {{&FrmDebug::cmdHideCompass, "cmdHideCompass", "Hide Compass", &FrmDebug::cmdHideCompass_Click},
              {&FrmDebug::frmShowCompass, "frmShowCompass", "Show Compass", &FrmDebug::frmShowCompass_Click}});
    addFrame(*left, "AutoTurn (45s only)", 2,
             {{&FrmDebug::cmdAutoOff, "cmdAutoOff", "AutoTurn: Off", &FrmDebug::cmdAutoOff_Click},
              {&FrmDebug::cmdAutoOn, "cmdAutoOn", "AutoTurn: On", &FrmDebug::cmdAutoOn_Click}});
    left->addStretch();

    auto* flags = new QGroupBox(QStringLiteral("Set Game Flags"), this);
    auto* flagGrid = new QGridLayout(flags);
    // Caption order fixes each button's index. Option 0 is always the flag's true state, even
    // where its caption reads as a negative, as in Panel Bootup.
    const OptionGroupLayout optionGroups[] = {
        {&FrmDebug::optMBoot, "optMBoot", "Message Bootup", {"Shown", "Not Shown"}},
        {&FrmDebug::optLights, "optLights", "Emergency Lights", {"On", "Off"}},
        {&FrmDebug::optPower, "optPower", "Power Plant", {"On", "Off"}},
        {&FrmDebug::optTransporter, "optTransporter", "Transporter", {"On", "Off"}},
        {&FrmDebug::optWater, "optWater", "Water State", {"Ice", "Water", "Drained"}},
        {&FrmDebug::optMelted, "optMelted", "Melted Door", {"Melted", "Solid"}},
        {&FrmDebug::optSecret, "optSecret", "Secret Door", {"Revealed", "Hidden"}},
        {&FrmDebug::optMeltdown, "optMeltdown", "Bad Meltdown", {"Did it wrong", "Did it right"}},
        {&FrmDebug::optBootup, "optBootup", "Panel Bootup", {"Not Shown", "Shown"}},
        {&FrmDebug::optTDoor, "optTDoor", "Transport Door", {"Open", "Closed"}},
    };
    int cell = 0;
    for (const OptionGroupLayout& entry : optionGroups) {
        // Each frame holds its own group: the radio buttons of one parent exclude each other.
        auto* frame = new QGroupBox(QString::fromLatin1(entry.frame), flags);
        auto* options = new QVBoxLayout(frame);
        Options& group = this->*entry.group;
        // Indices start at the array's LBound, and each button is named like "optWater(2)".
        int32_t index = group.LBound();
        for (const char* caption : entry.captions) {
            auto* option = new QRadioButton(QString::fromLatin1(caption), frame);
            option->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(entry.name)).arg(index));
            options->addWidget(option);
            group(index++) = option;
        }
        options->addStretch();
        // Two groups per row: the ten groups fill five rows. For example, cell 4 lands in row 2,
        // column 0.
        flagGrid->addWidget(frame, cell / 2, cell % 2);
        ++cell;
    }
    middle->addWidget(flags);
    middle->addStretch();

    addFrame(*right, "Misc Utilities", 1,
             {{&FrmDebug::cmdCharlie, "cmdCharlie", "Unlock Charlie", &FrmDebug::cmdCharlie_Click},
              {&FrmDebug::cmdTimers, "cmdTimers", "Speed Charlie Timer", &FrmDebug::cmdTimers_Click},
              {&FrmDebug::cmdEnterCode, "cmdEnterCode", "Enter Wormhole Security Code",
               &FrmDebug::cmdEnterCode_Click},
              {&FrmDebug::cmdSync, "cmdSync", "Synchronize Wormhole Settings", &FrmDebug::cmdSync_Click},
              {&FrmDebug::cmdCommGrid, "cmdCommGrid", "Populate Electrical Grid", &FrmDebug::cmdCommGrid_Click},
              {&FrmDebug::cmdBootWormhole, "cmdBootWormhole", "Enable Wormhole Panel",
               &FrmDebug::cmdBootWormhole_Click},
              {&FrmDebug::cmdSetMovies, "cmdSetMovies", "Enable All Animations", &FrmDebug::cmdSetMovies_Click}});
    // The "&" marks the Alt mnemonic letter of the caption.
    addLoose(*right, {&FrmDebug::cmdGoUp, "cmdGoUp", "Go &Up", &FrmDebug::cmdGoUp_Click});
    addFrame(*right, "Game Level", 3,
             {{&FrmDebug::cmdHard, "cmdHard", "Hard", &FrmDebug::cmdHard_Click},
              {&FrmDebug::cmdMedium, "cmdMedium", "Medium", &FrmDebug::cmdMedium_Click},
              {&FrmDebug::cmdEasy, "cmdEasy", "Easy", &FrmDebug::cmdEasy_Click}});
    addLoose(*right, {&FrmDebug::cmdDown, "cmdDown", "Go &Down", &FrmDebug::cmdDown_Click});
    // The stretch pushes Win and Save to the bottom of the right column.
    right->addStretch();
    addLoose(*right, {&FrmDebug::cmdWin, "cmdWin", "&Win Game", &FrmDebug::cmdWin_Click});
    addLoose(*right, {&FrmDebug::cmdSave, "cmdSave", "&Save", &FrmDebug::cmdSave_Click});

    // Black in the panel's own font; the layout below places it.
    lblHint = vb::MakeLabel(this, {.name = QStringLiteral("lblHint"),
                                   .caption = QStringLiteral("Secret key combinations: F5 shows the current position, "
                                                             "Ctrl brings up the master zip-to menu")});

    // Constructed with this as parent, the box becomes the form's layout, with the columns above
    // the hint.
    auto* form = new QVBoxLayout(this);
    form->addLayout(columns);
    form->addWidget(lblHint);
}

void FrmDebug::PresetFlagOptions()
{
    // Each two-option group gets exactly one check here, so a later Save writes a definite value
    // for it.
    Show(optBootup, modText.blnPanelBooted);
    Show(optMBoot, modGlobal.blnMessageBootup);
    Show(optLights, modGlobal.blnEmergencyLights);
    Show(optMeltdown, modGlobal.blnBadMeltdown);
    Show(optMelted, modGlobal.blnDoorMelted);
    Show(optPower, modGlobal.blnPowerPlantOn);
    Show(optSecret, modGlobal.blnHoloDoorVisible);
    Show(optTransporter, modGlobal.blnTransporterOn);
    Show(optTDoor, modGlobal.blnTransportDoorOpen);
    // A state that is no water state (from a saved game) selects no option, not the one chosen at an earlier
    // opening, so that an immediate Save keeps that state as it is.
    if (modGlobal.intWaterState >= optWater.LBound() && modGlobal.intWaterState <= optWater.UBound())
        optWater(modGlobal.intWaterState)->setChecked(true);
    else
        ClearChoice(optWater);
}

void FrmDebug::ResetFlagOptions()
{
    // Only options are checked here. The game state changes only if Save follows.
    optLights(1)->setChecked(true);
    optPower(1)->setChecked(true);
    optTransporter(1)->setChecked(true);
    optMeltdown(0)->setChecked(true);
    optWater(0)->setChecked(true);
    optMelted(1)->setChecked(true);
    optSecret(1)->setChecked(true);
    optTDoor(1)->setChecked(true);
}

void FrmDebug::cmdVending_Click()
{
    modGlobal.blnVendingPowered = true;
}

// The wormhole panel enabled and readied, its target locked and its code accepted: one start there opens the
// wormhole.
void FrmDebug::cmdTransporter_Click()
{
    // The wormhole panel's own steps run first. The two lock flags are set last, so they hold
    // whatever those calls left.
    frmWormhole->SynchronizeWormholePowerSettings();
    frmWormhole->EnterSecurityCode();
    cmdBootWormhole_Click();
    modWormhole.blnWormholeLock = true;
    modWormhole.blnSecurityLocked = false;
}

void FrmDebug::cmdIgnitePlant_Click()
{
    // Option 0 of the power group is checked as well. Otherwise a Save while that group showed Off
    // would write blnPowerPlantOn back to false.
    frmLPPlant->CreateReactionSuccess();
    modGlobal.intPowerState = ModGlobal::kPlantOutput;
    modGlobal.blnPowerPlantOn = true;
    optPower(0)->setChecked(true);
}

void FrmDebug::cmdMeltPlant_Click()
{
    modGlobal.intPowerState = ModGlobal::kPlantOutput;
    frmLPPlant->CreateReactionMeltdown();
}

// The artilect unlocked with the door override on and the door's power and heat as the melting needs them; the
// artilect's logs run fast.
void FrmDebug::cmdReadyMelting_Click()
{
    // Reuses the timer and artilect handlers, then writes the door area's slot (kDoorArea) in the
    // three area arrays.
    cmdTimers_Click();
    cmdCharlie_Click();
    modCharlie.blnDoorOverride = true;
    modCharlie.intAreaActivePower(kDoorArea) = 80;
    modCharlie.intAreaPower(kDoorArea) = 82;
    modCharlie.intAreaTemp(kDoorArea) = 8000;
}

void FrmDebug::cmdDrain_Click()
{
    frmHeater->DrainIce();
}

void FrmDebug::cmdMelt_Click()
{
    frmHeater->MeltIce();
}

void FrmDebug::cmdUseOldIntro_Click()
{
    modGlobal.blnOldIntro = true;
}

void FrmDebug::cmdOldEnding_Click()
{
    modGlobal.blnOldGoodEnding = true;
}

void FrmDebug::cmdAllowBadEnding_Click()
{
    modGlobal.blnBadEndings = true;
}

void FrmDebug::cmdTransOff_Click()
{
    modGlobal.blnUseTransitions = false;
}

void FrmDebug::cmdTransOn_Click()
{
    modGlobal.blnUseTransitions = true;
}

void FrmDebug::cmdHideCompass_Click()
{
    modGlobal.blnShowCompass = false;
    // Unlike showing, hiding takes effect whatever screen is up.
    vb::SetVisible(*frmMain->fCompass, false);
}

void FrmDebug::frmShowCompass_Click()
{
    modGlobal.blnShowCompass = true;
    // On the menu, a story page or an ending the compass stays away until the player walks again.
    if (vb::IsVisible(*frmMain->imgLeft)) {
        vb::SetVisible(*frmMain->fCompass, true);
        frmMain->UpdateCompass();
    }
}

void FrmDebug::cmdAutoOff_Click()
{
    modGlobal.blnAutoTurn = false;
}

void FrmDebug::cmdAutoOn_Click()
{
    modGlobal.blnAutoTurn = true;
}

void FrmDebug::cmdCharlie_Click()
{
    // Sets the power state to plant output as well as lifting the admin lock.
    modGlobal.intPowerState = ModGlobal::kPlantOutput;
    modCharlie.blnCharlieAdminLocked = false;
}

void FrmDebug::cmdTimers_Click()
{
    // Static setter: it changes the step interval for the artilect panel class rather than for one
    // instance.
    FrmLPCharlie::SetDoorUnlockTimerInterval(kSpedUpArtilectTimer);
}

void FrmDebug::cmdEnterCode_Click()
{
    frmWormhole->EnterSecurityCode();
}

void FrmDebug::cmdSync_Click()
{
    frmWormhole->SynchronizeWormholePowerSettings();
}

void FrmDebug::cmdCommGrid_Click()
{
    // The grid list shows the nine devices; the count of devices added stays, so the next code found in the
    // communications centre still goes to the entry it would have gone to.
    for (int32_t device = modCamera.blnDeviceOnGrid.LBound(); device <= modCamera.blnDeviceOnGrid.UBound();
         ++device) {
        // The same index reads four arrays, so the caption, visibility and device arrays need at
        // least the bounds of blnDeviceOnGrid.
        modCamera.blnDeviceOnGrid(device) = true;
        modCamera.strPowerItemCaption(device) = modCamera.strGridDevice(device);
        modCamera.blnPowerItemVisible(device) = true;
    }
}

void FrmDebug::cmdBootWormhole_Click()
{
    // The lights and drained water options take effect on the game only if Save is pressed
    // afterwards.
    modWormhole.blnBootPanelLoaded = true;
    modGlobal.intPowerState = ModGlobal::kPlantOutput;
    optLights(0)->setChecked(true);
    optWater(kDrained)->setChecked(true);
}

// The upper bound is the label count less one. With no animation labels that is -1, and nothing is
// marked.
void FrmDebug::cmdSetMovies_Click()
{
    // As many as the animation viewer has movies to offer.
    for (int32_t movie = 0; movie <= frmViewAnimations->lblAnimation.Count() - 1; ++movie)
        modGlobal.blnAnimationSeen(movie) = true;
}

// Both jumps show the new node's picture but leave its panel hot spot to the next move.
void FrmDebug::cmdGoUp_Click()
{
    // Jumps to the fixed node kUpstairs through the main window's helper.
    mainwindow::JumpTo(kUpstairs);
}

void FrmDebug::cmdDown_Click()
{
    mainwindow::JumpTo(kDownstairs);
}

void FrmDebug::cmdHard_Click()
{
    // The three levels write 2, 1 and 0, from Hard to Easy.
    modGlobal.intDifficulty = 2;
}

void FrmDebug::cmdMedium_Click()
{
    modGlobal.intDifficulty = 1;
}

void FrmDebug::cmdEasy_Click()
{
    modGlobal.intDifficulty = 0;
}

void FrmDebug::cmdWin_Click()
{
    // The engine flags change at once. The eight progress flags below are only ticked and reach
    // the game through Save.
    modCharlie.blnCharlieAdminLocked = false;
    modGlobal.intPowerState = ModGlobal::kPlantOutput;
    modWormhole.blnBootPanelLoaded = true;
    modWormhole.blnWormholeLock = true;
    modWormhole.blnSecurityLocked = false;
    // Every hidden record but the base evacuation, which the ending choice keeps apart.
    modText.blnFoundZavazFile = true;
    modText.blnFoundDezadiFile = true;
    modText.blnFoundDiraduNote = true;
    modText.blnFoundWormholeUpdate = true;
    modText.blnFoundWormholeFailure = true;

    optLights(0)->setChecked(true);
    optPower(0)->setChecked(true);
    optTransporter(0)->setChecked(true);
    // Option 1 is "Did it right", so Save writes blnBadMeltdown as false.
    optMeltdown(1)->setChecked(true);
    optWater(kDrained)->setChecked(true);
    optMelted(0)->setChecked(true);
    optSecret(0)->setChecked(true);
    optTDoor(0)->setChecked(true);
}

void FrmDebug::cmdSave_Click()
{
    // Each flag gets option 0 of its group. A group left with no choice writes false.
    modText.blnPanelBooted = Chosen(optBootup);
    modGlobal.blnMessageBootup = Chosen(optMBoot);
    modGlobal.blnEmergencyLights = Chosen(optLights);
    modGlobal.blnBadMeltdown = Chosen(optMeltdown);
    modGlobal.blnDoorMelted = Chosen(optMelted);
    modGlobal.blnPowerPlantOn = Chosen(optPower);
    modGlobal.blnHoloDoorVisible = Chosen(optSecret);
    modGlobal.blnTransporterOn = Chosen(optTransporter);
    modGlobal.blnTransportDoorOpen = Chosen(optTDoor);
    // With no water option chosen the state stays as it is.
    for (int32_t state = optWater.LBound(); state <= optWater.UBound(); ++state)
        if (optWater(state)->isChecked())
            modGlobal.intWaterState = vb::CInt(state);
    // The panel is hidden, not unloaded, once every group has been written back.
    Hide();
}
