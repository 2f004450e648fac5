#include "windows/plant/FrmLPPlant.h"

#include "engine/ModGlobal.h"
#include "engine/ModSounds.h"
#include "engine/ModTransition.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "engine/plant/ReactorScript.h"

#include <QCloseEvent>
#include <QFont>

using power::CaptionCycle;
using power::PlantPage;

namespace {

// Colours, &HBBGGRR.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kOrange = 0x0080FF;     // red 255, green 128
constexpr uint32_t kDarkRed = 0x0000C0;    // red 192
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kLevelDisabledHover = 0xC0C0C0;
constexpr uint32_t kStartHover = 0x00FFFF;  // yellow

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

// A page control: hidden until its page opens.
vb::VbLabel* PageLabel(QWidget* form, int left, int top, int width, int height, const QString& caption,
                       uint32_t fore)
{
    auto* label = new vb::VbLabel(form, caption);
    vb::SetTwipsGeometry(*label, left, top, width, height);
    label->setFont(power::ConsoleFont());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->SetForeColor(fore);
    vb::SetVisible(*label, false);
    return label;
}

// A description or field caption: green over the console picture, running to the page's right edge.
vb::VbLabel* Caption(QWidget* form, int left, int top, const QString& caption, int width = 0, int height = kLine,
                     uint32_t fore = kGreen)
{
    return PageLabel(form, left, top, width > 0 ? width : kPageRight - left, height, caption, fore);
}

// A value label: bold centred red text on a black box; a click changes it.
vb::VbLabel* ValueLabel(QWidget* form, int left, int top, int width, uint32_t fore = palette::kLabelRestFore,
                        int height = kLine)
{
    vb::VbLabel* label = PageLabel(form, left, top, width, height, QString(), fore);
    label->setFont(power::ConsoleFont(11.25, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->SetBackColor(kBlack);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A message area: red text on a black box.
vb::VbLabel* MessageLabel(QWidget* form, int left, int top, int width, int height, const QString& caption,
                          uint32_t fore = palette::kLabelRestFore, bool bold = false)
{
    vb::VbLabel* label = PageLabel(form, left, top, width, height, caption, fore);
    label->setFont(power::ConsoleFont(11.25, bold));
    label->SetBackColor(kBlack);
    return label;
}

vb::VbLine* Rule(QWidget* form, int x1, int y, int x2)
{
    auto* line = new vb::VbLine(form, x1, y, x2, y);
    line->SetBorderColor(kGreen);
    vb::SetVisible(*line, false);
    return line;
}

frontend::TextBox* LogBox(QWidget* form, const QString& name)
{
    auto* box = new frontend::TextBox(form, name);
    box->setFont(power::ConsoleFont());
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, vb::ColorFromBgr(kBlack));
    palette.setColor(QPalette::Text, vb::ColorFromBgr(kGreen));
    box->setPalette(palette);
    vb::SetVisible(*box, false);
    return box;
}

// Header and build label of a page, its first two labels.
void HeaderAndBuild(QWidget* form, vb::VbArray<vb::VbLabel*>& labels, const QStringList& captions, int top = 1020)
{
    labels(0) = Caption(form, 1080, top, captions.at(0), 6000, kLine, kWhite);
    labels(1) = Caption(form, 7200, top, captions.at(1), 2100, kLine, kWhite);
}

int16_t Flag(bool value)
{
    return value ? -1 : 0;
}

}  // namespace

FrmLPPlant::FrmLPPlant()
    : DeskConsole(QStringLiteral("frmLPPlant"), DeskPanelTitle(), /*closeBoxUnloads=*/true),
      lblHelp(Caption(this, 1080, 1080, QString(), 8190, 2100)),
      lblMessage(Caption(this, 1080, 1080, power::StatusHeading(), 8190)),
      txtMessage(LogBox(this, QStringLiteral("txtMessage"))),
      txtStartReactor(LogBox(this, QStringLiteral("txtStartReactor"))),
      // Three lines of the console font: a little taller than the designed two and a half.
      lblStartReactor(Caption(this, 1140, 1440, power::StartWarningText(), 8130, 810)),
      lblStartReactorCheck(ValueLabel(this, 3780, 2340, 2550, palette::kLabelRestFore, kStartButtonHeight)),
      StartReactorLine(Rule(this, 1080, 2760, 9315)),
      ReactorTimer(new vb::VbTimer(this, QStringLiteral("frmLPPlant.ReactionTimer"), power::kReactorFirstInterval)),
      StartupLine(Rule(this, 1080, 4020, 9300)),
      lblStartupMessage(MessageLabel(this, 1080, 4140, 8205, 1095, QStringLiteral("TEST"), palette::kLabelRestFore,
                                     /*bold=*/true)),
      lblRuptureCheck(ValueLabel(this, 3360, 2520, 900)),
      ConfinementLine(Rule(this, 1020, 3300, 9300)),
      LargeScaleLine(Rule(this, 1020, 3360, 9300)),
      lblStabilizeCheck(ValueLabel(this, 5280, 2940, 900)),
      GridLine(Rule(this, 1080, 3060, 9360)),
      lblReactionCheck(ValueLabel(this, 3240, 2400, 1500)),
      ReactionLine(Rule(this, 1080, 2820, 9300))
{
    setFont(power::ConsoleFont());

    // The menu column: title and menu name transparent and green, the items white on light blue.
    const char* const menuCaptions[] = {"Power Plant Control System", "STARTUP", "POWER DISTRIBUTION",
                                        "REACTION SETTINGS", "EMERGENCY SYSTEMS", "ADVANCED", "ATTEMPT STARTUP",
                                        "Main Menu"};
    for (int16_t index = 0; index <= 7; ++index) {
        const bool item = index >= 1 && index <= 6;
        vb::VbLabel* label = PageLabel(this, kMenuLeft, kMenuTops[index], kMenuWidth, kMenuHeight,
                                       QString::fromLatin1(menuCaptions[index]), item ? kWhite : kGreen);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        if (item) {
            label->SetBackColor(palette::kButtonRestBack);
            label->setCursor(Qt::PointingHandCursor);
        }
        lblMenu(index) = label;
    }
    QFont title = power::ConsoleFont();
    title.setUnderline(true);
    lblMenu(0)->setFont(title);

    lblStartReactorCheck->SetCaption(QStringLiteral("RESTART REACTOR"));
    PlaceTextBoxes();

    // Self-diagnostic page: eight checks in two columns.
    const QStringList startup = power::StartupCaptions();
    HeaderAndBuild(this, lblStartup, startup);
    lblStartup(2) = Caption(this, 1080, 1300, startup.at(2), 8190, 840);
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
        lblStartup(row.captionIndex) =
            Caption(this, row.captionLeft, row.top, startup.at(row.captionIndex), row.valueLeft - row.captionLeft);
        lblStartupChecks(row.check) = ValueLabel(this, row.valueLeft, row.top, 465);
    }

    // Spatial rupture page.
    const QStringList rupture = power::RuptureCaptions();
    HeaderAndBuild(this, lblRupture, rupture);
    lblRupture(2) = Caption(this, 1080, 1440, rupture.at(2), 8190, 900);
    lblRupture(3) = Caption(this, 1080, 2520, rupture.at(3), 3360 - 1080);

    // Energy confinement page.
    const QStringList confine = power::ConfineCaptions();
    HeaderAndBuild(this, lblConfine, confine);
    lblConfine(2) = Caption(this, 1080, 1440, confine.at(2), 8190, 900);
    lblConfine(3) = Caption(this, 1080, 2400, confine.at(3), 3840 - 1080);
    lblConfine(4) = Caption(this, 1080, 2820, confine.at(4), 3840 - 1080);
    lblConfine(5) = MessageLabel(this, 1080, 3480, 8250, 1665, confine.at(5));
    lblConfineCheck(0) = ValueLabel(this, 3840, 2400, 900);
    lblConfineCheck(1) = ValueLabel(this, 3840, 2820, 900);
    lblConfineCheck(1)->SetCaption(power::ConfineCode(5, 3));

    // Large scale page.
    const QStringList largeScale = power::LargeScaleCaptions();
    HeaderAndBuild(this, lblLargeScale, largeScale);
    lblLargeScale(2) = Caption(this, 1080, 1440, largeScale.at(2), 8190, 900);
    lblLargeScale(3) = MessageLabel(this, 1020, 3540, 8250, 1665, largeScale.at(3));
    lblLargeScale(4) = Caption(this, 1020, 2340, largeScale.at(4), 4440 - 1020);
    lblLargeScale(5) = Caption(this, 1020, 2760, largeScale.at(5), 4440 - 1020);
    lblLargeScaleCheck(0) = ValueLabel(this, 4440, 2340, 1500);
    lblLargeScaleCheck(1) = ValueLabel(this, 4440, 2760, 1500);

    // Stabilization page.
    const QStringList stabilize = power::StabilizeCaptions();
    HeaderAndBuild(this, lblStabilize, stabilize);
    lblStabilize(3) = Caption(this, 1080, 1440, stabilize.at(3), 8190, 1200);
    lblStabilize(2) = Caption(this, 1080, 2940, stabilize.at(2), 5280 - 1080);

    // Grid connection page.
    const QStringList grid = power::GridCaptions();
    HeaderAndBuild(this, lblGrid, grid);
    lblGrid(2) = Caption(this, 1080, 1800, grid.at(2), 4080 - 1080);
    lblGrid(3) = Caption(this, 1080, 2220, grid.at(3), 4080 - 1080);
    lblGrid(4) = MessageLabel(this, 1080, 3240, 8190, 1965, grid.at(4), kOrange);
    lblGridCheck(0) = ValueLabel(this, 4080, 1800, 1500);
    lblGridCheck(1) = ValueLabel(this, 4080, 2220, 1500);

    // Reaction page, with its read-only advanced block.
    const QStringList reaction = power::ReactionCaptions();
    HeaderAndBuild(this, lblReaction, reaction);
    lblReaction(3) = Caption(this, 1080, 1300, reaction.at(3), 8190, 1080);
    lblReaction(2) = Caption(this, 1020, 2400, reaction.at(2), 3240 - 1020);
    lblReaction(4) = Caption(this, 1080, 3000, reaction.at(4), 8190, kLine, kOrange);
    for (int row = 0; row < 6; ++row) {
        const int top = 3420 + 300 * row;
        lblReaction(5 + row) = Caption(this, 1080, top, reaction.at(5 + row), 4320 - 1080, kLine, kOrange);
        lblReaction(11 + row) = ValueLabel(this, 4320, top, 2700, kDarkRed);
        lblReaction(11 + row)->setCursor(Qt::ArrowCursor);  // read-only
        lblReaction(11 + row)->SetCaption(reaction.at(11 + row));
    }

    // Emergency page.
    const QStringList emergency = power::EmergencyCaptions();
    HeaderAndBuild(this, lblEmergency, emergency);
    lblEmergency(2) = Caption(this, 1080, 1440, emergency.at(2), 8190, 1500);
    const int emergencyTops[4][2] = {{3060, 3060}, {3480, 3480}, {3900, 3900}, {4320, 4380}};
    for (int setting = 0; setting < 4; ++setting) {
        lblEmergency(3 + setting) =
            Caption(this, 1080, emergencyTops[setting][0], emergency.at(3 + setting), 4320 - 1080);
        lblEmergencyCheck(setting) = ValueLabel(this, 4320, emergencyTops[setting][1], 2700);
    }

    // The fixed pages.
    const QStringList distribution = power::PowerDistCaptions();
    lblPowerDist(0) = Caption(this, 1080, 1080, distribution.at(0), 6000, kLine, kWhite);
    lblPowerDist(1) = Caption(this, 7200, 1080, distribution.at(1), 2100, kLine, kWhite);
    lblPowerDist(2) = Caption(this, 1080, 1500, distribution.at(2), 8190, 3465);
    const QStringList advanced = power::AdvancedCaptions();
    HeaderAndBuild(this, lblAdvanced, advanced);
    // Seven lines of the console face, whose lines stand taller than the 1665 twips the page once gave them.
    lblAdvanced(2) = Caption(this, 1500, 2220, advanced.at(2), 7410, 1890);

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
        return lblLargeScaleCheck(0)->Caption() == QStringLiteral("DISABLED") ? kLevelDisabledHover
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
    onHover(lblStartReactorCheck, [] { return kStartHover; });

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
        vb::SetVisible(*lblMessage, true);
        vb::SetVisible(*txtMessage, true);
        modSounds.Play_Click4();
    } else {
        vb::SetVisible(*lblMessage, false);
        vb::SetVisible(*txtMessage, false);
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
            item.SetForeColor(kWhite);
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

void FrmLPPlant::ShowGroup(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        vb::SetVisible(*control, true);
}

void FrmLPPlant::ShowAll(const vb::VbArray<vb::VbLabel*>& labels)
{
    for (int32_t index = labels.LBound(); index <= labels.UBound(); ++index)
        vb::SetVisible(*labels(index), true);
}

void FrmLPPlant::OpenPage(const power::PlantMenuItem& item)
{
    switch (item.page) {
    case PlantPage::SubMenu:
        break;
    case PlantPage::SelfDiagnostic:
        ShowAll(lblStartup);
        ShowAll(lblStartupChecks);
        ShowGroup({StartupLine, lblStartupMessage});
        for (int16_t index = 0; index <= 7; ++index)
            lblStartupChecks(index)->SetForeColor(palette::kLabelRestFore);
        lblStartupMessage->SetCaption(QString());
        break;
    case PlantPage::SpatialRupture:
        ShowAll(lblRupture);
        ShowGroup({lblRuptureCheck});
        break;
    case PlantPage::EnergyConfinement:
        ShowAll(lblConfine);
        ShowAll(lblConfineCheck);
        ShowGroup({ConfinementLine});
        lblConfine(5)->SetCaption(QString());
        break;
    case PlantPage::LargeScale:
        ShowAll(lblLargeScale);
        ShowAll(lblLargeScaleCheck);
        ShowGroup({LargeScaleLine});
        lblLargeScale(3)->SetCaption(QString());
        break;
    case PlantPage::Stabilization:
        ShowAll(lblStabilize);
        ShowGroup({lblStabilizeCheck});
        break;
    case PlantPage::GridConnection:
        ShowAll(lblGrid);
        ShowAll(lblGridCheck);
        ShowGroup({GridLine});
        lblGrid(4)->SetCaption(QString());
        break;
    case PlantPage::Distribution:
        lblPowerDist(2)->SetCaption(item.distributionText);
        ShowAll(lblPowerDist);
        break;
    case PlantPage::Reaction:
        ShowAll(lblReaction);
        ShowGroup({ReactionLine, lblReactionCheck});
        break;
    case PlantPage::Emergency:
        ShowAll(lblEmergencyCheck);
        ShowAll(lblEmergency);
        break;
    case PlantPage::Advanced:
        ShowAll(lblAdvanced);
        break;
    case PlantPage::StartReactor:
        modSounds.Play_Warn();
        ShowGroup({lblStartReactor, lblStartReactorCheck});
        break;
    }
}

void FrmLPPlant::HidePanelControls()
{
    const auto hideAll = [](const vb::VbArray<vb::VbLabel*>& labels) {
        for (int32_t index = labels.LBound(); index <= labels.UBound(); ++index)
            vb::SetVisible(*labels(index), false);
    };
    const auto hide = [](QWidget* control) { vb::SetVisible(*control, false); };
    hideAll(lblStartup);
    hideAll(lblStartupChecks);
    hide(StartupLine);
    hide(lblStartupMessage);
    lblStartupMessage->SetCaption(QString());
    hideAll(lblAdvanced);
    hideAll(lblEmergencyCheck);
    hideAll(lblEmergency);
    hideAll(lblReaction);
    hide(ReactionLine);
    hide(lblReactionCheck);
    hideAll(lblPowerDist);
    hideAll(lblRupture);
    hide(lblRuptureCheck);
    hideAll(lblConfine);
    hideAll(lblConfineCheck);
    hide(ConfinementLine);
    hideAll(lblLargeScale);
    hideAll(lblLargeScaleCheck);
    hide(LargeScaleLine);
    hideAll(lblStabilize);
    hide(lblStabilizeCheck);
    hideAll(lblGrid);
    hideAll(lblGridCheck);
    hide(GridLine);
    hide(lblHelp);
    hide(lblMessage);
    hide(txtMessage);
    hide(lblStartReactor);
    hide(lblStartReactorCheck);
    hide(txtStartReactor);
    hide(StartReactorLine);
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
    vb::SetVisible(*StartReactorLine, true);
    vb::SetVisible(*txtStartReactor, true);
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
