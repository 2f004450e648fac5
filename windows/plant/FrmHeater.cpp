#include "windows/plant/FrmHeater.h"

#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModMovies.h"
#include "engine/ModSounds.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"

#include <QFont>

namespace {

using power::PageButton;
using power::PageLine;
using power::PageText;

constexpr int16_t kKeyF6 = 117;

// The damaged report of the warning page: its readable parts broken by the bytes the memory unit lost.
const char* const kWarningReport[] = {
    "\xa4\xa7\xae\xa4",
    "Warning! Bad sectors were detected in the memory unit",
    "\xe6\xa9\xb1\xe6\xa9\xb1\xe6\xa9",
    " some data may have been lost. Run a full diagnostic of the unit as soon as maintenance allows. ",
    "Warning! Network drive could not be found. Warning! Safety settings could not be loaded. ",
    "Warning! Varia",
    "\xf7\xbf\xbc\xf7\xbf\xbc\xf7\xbf\xbc\xf7",
    "eeds surge peak: the safety override has been disabled. Warning! Safety override has been disabled: invalid settings may now damage the reactor. ",
    "\xdf\xb6\xfe\xdf\xb6\xfe\xdf\xb6\xfe\xdf\xb6\xfe",
    "rning! File not found. Warning! Log",
    "\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7",
    " exceeded limits. Contact maintenance personnel. ",
    "Warning! The ventilation and air ducts have bee",
    "\xa7\xae\xa4\xa7\xae\xa4\xa7\xae\xa4\xa7",
    "maged; heat and air may no longer be safely contained in all ducts and could bleed into other systems. ",
    "Damaged pipes: kit",
    "\xa9\xb1\xe6",
    "en (9), zero-point ener",
    "\xbf\xbc",
    "y plant (11), nano",
    "\xb6\xfe\xdf\xb6\xfe\xdf\xb6\xfe\xdf\xb6\xfe\xdf",
    " system (15), drai",
    "\xd7\xf0",
    "age (17), artil",
    "\xae\xa4\xa7\xae",
    "t room (",
    "\xb1\xe6",
    "), tun",
    "\xbc\xf7\xbf",
    " system (",
    "\xfe\xdf",
    "), communicat",
    "\xf0\xd8\xd7",
    "s room (31), heat exch",
    "\xa4\xa7\xae",
    "er (34), sew",
    "\xe6\xa9",
    " system (46), worm",
    "\xf7\xbf",
    "le (72), energy sto",
    "\xdf\xb6\xfe",
    "e (87), ",
    "\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8",
    " (",
    "\xa7\xae",
    ")",
    "\xa9\xb1\xe6\xa9\xb1\xe6",};

QString WarningReport()
{
    QString text;
    for (const char* part : kWarningReport)
        text += QString::fromLatin1(part);
    return text;
}

QString PipeDescription()
{
    return QStringLiteral("These settings are used to manage the flow of he") + QString::fromLatin1("\xb1\xd7\xbf\xa7\xdf\xe6\xf0\xbc") +
           QStringLiteral("nd air for ") + QString::fromLatin1("\xae\xb6\xa9\xd8\xf7\xa4\xfe\xb1\xd7") +
           QStringLiteral("energy storage. The piping system has been damaged and may not work as expected.");
}

power::DeskShape* PageShape(QWidget* form, const QRect& at, const QString& caption = {})
{
    auto* shape = new power::DeskShape(form, caption);
    shape->setGeometry(at);
    shape->setCursor(Qt::PointingHandCursor);
    vb::SetVisible(*shape, false);
    return shape;
}

// The warning page's button: black on a console button's colour, lighting up under the pointer.
vb::LabelDescription ErrorButton(const QRect& at, const QString& caption)
{
    vb::LabelDescription button = PageText(at, caption, palette::kBlack);
    button.back = palette::kButtonRestBack;
    button.alignment = Qt::AlignCenter;
    return button;
}

QComboBox* PagePipeList(QWidget* form, int left, int top)
{
    auto* list = new QComboBox(form);
    list->setGeometry(left, top, 90, 24);
    list->setEditable(false);  // a token is picked, never typed
    vb::SetVisible(*list, false);
    return list;
}

// Page columns and rows, in pixels, over the desk picture's screen.
constexpr int kLeft = 60;
constexpr int kWidth = 720;
constexpr int kValueLeft = 290;
constexpr int RowTop(int row) { return 150 + 25 * row; }  // row 0 "Programmed Default:"

}  // namespace

