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

// The menu column.
constexpr int kMenuLeft = 10320;
constexpr int kMenuWidth = 3675;
constexpr int kMenuHeight = 255;
constexpr int kMenuTops[8] = {1020, 1680, 2100, 2520, 2940, 3360, 3780, 1320};

// One text line of the console font (15 pixels) with room for its descenders, in twips.
constexpr int kLine = 285;
// The start button stands on one line of the face, as designed.
constexpr int kStartButtonHeight = 255;
// The page area's right edge, where descriptions and messages end.
constexpr int kPageRight = 9300;

// A label of a page in the console face, hidden until its page opens. The console was drawn in twips.
vb::LabelDescription PageText(int left, int top, int width, int height, const QString& caption, uint32_t fore)
{
    vb::LabelDescription text = power::PageText({left, top, width, height}, caption, fore);
    text.units = vb::Units::Twips;
    text.font = power::ConsoleFont();
    return text;
}

// A description or field caption: green over the console picture, running to the page's right edge.
vb::LabelDescription Caption(int left, int top, const QString& caption, int width = 0, int height = kLine,
                      uint32_t fore = palette::kGreen)
{
    return PageText(left, top, width > 0 ? width : kPageRight - left, height, caption, fore);
}

// A page's header and build, its first two labels.
vb::LabelDescription Header(const QStringList& captions, int top = 1020)
{
    return Caption(1080, top, captions.at(0), 6000, kLine, palette::kWhite);
}

vb::LabelDescription Build(const QStringList& captions, int top = 1020)
{
    return Caption(7200, top, captions.at(1), 2100, kLine, palette::kWhite);
}

// A value label: bold centred red text on a black box; a click changes it.
vb::LabelDescription Value(int left, int top, int width, uint32_t fore = palette::kLabelRestFore, int height = kLine)
{
    vb::LabelDescription value = PageText(left, top, width, height, QString(), fore);
    value.font = power::ConsoleFont(11.25, true);
    value.alignment = Qt::AlignCenter;
    value.wordWrap = false;
    value.back = palette::kBlack;
    value.cursor = Qt::PointingHandCursor;
    return value;
}

// A message area: red text on a black box.
vb::LabelDescription Message(int left, int top, int width, int height, const QString& caption,
                      uint32_t fore = palette::kLabelRestFore, bool bold = false)
{
    vb::LabelDescription message = PageText(left, top, width, height, caption, fore);
    message.font = power::ConsoleFont(11.25, bold);
    message.back = palette::kBlack;
    return message;
}

// The menu column: its title and the menu's name transparent and green, the items white on light blue.
vb::LabelDescription MenuName(int index, const QString& caption)
{
    vb::LabelDescription name = PageText(kMenuLeft, kMenuTops[index], kMenuWidth, kMenuHeight, caption, palette::kGreen);
    name.alignment = Qt::AlignCenter;
    name.wordWrap = false;
    return name;
}

vb::LabelDescription MenuItem(int index, const QString& caption)
{
    vb::LabelDescription item = MenuName(index, caption);
    item.fore = palette::kWhite;
    item.back = palette::kButtonRestBack;
    item.cursor = Qt::PointingHandCursor;
    return item;
}

vb::VbLine* Rule(QWidget* form, int x1, int y, int x2)
{
    auto* line = new vb::VbLine(form, x1, y, x2, y);
    line->SetBorderColor(palette::kGreen);
    vb::SetVisible(*line, false);
    return line;
}

frontend::TextBox* LogBox(QWidget* form, const QString& name)
{
    auto* box = new frontend::TextBox(form, name);
    box->setFont(power::ConsoleFont());
    box->setFocusPolicy(Qt::NoFocus);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, vb::ColorFromBgr(palette::kBlack));
    colours.setColor(QPalette::Text, vb::ColorFromBgr(palette::kGreen));
    box->setPalette(colours);
    vb::SetVisible(*box, false);
    return box;
}

int16_t Flag(bool value)
{
    return value ? -1 : 0;
}

}  // namespace

