/*
 * The heater desk console has three pages (power, warning and pipes), and the blue, green and red
 * images open and close them only while the heater has power. The power page steps the level,
 * picks one of three settings, scales it with a multiplier and engages it. The pipe page keeps
 * five cool-pipe and five air-pipe choices in modHeater. All values live in modHeater and
 * modGlobal, and UpdatePowerSettings copies them into the captions after every change. A visit
 * needs PrepareForVisit first: it clears the selection, fills the pipe lists once and refreshes
 * the captions.
 */
#include "windows/plant/FrmHeater.h"

#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModMovies.h"
#include "engine/ModSounds.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"

#include <QFont>

namespace {

// Virtual key code that Form_KeyDown compares against for the F6 cheat.
constexpr int16_t kKeyF6 = 117;

}  // namespace

// The pages are laid out first, because the connections below need their controls. Each handler is
// wrapped by vb::Guarded under its own name.
FrmHeater::FrmHeater() : DeskConsole(QStringLiteral("frmHeater"), DeskPanelTitle(), /*closeBoxUnloads=*/true)
{
    LayOutPages();

    const auto powerCheck =
        vb::Guarded(QStringLiteral("frmHeater.lblPowerCheck_Click"), [this] { lblPowerCheck_Click(); });
    // Both Click and DblClick run the level step, so a second click that arrives as a double-click
    // still counts.
    connect(lblPowerCheck, &vb::VbLabel::Click, this, powerCheck);
    connect(lblPowerCheck, &vb::VbLabel::DblClick, this, powerCheck);
    connect(lblEngage, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmHeater.lblEngage_Click"), [this] { lblEngage_Click(); }));
    connect(lblEngagePipes, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmHeater.lblEngagePipes_Click"), [this] { lblEngagePipes_Click(); }));
    // Menu item 1 only gives a click sound.
    connect(lblMenu(1), &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmHeater.lblMenu_Click"), [] { modSounds.Play_Click5(); }));
    connect(imgBlue, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmHeater.imgBlue_Click"), [this] { imgBlue_Click(); }));
    connect(imgGreen, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmHeater.imgGreen_Click"), [this] { imgGreen_Click(); }));
    connect(imgRed, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmHeater.imgRed_Click"), [this] { imgRed_Click(); }));

    const std::pair<power::DeskShape*, power::PowerSelector> selectors[] = {
        {shpPowerDrain, power::PowerSelector::Drain},
        {shpSurge, power::PowerSelector::Surge},
        {shpVariance, power::PowerSelector::Variance}};
    for (const auto& [shape, selector] : selectors) {
        // The init-capture copies the structured binding, which a C++17 lambda cannot capture
        // directly.
        const auto click = vb::Guarded(QStringLiteral("frmHeater.Selector_Click"),
                                       [this, selector = selector] { Selector_Click(selector); });
        connect(shape, &power::DeskShape::Click, this, click);
        connect(shape, &power::DeskShape::DblClick, this, click);
    }
    const std::pair<power::DeskShape*, power::PowerMultiplier> multipliers[] = {
        {shp2x, power::PowerMultiplier::Double},
        {shp5x, power::PowerMultiplier::Quintuple},
        {shpHalfx, power::PowerMultiplier::Half}};
    for (const auto& [shape, multiplier] : multipliers) {
        const auto click = vb::Guarded(QStringLiteral("frmHeater.Multiplier_Click"),
                                       [this, multiplier = multiplier] { Multiplier_Click(multiplier); });
        connect(shape, &power::DeskShape::Click, this, click);
        connect(shape, &power::DeskShape::DblClick, this, click);
    }
    // Hover: the label buttons light their text; the selectors, multipliers and the error button their back,
    // with a sound as the pointer enters.
    for (vb::VbLabel* label : {lblPowerCheck, lblEngage, lblEngagePipes})
        connect(label, &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmHeater.MouseMove"),
                            [label](auto&&...) { label->SetForeColor(palette::kLabelHoverFore); }));
    for (power::DeskShape* shape : {shpPowerDrain, shpSurge, shpVariance, shp2x, shp5x, shpHalfx})
        connect(shape, &power::DeskShape::MouseMove, this,
                vb::Guarded(QStringLiteral("frmHeater.MouseMove"), [shape](auto&&...) { HoverWithSound(*shape); }));
    connect(lblMenu(1), &vb::VbLabel::MouseMove, this,
            vb::Guarded(QStringLiteral("frmHeater.lblMenu_MouseMove"), [this](auto&&...) { HoverWithSound(*lblMenu(1)); }));

    // Qt emits activated only when the user picks an entry. The setCurrentIndex calls in
    // ShowPipePage therefore never write back into modHeater.
    for (int slot = 0; slot <= 4; ++slot) {
        connect(cboCoolPipe(slot), &QComboBox::activated, this,
                vb::Guarded(QStringLiteral("frmHeater.cboCoolPipe_Click"), [this, slot](int) { cboCoolPipe_Click(slot); }));
        connect(cboAirPipe(slot), &QComboBox::activated, this,
                vb::Guarded(QStringLiteral("frmHeater.cboAirPipe_Click"), [this, slot](int) { cboAirPipe_Click(slot); }));
    }
}

void FrmHeater::DrainIce()
{
    power::DrainIce();
}

void FrmHeater::MeltIce()
{
    power::MeltIce();
}

void FrmHeater::cmdMelt_Click()
{
    MeltIce();
}

void FrmHeater::DoDrainIce()
{
    DrainIce();
}

void FrmHeater::IncrementPowerLevel()
{
    power::RecomputePowerSettings();
}

// Rebuilds every power caption from the stored values. For example, level 3 reads "LEVEL 3", and
// the override reads DISABLED whenever blnSafetyOverrideDisabled is set.
void FrmHeater::UpdatePowerSettings()
{
    lblPowerCheck->SetCaption(QStringLiteral("LEVEL ") + QString::number(modHeater.intHeaterPowerLevel));
    lblFrequency->SetCaption(QString::number(modHeater.intPowerFrequency));
    lblPort->SetCaption(QString::number(modHeater.intPowerPort));
    lblPowerDrainLevel->SetCaption(QString::number(modHeater.intPowerDrainLevel));
    lblSurgePeak->SetCaption(QString::number(modHeater.intSurgePeak));
    lblVariance->SetCaption(QString::number(modHeater.intAcceptableVariance));
    lblOverride->SetCaption(modGlobal.blnSafetyOverrideDisabled ? QStringLiteral("DISABLED")
                                                                : QStringLiteral("ENABLED"));
}

void FrmHeater::InitializeForm()
{
    UpdatePowerSettings();
}

void FrmHeater::Form_Load()
{
    vb::Trap(QStringLiteral("frmHeater.Load"), [this] {
        DeskConsole::Form_Load();
        // A panel loaded after a new game began shows that game's settings, as a loaded one is shown them.
        UpdatePowerSettings();
    });
}

void FrmHeater::Form_KeyDown(int16_t keyCode, int16_t shift)
{
    // F5 melts and F6 drains the ice only in cheat mode. Any other key, and either of these keys
    // outside cheat mode, goes to DeskConsole.
    if (keyCode == vb::kKeyF5 && modGlobal.blnCheatMode)
        MeltIce();
    else if (keyCode == kKeyF6 && modGlobal.blnCheatMode)
        DrainIce();
    else
        DeskConsole::Form_KeyDown(keyCode, shift);
}

// When the pointer crosses the bare form, each visible page's hover colours return to rest. The
// selectors go through PaintSelectors, so a selected one keeps its lit colour.
void FrmHeater::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)
{
    if (vb::IsVisible(*lblMenu(0)))
        lblMenu(1)->SetBackColor(palette::kButtonRestBack);
    if (vb::IsVisible(*lblPowerCheck)) {
        lblPowerCheck->SetForeColor(palette::kLabelRestFore);
        lblEngage->SetForeColor(palette::kLabelRestFore);
        PaintSelectors();
        for (power::DeskShape* shape : {shp2x, shp5x, shpHalfx})
            shape->SetFillColor(palette::kButtonRestBack);
    }
    if (vb::IsVisible(*lblEngagePipes))
        lblEngagePipes->SetForeColor(palette::kLabelRestFore);
}

// Without heater power a click does nothing. Otherwise every page is hidden, and the clicked page
// is shown again only if it was closed. For example, blue clicked while the power page shows
// leaves all pages closed with Click3.
void FrmHeater::TogglePage(bool pageOpen, void (FrmHeater::*showPage)())
{
    if (!power::HeaterHasPower())
        return;
    HidePanelControls();
    if (pageOpen) {
        modSounds.Play_Click3();
        return;
    }
    (this->*showPage)();
    modSounds.Play_Click4();
}

// The power page counts as open while lblPowerCheck is visible. The green and red buttons test
// lblWarning and lblEngagePipes in the same way.
void FrmHeater::imgBlue_Click()
{
    vb::Trap(QStringLiteral("frmHeater.imgBlue_Click"),
             [this] { TogglePage(vb::IsVisible(*lblPowerCheck), &FrmHeater::ShowPowerPage); });
}

void FrmHeater::imgGreen_Click()
{
    vb::Trap(QStringLiteral("frmHeater.imgGreen_Click"),
             [this] { TogglePage(vb::IsVisible(*lblWarning), &FrmHeater::ShowWarningPage); });
}

void FrmHeater::imgRed_Click()
{
    vb::Trap(QStringLiteral("frmHeater.imgRed_Click"),
             [this] { TogglePage(vb::IsVisible(*lblEngagePipes), &FrmHeater::ShowPipePage); });
}

void FrmHeater::ShowPowerPage()
{
    powerPage_.Show();
    vb::SetVisible(*lblStatus, false);  // until ENGAGE reports
}

void FrmHeater::ShowWarningPage()
{
    warningPage_.Show();
}

void FrmHeater::ShowPipePage()
{
    pipePage_.Show();
    vb::SetVisible(*lblPipes(4), false);  // the result line waits for ENGAGE
    // The lists show the stored tokens; a slot with none shows blank, not a token it does not hold.
    for (int slot = 0; slot <= 4; ++slot) {
        // The tokens are bound by reference to modHeater's stored strings, not copied.
        const std::pair<QComboBox*, const QString&> lists[] = {{cboCoolPipe(slot), modHeater.strCoolPipe(slot)},
                                                               {cboAirPipe(slot), modHeater.strAirPipe(slot)}};
        for (const auto& [list, token] : lists) {
            // An empty token clears the choice with index -1. A token the list lacks also gives -1
            // through findText, so it shows blank too.
            if (token.isEmpty())
                list->setCurrentIndex(-1);
            else
                list->setCurrentIndex(list->findText(token));
        }
    }
}

// The old status is hidden first because stepping the level makes it stale.
void FrmHeater::lblPowerCheck_Click()
{
    modSounds.Play_Clop();
    vb::SetVisible(*lblStatus, false);
    power::StepPowerLevel();
    UpdatePowerSettings();
}

// Only the settings that are not selected are repainted at rest. A selected shape keeps whatever
// colour it was last given.
void FrmHeater::PaintSelectors()
{
    const std::pair<power::DeskShape*, bool> selectors[] = {{shpPowerDrain, modHeater.blnDrainSelected},
                                                            {shpSurge, modHeater.blnSurgeSelected},
                                                            {shpVariance, modHeater.blnVarianceSelected}};
    for (const auto& [shape, selected] : selectors) {
        if (!selected)
            shape->SetFillColor(palette::kButtonRestBack);
    }
}

void FrmHeater::Selector_Click(power::PowerSelector selector)
{
    vb::SetVisible(*lblStatus, false);
    const power::PowerSelection selection = power::ToggleSelector(selector);
    // Choosing one lets the other two go; clicking the chosen one again keeps its lit colour under the pointer.
    if (selection != power::PowerSelection{})
        PaintSelectors();
    modSounds.Play_Click5();
}

// The chosen multiplier scales the selected setting in modHeater, and the captions are refreshed
// to show the result.
void FrmHeater::Multiplier_Click(power::PowerMultiplier multiplier)
{
    vb::SetVisible(*lblStatus, false);
    power::MultiplySelected(multiplier);
    UpdatePowerSettings();
    modSounds.Play_Click5();
}

void FrmHeater::lblEngage_Click()
{
    modSounds.Play_Clop();
    vb::SetVisible(*lblStatus, true);
    // The status caption shows what the engage reports. The worm sound plays only when the outcome
    // reports the safety override as disabled.
    const power::PowerEngageOutcome outcome = power::EngageStoredPower();
    lblStatus->SetCaption(outcome.status);
    if (outcome.blnSafetyOverrideDisabled)
        modSounds.Play_Worm();
    UpdatePowerSettings();
}

void FrmHeater::lblEngagePipes_Click()
{
    vb::Trap(QStringLiteral("frmHeater.lblEngagePipes_Click"), [this] {
        modSounds.Play_Clop();
        vb::SetVisible(*lblPipes(4), true);
        // The outcome is stored in modHeater before its result line is shown. A movie id of 0
        // means there is no movie to play.
        const power::PipeEngageOutcome outcome = power::EngageStoredPipes();
        power::StorePipeOutcome(outcome);
        lblPipes(4)->SetCaption(outcome.result);
        if (outcome.movie != 0)
            modMovies.ShowMovie(outcome.movie);
    });
}

// index is the slot from 0 to 4, and the list's current text becomes that slot's stored token.
void FrmHeater::cboCoolPipe_Click(int index)
{
    modHeater.strCoolPipe(index) = cboCoolPipe(index)->currentText();
}

void FrmHeater::cboAirPipe_Click(int index)
{
    modHeater.strAirPipe(index) = cboAirPipe(index)->currentText();
}

// ---- Life cycle ----

namespace {

// Highest numbered pipe code added to each list.
constexpr int16_t kLastPipeCode = 92;

// Run once per run of the program: the lists keep their entries while the form lives.
void FillPipeLists(FrmHeater& heater)
{
    const auto addToBoth = [&](const QString& token) {
        heater.cboCoolPipe(modHeater.intPipeIndex)->addItem(token);
        heater.cboAirPipe(modHeater.intPipeIndex)->addItem(token);
    };
    // The loop counters are game state: they are left at their exit values, as saved games hold them.
    for (modHeater.intPipeIndex = 0; modHeater.intPipeIndex <= heater.cboCoolPipe.Count() - 1;
         ++modHeater.intPipeIndex) {
        for (modHeater.intPipeCode = 1; modHeater.intPipeCode <= kLastPipeCode; ++modHeater.intPipeCode)
            addToBoth(QStringLiteral("(%1)").arg(modHeater.intPipeCode));
        addToBoth(QStringLiteral("[OUT]"));
        addToBoth(QStringLiteral("[END]"));
    }
}

}  // namespace

void FrmHeater::PrepareForVisit()
{
    // No setting is selected for the multipliers as the panel opens.
    modHeater.blnDrainSelected = false;
    modHeater.blnSurgeSelected = false;
    modHeater.blnVarianceSelected = false;
    // With all three flags cleared, this paints every selector at rest.
    PaintSelectors();
    // The lists are filled only while the first air list is empty, so later visits do not add
    // duplicates.
    if (cboAirPipe(0)->count() == 0)
        FillPipeLists(*this);
    InitializeForm();
}

// A new game only refreshes the captions from the stored values. The pages and the pipe lists are
// left as they were.
void FrmHeater::ResetPanelForNewGame()
{
    UpdatePowerSettings();
}