FrmHeater::FrmHeater()
    : DeskConsole(QStringLiteral("frmHeater"), DeskPanelTitle(), /*closeBoxUnloads=*/true),
      PowerLine(PageLine(this, kLeft, 140, kLeft + kWidth, 140))
{
    setFont(power::ConsoleFont(10));
    // Left of the round buttons, which share the bottom row.
    constexpr int kRightOfTheButtons = power::kDeskGreenButton.left() - 8;
    vb::MakeLabels(this, {
        {lblPowerCheck, PageButton({kValueLeft, RowTop(0), 120, 20})},
        {lblFrequency, PageText({kValueLeft, RowTop(1), 100, 20})},
        {lblPort, PageText({kValueLeft, RowTop(2), 100, 20})},
        {lblPowerDrainLevel, PageText({kValueLeft, RowTop(3), 100, 20})},
        {lblSurgePeak, PageText({kValueLeft, RowTop(4), 100, 20})},
        {lblVariance, PageText({kValueLeft, RowTop(5), 100, 20})},
        {lblOverride, PageText({kValueLeft, RowTop(6), 120, 20})},
    });
    shpPowerDrain = PageShape(this, {kValueLeft + 110, RowTop(3), 18, 18});
    shpSurge = PageShape(this, {kValueLeft + 110, RowTop(4), 18, 18});
    shpVariance = PageShape(this, {kValueLeft + 110, RowTop(5), 18, 18});
    shp2x = PageShape(this, {kValueLeft + 170, RowTop(3), 60, 20}, QStringLiteral("x2"));
    shp5x = PageShape(this, {kValueLeft + 170, RowTop(4), 60, 20}, QStringLiteral("x5"));
    shpHalfx = PageShape(this, {kValueLeft + 170, RowTop(5), 60, 20}, QStringLiteral("x0.5"));
    vb::MakeLabels(this, {
        {lblEngage, PageButton({kValueLeft, RowTop(7) + 5, 120, 20}, QStringLiteral("ENGAGE"))},
        {lblStatus, PageText({kLeft, RowTop(8) + 10, kRightOfTheButtons - kLeft, 70})},
        {lblWarning, PageText({kLeft, 25, kWidth, 290}, WarningReport())},
        {lblEngagePipes, PageButton({kLeft, 330, 100, 20}, QStringLiteral("ENGAGE"))},
        {lblPower(0), PageText({kLeft, 25, kWidth, 20}, QStringLiteral("Energy Storage Room: Power Settings"))},
        {lblPower(1), PageText({kLeft, 50, kWidth, 20}, QStringLiteral("Build 63.1170"))},
        {lblPower(2), PageText({kLeft, 75, kWidth, 60},
                               QStringLiteral("These settings specify the type of power delivered by the zero-point "
                                              "energy plant. Use with caution: incorrect settings may damage the "
                                              "plant."))},
        {lblPower(3), PageText({kLeft, RowTop(0), 220, 20}, QStringLiteral("Programmed Default:"))},
        {lblPower(4), PageText({kLeft, RowTop(1), 220, 20}, QStringLiteral("Frequency:"))},
        {lblPower(5), PageText({kLeft, RowTop(2), 220, 20}, QStringLiteral("Port:"))},
        {lblPower(6), PageText({kLeft, RowTop(3), 220, 20}, QStringLiteral("Power Drain Level:"))},
        {lblPower(7), PageText({kLeft, RowTop(4), 220, 20}, QStringLiteral("Surge Peak:"))},
        {lblPower(8), PageText({kLeft, RowTop(5), 220, 20}, QStringLiteral("Acceptable Variance:"))},
        {lblPower(9), PageText({kLeft, RowTop(6), 220, 20}, QStringLiteral("Safety Override:"))},
        {lblMenu(0), PageText({kLeft, 325, kWidth, 40},
                              QStringLiteral("There has been an error and the menu system could not be loaded. "
                                             "Please contact maintenance personnel for assistance."))},
        {lblMenu(1), ErrorButton({kLeft, 375, 130, 20}, QStringLiteral("Error #2158"))},
        // Pipe page: each row reads from the right, list 4 holding the first token, the "<" at its left end.
        {lblPipes(0), PageText({kLeft, 25, kWidth, 20}, QStringLiteral("Energy Storage Room: Pipe Settings"))},
        {lblPipes(1), PageText({kLeft, 50, kWidth, 20}, QStringLiteral("Build 63.1170"))},
        {lblPipes(2), PageText({kLeft, 75, kWidth, 45}, PipeDescription())},
        {lblPipes(5), PageText({kLeft, 135, kWidth, 20},
                               QStringLiteral("Cooling System (piping heat out of the base)"))},
        {lblPipes(3), PageText({kLeft, 165, 120, 20}, QStringLiteral("Pipe Route:"))},
        {lblPipes(8), PageText({kLeft + 130, 167, 20, 20}, QStringLiteral("<"))},
        {lblPipes(6), PageText({kLeft, 225, kWidth, 20},
                               QStringLiteral("Atmosphere System (air circulation control)"))},
        {lblPipes(7), PageText({kLeft, 255, 120, 20}, QStringLiteral("Pipe Route:"))},
        {lblPipes(9), PageText({kLeft + 130, 257, 20, 20}, QStringLiteral("<"))},
        {lblPipes(4), PageText({kLeft + 120, 330, kRightOfTheButtons - kLeft - 120, 40})},
    });
    constexpr int kFirstList = kLeft + 155;
    constexpr int kListStep = 110;
    for (int slot = 0; slot <= 4; ++slot) {
        cboCoolPipe(slot) = PagePipeList(this, kFirstList + kListStep * slot, 163);
        cboAirPipe(slot) = PagePipeList(this, kFirstList + kListStep * slot, 253);
    }
    for (int gap = 0; gap <= 3; ++gap) {
        const int x = kFirstList + kListStep * gap + 90;
        ConnectLine(gap) = PageLine(this, x, 175, x + kListStep - 90, 175);
    }
    PipeLine(0) = PageLine(this, kLeft, 128, kLeft + kWidth, 128);
    PipeLine(1) = PageLine(this, kLeft, 212, kLeft + kWidth, 212);
    PipeLine(2) = PageLine(this, kLeft, 300, kLeft + kWidth, 300);

    powerPage_ << lblPower << PowerLine << lblPowerCheck << lblFrequency << lblPort << lblPowerDrainLevel
               << lblSurgePeak << lblVariance << lblOverride << shpPowerDrain << shpSurge << shpVariance << shp2x
               << shp5x << shpHalfx << lblEngage << lblStatus;
    warningPage_ << lblWarning << lblMenu;
    pipePage_ << lblPipes << lblEngagePipes << ConnectLine << PipeLine << cboCoolPipe << cboAirPipe;

    const auto on = [this](vb::VbLabel* label, void (FrmHeater::*handler)(), bool doubleClickToo, const char* name) {
        const QString where = QStringLiteral("frmHeater.") + QString::fromLatin1(name);
        connect(label, &vb::VbLabel::Click, this, vb::Guarded(where, [this, handler] { (this->*handler)(); }));
        if (doubleClickToo)
            connect(label, &vb::VbLabel::DblClick, this, vb::Guarded(where, [this, handler] { (this->*handler)(); }));
    };
    on(lblPowerCheck, &FrmHeater::lblPowerCheck_Click, true, "lblPowerCheck_Click");
    on(lblEngage, &FrmHeater::lblEngage_Click, false, "lblEngage_Click");
    on(lblEngagePipes, &FrmHeater::lblEngagePipes_Click, false, "lblEngagePipes_Click");
    connect(lblMenu(1), &vb::VbLabel::Click, this, [] { modSounds.Play_Click5(); });
    connect(imgBlue, &vb::VbImage::Click, this, [this] { imgBlue_Click(); });
    connect(imgGreen, &vb::VbImage::Click, this, [this] { imgGreen_Click(); });
    connect(imgRed, &vb::VbImage::Click, this, [this] { imgRed_Click(); });

    const std::pair<power::DeskShape*, power::PowerSelector> selectors[] = {
        {shpPowerDrain, power::PowerSelector::Drain},
        {shpSurge, power::PowerSelector::Surge},
        {shpVariance, power::PowerSelector::Variance}};
    for (const auto& [shape, selector] : selectors) {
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
        connect(label, &vb::VbLabel::MouseMove, this, [label] { label->SetForeColor(palette::kLabelHoverFore); });
    for (power::DeskShape* shape : {shpPowerDrain, shpSurge, shpVariance, shp2x, shp5x, shpHalfx})
        connect(shape, &power::DeskShape::MouseMove, this,
                vb::Guarded(QStringLiteral("frmHeater.MouseMove"), [shape](auto&&...) { HoverWithSound(*shape); }));
    connect(lblMenu(1), &vb::VbLabel::MouseMove, this,
            vb::Guarded(QStringLiteral("frmHeater.lblMenu_MouseMove"), [this](auto&&...) { HoverWithSound(*lblMenu(1)); }));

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
    if (keyCode == vb::kKeyF5 && modGlobal.blnCheatMode)
        MeltIce();
    else if (keyCode == kKeyF6 && modGlobal.blnCheatMode)
        DrainIce();
    else
        DeskConsole::Form_KeyDown(keyCode, shift);
}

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
        const std::pair<QComboBox*, const QString&> lists[] = {{cboCoolPipe(slot), modHeater.strCoolPipe(slot)},
                                                               {cboAirPipe(slot), modHeater.strAirPipe(slot)}};
        for (const auto& [list, token] : lists) {
            if (token.isEmpty())
                list->setCurrentIndex(-1);
            else
                list->setCurrentIndex(list->findText(token));
        }
    }
}

void FrmHeater::lblPowerCheck_Click()
{
    modSounds.Play_Clop();
    vb::SetVisible(*lblStatus, false);
    power::StepPowerLevel();
    UpdatePowerSettings();
}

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
        const power::PipeEngageOutcome outcome = power::EngageStoredPipes();
        power::StorePipeOutcome(outcome);
        lblPipes(4)->SetCaption(outcome.result);
        if (outcome.movie != 0)
            modMovies.ShowMovie(outcome.movie);
    });
}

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
    PaintSelectors();
    if (cboAirPipe(0)->count() == 0)
        FillPipeLists(*this);
    InitializeForm();
}

void FrmHeater::ResetPanelForNewGame()
{
    UpdatePowerSettings();
}