FrmLPPlant::FrmLPPlant()
    : DeskConsole(QStringLiteral("frmLPPlant"), DeskPanelTitle(), /*closeBoxUnloads=*/true),
      lblHelp(vb::MakeLabel(this, Caption(1080, 1080, QString(), 8190, 2100))),
      lblMessage(vb::MakeLabel(this, Caption(1080, 1080, power::StatusHeading(), 8190))),
      txtMessage(LogBox(this, QStringLiteral("txtMessage"))),
      txtStartReactor(LogBox(this, QStringLiteral("txtStartReactor"))),
      // Three lines of the console font: a little taller than the designed two and a half.
      lblStartReactor(vb::MakeLabel(this, Caption(1140, 1440, power::StartWarningText(), 8130, 810))),
      lblStartReactorCheck(
          vb::MakeLabel(this, Value(3780, 2340, 2550, palette::kLabelRestFore, kStartButtonHeight))),
      StartReactorLine(Rule(this, 1080, 2760, 9315)),
      ReactorTimer(new vb::VbTimer(this, QStringLiteral("frmLPPlant.ReactionTimer"), power::kReactorFirstInterval)),
      StartupLine(Rule(this, 1080, 4020, 9300)),
      lblStartupMessage(vb::MakeLabel(this, Message(1080, 4140, 8205, 1095, QStringLiteral("TEST"),
                                                    palette::kLabelRestFore, /*bold=*/true))),
      lblRuptureCheck(vb::MakeLabel(this, Value(3360, 2520, 900))),
      ConfinementLine(Rule(this, 1020, 3300, 9300)),
      LargeScaleLine(Rule(this, 1020, 3360, 9300)),
      lblStabilizeCheck(vb::MakeLabel(this, Value(5280, 2940, 900))),
      GridLine(Rule(this, 1080, 3060, 9360)),
      lblReactionCheck(vb::MakeLabel(this, Value(3240, 2400, 1500))),
      ReactionLine(Rule(this, 1080, 2820, 9300))
{
    setFont(power::ConsoleFont());

    vb::LabelDescription title = MenuName(0, QStringLiteral("Power Plant Control System"));
    title.font.setUnderline(true);
    const QStringList startup = power::StartupCaptions();
    const QStringList rupture = power::RuptureCaptions();
    const QStringList confine = power::ConfineCaptions();
    const QStringList largeScale = power::LargeScaleCaptions();
    vb::MakeLabels(this, {
        {lblMenu(0), title},
        {lblMenu(1), MenuItem(1, QStringLiteral("STARTUP"))},
        {lblMenu(2), MenuItem(2, QStringLiteral("POWER DISTRIBUTION"))},
        {lblMenu(3), MenuItem(3, QStringLiteral("REACTION SETTINGS"))},
        {lblMenu(4), MenuItem(4, QStringLiteral("EMERGENCY SYSTEMS"))},
        {lblMenu(5), MenuItem(5, QStringLiteral("ADVANCED"))},
        {lblMenu(6), MenuItem(6, QStringLiteral("ATTEMPT STARTUP"))},
        {lblMenu(7), MenuName(7, QStringLiteral("Main Menu"))},
    });
    lblStartReactorCheck->SetCaption(QStringLiteral("RESTART REACTOR"));
    PlaceTextBoxes();

    // Self-diagnostic page: eight checks in two columns.
    vb::MakeLabels(this, {
        {lblStartup(0), Header(startup)},
        {lblStartup(1), Build(startup)},
        {lblStartup(2), Caption(1080, 1300, startup.at(2), 8190, 840)},
    });
    struct Row {
        int check;
        int captionIndex;
        int captionLeft;
        int valueLeft;
        int top;
    };
    const Row rows[] = {{0, 3, 1260, 3720, 2160}, {1, 4, 1260, 3720, 2520}, {2, 7, 1560, 3720, 2880},
                        {3, 8, 1260, 3720, 3240}, {4, 9, 1260, 3720, 3600}, {5, 6, 5700, 8640, 2160},
                        {6, 5, 4860, 8640, 2520}, {7, 10, 5340, 8640, 2880}};
    for (const Row& row : rows) {
        vb::MakeLabels(this, {
            {lblStartup(row.captionIndex),
             Caption(row.captionLeft, row.top, startup.at(row.captionIndex), row.valueLeft - row.captionLeft)},
            {lblStartupChecks(row.check), Value(row.valueLeft, row.top, 465)},
        });
    }

    vb::LabelDescription confineCode = Value(3840, 2820, 900);
    confineCode.caption = power::ConfineCode(5, 3);
    vb::MakeLabels(this, {
        // Spatial rupture page.
        {lblRupture(0), Header(rupture)},
        {lblRupture(1), Build(rupture)},
        {lblRupture(2), Caption(1080, 1440, rupture.at(2), 8190, 900)},
        {lblRupture(3), Caption(1080, 2520, rupture.at(3), 3360 - 1080)},
        // Energy confinement page.
        {lblConfine(0), Header(confine)},
        {lblConfine(1), Build(confine)},
        {lblConfine(2), Caption(1080, 1440, confine.at(2), 8190, 900)},
        {lblConfine(3), Caption(1080, 2400, confine.at(3), 3840 - 1080)},
        {lblConfine(4), Caption(1080, 2820, confine.at(4), 3840 - 1080)},
        {lblConfine(5), Message(1080, 3480, 8250, 1665, confine.at(5))},
        {lblConfineCheck(0), Value(3840, 2400, 900)},
        {lblConfineCheck(1), confineCode},
        // Large scale page.
        {lblLargeScale(0), Header(largeScale)},
        {lblLargeScale(1), Build(largeScale)},
        {lblLargeScale(2), Caption(1080, 1440, largeScale.at(2), 8190, 900)},
        {lblLargeScale(3), Message(1020, 3540, 8250, 1665, largeScale.at(3))},
        {lblLargeScale(4), Caption(1020, 2340, largeScale.at(4), 4440 - 1020)},
        {lblLargeScale(5), Caption(1020, 2760, largeScale.at(5), 4440 - 1020)},
        {lblLargeScaleCheck(0), Value(4440, 2340, 1500)},
        {lblLargeScaleCheck(1), Value(4440, 2760, 1500)},
    });

    const QStringList stabilize = power::StabilizeCaptions();
    const QStringList grid = power::GridCaptions();
    const QStringList reaction = power::ReactionCaptions();
    vb::MakeLabels(this, {
        // Stabilization page.
        {lblStabilize(0), Header(stabilize)},
        {lblStabilize(1), Build(stabilize)},
        {lblStabilize(3), Caption(1080, 1440, stabilize.at(3), 8190, 1200)},
        {lblStabilize(2), Caption(1080, 2940, stabilize.at(2), 5280 - 1080)},
        // Grid connection page.
        {lblGrid(0), Header(grid)},
        {lblGrid(1), Build(grid)},
        {lblGrid(2), Caption(1080, 1800, grid.at(2), 4080 - 1080)},
        {lblGrid(3), Caption(1080, 2220, grid.at(3), 4080 - 1080)},
        {lblGrid(4), Message(1080, 3240, 8190, 1965, grid.at(4), palette::kOrange)},
        {lblGridCheck(0), Value(4080, 1800, 1500)},
        {lblGridCheck(1), Value(4080, 2220, 1500)},
        // Reaction page, with its read-only advanced block.
        {lblReaction(0), Header(reaction)},
        {lblReaction(1), Build(reaction)},
        {lblReaction(3), Caption(1080, 1300, reaction.at(3), 8190, 1080)},
        {lblReaction(2), Caption(1020, 2400, reaction.at(2), 3240 - 1020)},
        {lblReaction(4), Caption(1080, 3000, reaction.at(4), 8190, kLine, palette::kOrange)},
    });
    for (int row = 0; row < 6; ++row) {
        const int top = 3420 + 300 * row;
        vb::LabelDescription advanced = Value(4320, top, 2700, palette::kDarkRed);
        advanced.caption = reaction.at(11 + row);
        advanced.cursor = Qt::ArrowCursor;  // read-only
        vb::MakeLabels(this, {
            {lblReaction(5 + row), Caption(1080, top, reaction.at(5 + row), 4320 - 1080, kLine, palette::kOrange)},
            {lblReaction(11 + row), advanced},
        });
    }

    // Emergency page.
    const QStringList emergency = power::EmergencyCaptions();
    vb::MakeLabels(this, {
        {lblEmergency(0), Header(emergency)},
        {lblEmergency(1), Build(emergency)},
        {lblEmergency(2), Caption(1080, 1440, emergency.at(2), 8190, 1500)},
    });
    const int emergencyTops[4][2] = {{3060, 3060}, {3480, 3480}, {3900, 3900}, {4320, 4380}};
    for (int setting = 0; setting < 4; ++setting) {
        vb::MakeLabels(this, {
            {lblEmergency(3 + setting),
             Caption(1080, emergencyTops[setting][0], emergency.at(3 + setting), 4320 - 1080)},
            {lblEmergencyCheck(setting), Value(4320, emergencyTops[setting][1], 2700)},
        });
    }

    // The fixed pages.
    const QStringList distribution = power::PowerDistCaptions();
    const QStringList advanced = power::AdvancedCaptions();
    vb::MakeLabels(this, {
        {lblPowerDist(0), Header(distribution, 1080)},
        {lblPowerDist(1), Build(distribution, 1080)},
        {lblPowerDist(2), Caption(1080, 1500, distribution.at(2), 8190, 3465)},
        {lblAdvanced(0), Header(advanced)},
        {lblAdvanced(1), Build(advanced)},
        // Seven lines of the console face, whose lines stand taller than the 1665 twips the page once gave them.
        {lblAdvanced(2), Caption(1500, 2220, advanced.at(2), 7410, 1890)},
    });

    // The pages, each listed once: a menu item shows its page, and leaving hides every page.
    helpPage_ << lblHelp;
    messagePage_ << lblMessage << txtMessage;
    startPage_ << lblStartReactor << lblStartReactorCheck;
    startLog_ << StartReactorLine << txtStartReactor;
    AddSettingsPage(PlantPage::SelfDiagnostic) << lblStartup << lblStartupChecks << StartupLine << lblStartupMessage;
    AddSettingsPage(PlantPage::SpatialRupture) << lblRupture << lblRuptureCheck;
    AddSettingsPage(PlantPage::EnergyConfinement) << lblConfine << lblConfineCheck << ConfinementLine;
    AddSettingsPage(PlantPage::LargeScale) << lblLargeScale << lblLargeScaleCheck << LargeScaleLine;
    AddSettingsPage(PlantPage::Stabilization) << lblStabilize << lblStabilizeCheck;
    AddSettingsPage(PlantPage::GridConnection) << lblGrid << lblGridCheck << GridLine;
    AddSettingsPage(PlantPage::Distribution) << lblPowerDist;
    AddSettingsPage(PlantPage::Reaction) << lblReaction << ReactionLine << lblReactionCheck;
    AddSettingsPage(PlantPage::Emergency) << lblEmergencyCheck << lblEmergency;
    AddSettingsPage(PlantPage::Advanced) << lblAdvanced;

    // Handlers.
    connect(imgBlue, &vb::VbImage::Click, this, vb::Guarded(QStringLiteral("frmLPPlant.imgBlue_Click"), [this] { imgBlue_Click(); }));
    connect(imgGreen, &vb::VbImage::Click, this, vb::Guarded(QStringLiteral("frmLPPlant.imgGreen_Click"), [this] { imgGreen_Click(); }));
    connect(imgRed, &vb::VbImage::Click, this, vb::Guarded(QStringLiteral("frmLPPlant.imgRed_Click"), [this] { imgRed_Click(); }));
    for (int16_t index = 0; index <= 7; ++index) {
        connect(lblMenu(index), &vb::VbLabel::Click, this, [this, index] { lblMenu_Click(index); });
        connect(lblMenu(index), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmLPPlant.lblMenu_MouseMove"), [this, index](auto&&...) { lblMenu_MouseMove(index); }));
    }
    const auto onClick = [this](vb::VbLabel* label, const char* name, std::function<void()> handler) {
        connect(label, &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmLPPlant.") + QString::fromLatin1(name), handler));
    };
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

    ReactorTimer->SetHandler([this] { ReactorTimer_Timer(); });
}

// ---- Frame ----

void FrmLPPlant::Form_Load()
{
    vb::Trap(QStringLiteral("frmLPPlant.Load"), [this] { DeskConsole::Form_Load(); });
}

void FrmLPPlant::SetupForm()
{
    // 1. The confinement code of the current level, when one is chosen there.
    const int16_t level = modGlobal.intScalarLevel;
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
    lblLargeScaleCheck(1)->SetCaption(QString::number(modGlobal.intScalarLevel));
    PaintValue(*lblConfineCheck(0), power::ConfinementCycle(), Flag(modGlobal.blnConfinementOn));
    PaintValue(*lblRuptureCheck, power::RuptureCycle(), Flag(modGlobal.blnSpatialRupture));
    PaintValue(*lblReactionCheck, power::ReactionSchemaCycle(), modGlobal.intReactionSchema);
    PaintAdvancedReactionValues(modGlobal.intReactionSchema);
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

void FrmLPPlant::PlaceTextBoxes()
{
    vb::SetTwipsGeometry(*txtMessage, 1080, 1440, 8175, 3675);
    vb::SetTwipsGeometry(*txtStartReactor, 1080, 2880, 8235, 2355);
    // The console face's lines stand taller than the lines these boxes were measured for.
    power::FitToWholeLines(*txtMessage);
    power::FitToWholeLines(*txtStartReactor);
}

void FrmLPPlant::PaintValue(vb::VbLabel& label, const CaptionCycle& cycle, int16_t stored)
{
    label.SetCaption(cycle.ForValue(stored).caption);
}

void FrmLPPlant::PaintAdvancedReactionValues(int16_t schema)
{
    const std::array<QString, 6> values = power::AdvancedReactionValues(schema);
    for (int row = 0; row < 6; ++row)
        lblReaction(11 + row)->SetCaption(values[static_cast<size_t>(row)]);
}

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

void FrmLPPlant::HideMenuColumn()
{
    for (int16_t index = 0; index <= 7; ++index)
        vb::SetVisible(*lblMenu(index), false);
}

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

void FrmLPPlant::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode != vb::kKeyEscape)
        return;
    AbandonReactorRun();
    modGlobal.intReactorStep = 0;
    HidePanelControls();
    Hide();
}

void FrmLPPlant::closeEvent(QCloseEvent* event)
{
    AbandonReactorRun();
    DeskConsole::closeEvent(event);
}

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

void FrmLPPlant::lblMenu_MouseMove(int16_t index)
{
    if (index >= 1 && index <= 6)
        HoverWithSound(*lblMenu(index));
}

power::DeskPage& FrmLPPlant::AddSettingsPage(PlantPage page)
{
    power::DeskPage& added = AddPage();
    settingsPages_[page] = &added;
    return added;
}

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

void FrmLPPlant::HidePanelControls()
{
    HideAllPages();
    lblStartupMessage->SetCaption(QString());
}

// ---- Settings pages ----

bool FrmLPPlant::CycleValue(vb::VbLabel& label, const CaptionCycle& cycle, const std::function<void(int16_t)>& store,
                            vb::VbLabel* message)
{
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

void FrmLPPlant::ReactorTimer_Timer()
{
    const power::ReactorTick tick = power::AdvanceReactor();
    ReactorTimer->SetInterval(tick.nextInterval);
    txtStartReactor->SetText(tick.fragment + txtStartReactor->Text());
    if (tick.end == power::ReactorEnd::GoOn)
        return;

    // Every ending stops the run for good: a failed step too, which would otherwise fail again at every tick.
    ReactorTimer->SetEnabled(false);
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
    SetupForm();
}
