// The plant console's controls and pages, as the console face was drawn (in twips).
#include "windows/plant/FrmLPPlant.h"

#include "engine/plant/PlantPages.h"

namespace {

// The menu column.
constexpr int kMenuLeft = 10320;
// Each menu slot is one text line high; the width spans the column from kMenuLeft to 13995 twips.
constexpr int kMenuWidth = 3675;
constexpr int kMenuHeight = 255;
// Tops by lblMenu index: 0 is the title, 1 to 6 the items stepping 420 twips down from 1680, and 7
// the "Main Menu" name tucked between the title and the first item at 1320.
constexpr int kMenuTops[8] = {1020, 1680, 2100, 2520, 2940, 3360, 3780, 1320};

// One text line of the console font (15 pixels) with room for its descenders, in twips.
constexpr int kLine = 285;
// The start button stands on one line of the face, as designed.
constexpr int kStartButtonHeight = 255;
// The page area's right edge, where descriptions and messages end.
constexpr int kPageRight = 9300;

// A row of the console face, which was drawn in twips.
vb::LabelDescription InTwips(vb::LabelDescription row)
{
    // Every row built here gives its rectangle in twips, so the units are set once here rather
    // than at each call.
    row.units = vb::Units::Twips;
    return row;
}

// A label of a page in the console's typeface, hidden until its page opens.
vb::LabelDescription PageText(int left, int top, int width, int height, const QString& caption, uint32_t fore)
{
    // power::PageText supplies the page-label defaults; only the font is replaced, so every page
    // label uses the console typeface.
    vb::LabelDescription text = InTwips(power::PageText({left, top, width, height}, caption, fore));
    text.font = power::ConsoleFont();
    return text;
}

// A description or field caption: green over the console picture, running to the page's right edge.
vb::LabelDescription Caption(int left, int top, const QString& caption, int width = 0, int height = kLine,
                             uint32_t fore = palette::kGreen)
{
    // A width of 0 runs the label to kPageRight: a caption at left 1080 gets width 8220, ending at
    // 9300. Callers passing 8190 end 30 twips short of that edge.
    return PageText(left, top, width > 0 ? width : kPageRight - left, height, caption, fore);
}

// A page's header and build, its first two labels.
vb::LabelDescription Header(const QStringList& captions, int top = 1020)
{
    // The header takes captions[0] at 1080, 6000 wide and white; Build takes captions[1], so each
    // caption list must hold at least two entries.
    return Caption(1080, top, captions.at(0), 6000, kLine, palette::kWhite);
}

// The build sits at 7200 with width 2100, so its right edge lands exactly on kPageRight (9300).
vb::LabelDescription Build(const QStringList& captions, int top = 1020)
{
    return Caption(7200, top, captions.at(1), 2100, kLine, palette::kWhite);
}

// A value label: a click changes it.
vb::LabelDescription Value(int left, int top, int width, uint32_t fore = palette::kLabelRestFore, int height = kLine)
{
    // The caption starts empty ({}); value labels get their text when painted from the game state,
    // except where a caller sets one here. Height defaults to one console line.
    return InTwips(power::PageValueButton({left, top, width, height}, {}, fore));
}

// A message area: red text on a black box.
vb::LabelDescription Message(int left, int top, int width, int height, const QString& caption,
                             uint32_t fore = palette::kLabelRestFore, bool bold = false)
{
    // Messages use a larger 11.25-point console font and a black back, unlike the transparent
    // captions.
    vb::LabelDescription message = PageText(left, top, width, height, caption, fore);
    message.font = power::ConsoleFont(11.25, bold);
    message.back = palette::kBlack;
    return message;
}

QRect MenuPlace(int index)
{
    // The index is the lblMenu index and picks its top from kMenuTops; left, width and height are
    // shared by all eight slots.
    return {kMenuLeft, kMenuTops[index], kMenuWidth, kMenuHeight};
}

// The menu column: its title and the menu's name transparent and green, the items white on light blue.
vb::LabelDescription MenuName(int index, const QString& caption)
{
    // Names are centred and never wrap, so a long name is clipped rather than pushed onto a second
    // line of the narrow slot.
    vb::LabelDescription name = InTwips(power::PageText(MenuPlace(index), caption, palette::kGreen));
    name.font = power::ConsoleFont();
    name.alignment = Qt::AlignCenter;
    name.wordWrap = false;
    return name;
}

vb::LabelDescription MenuItem(int index, const QString& caption)
{
    // Items keep power::PageMenuItem's colours and alignment; only the font and wrapping are set
    // here.
    vb::LabelDescription item = InTwips(power::PageMenuItem(MenuPlace(index), caption));
    item.font = power::ConsoleFont();
    item.wordWrap = false;
    return item;
}

vb::VbLine* Rule(QWidget* form, int x1, int y, int x2)
{
    // Both ends share y, so the rule is horizontal; it starts hidden and shows only with the page
    // it is listed on.
    auto* line = new vb::VbLine(form, x1, y, x2, y);
    line->SetBorderColor(palette::kGreen);
    vb::SetVisible(*line, false);
    return line;
}

frontend::TextBox* LogBox(QWidget* form, const QString& name)
{
    // NoFocus keeps the text box from taking keyboard focus, so keys keep reaching the form's own
    // handlers.
    auto* box = new frontend::TextBox(form, name);
    box->setFocusPolicy(Qt::NoFocus);
    power::SetUpLogBox(*box, palette::kGreen);
    return box;
}

}  // namespace

void FrmLPPlant::LayOutPages()
{
    // Set before any control is made, so controls that take the form's font get the console
    // typeface.
    setFont(power::ConsoleFont());
    // The help label starts without text; its 2100-twip height leaves room for several wrapped
    // lines.
    lblHelp = vb::MakeLabel(this, Caption(1080, 1080, QString(), 8190, 2100));
    lblMessage = vb::MakeLabel(this, Caption(1080, 1080, power::StatusHeading(), 8190));
    txtMessage = LogBox(this, QStringLiteral("txtMessage"));
    txtStartReactor = LogBox(this, QStringLiteral("txtStartReactor"));
    // Three lines of the console font: a little taller than the designed two and a half.
    lblStartReactor = vb::MakeLabel(this, Caption(1140, 1440, power::StartWarningText(), 8130, 810));
    // The start button is a value label one face line (255 twips) high, not the usual kLine.
    lblStartReactorCheck =
        vb::MakeLabel(this, Value(3780, 2340, 2550, palette::kLabelRestFore, kStartButtonHeight));
    // This rule ends at 9315, 15 twips past kPageRight, unlike the other pages' rules.
    StartReactorLine = Rule(this, 1080, 2760, 9315);
    StartupLine = Rule(this, 1080, 4020, 9300);
    lblStartupMessage = vb::MakeLabel(
        this, Message(1080, 4140, 8205, 1095, QStringLiteral("TEST"), palette::kLabelRestFore, /*bold=*/true));
    lblRuptureCheck = vb::MakeLabel(this, Value(3360, 2520, 900));
    ConfinementLine = Rule(this, 1020, 3300, 9300);
    LargeScaleLine = Rule(this, 1020, 3360, 9300);
    lblStabilizeCheck = vb::MakeLabel(this, Value(5280, 2940, 900));
    GridLine = Rule(this, 1080, 3060, 9360);
    lblReactionCheck = vb::MakeLabel(this, Value(3240, 2400, 1500));
    ReactionLine = Rule(this, 1080, 2820, 9300);

    // The title is the only menu label with an underline; it is built before the list so its font
    // can be changed.
    vb::LabelDescription title = MenuName(0, QStringLiteral("Power Plant Control System"));
    title.font.setUnderline(true);
    const QStringList startup = power::StartupCaptions();
    const QStringList rupture = power::RuptureCaptions();
    const QStringList confine = power::ConfineCaptions();
    const QStringList largeScale = power::LargeScaleCaptions();
    // Each pair fills one slot of lblMenu with a label made from its description.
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
    // The button's caption is set after creation because Value leaves it empty.
    lblStartReactorCheck->SetCaption(QStringLiteral("RESTART REACTOR"));
    // Runs once the form's font is set, so the boxes are sized from that font's line height.
    PlaceTextBoxes();

    // Self-diagnostic page: eight checks in two columns.
    vb::MakeLabels(this, {
        {lblStartup(0), Header(startup)},
        {lblStartup(1), Build(startup)},
        {lblStartup(2), Caption(1080, 1300, startup.at(2), 8190, 840)},
    });
    // check indexes lblStartupChecks and captionIndex indexes both lblStartup and the startup
    // captions; the caption runs from captionLeft up to valueLeft, where its 465-twip value label
    // begins.
    struct Row {
        int check;
        int captionIndex;
        int captionLeft;
        int valueLeft;
        int top;
    };
    // Left column values at 3720, right column at 8640, rows 360 twips apart. Checks are not in
    // caption order: check 2 labels caption 7, check 5 caption 6 and check 6 caption 5. The first
    // row's caption is 3720 − 1260 = 2460 twips wide.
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

    // The second confinement value is the only settings value made with a caption already in
    // place.
    vb::LabelDescription confineCode = Value(3840, 2820, 900);
    confineCode.caption = power::ConfineCode(5, 3);
    // Field captions end where their value labels start (3360, 3840, 4440), so caption width is
    // value left minus caption left. The confinement message is lblConfine(5) and the large scale
    // message lblLargeScale(3), matching the header's indices.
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

    // In these lists index 3 is the page description and index 2 the caption beside the value
    // label, the reverse of the earlier pages.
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
    // Six rows 300 twips apart, from 3420 down to 4920: orange captions 5..10 at 1080 and dark red
    // values 11..16 at 4320, 2700 wide.
    for (int row = 0; row < 6; ++row) {
        const int top = 3420 + 300 * row;
        vb::LabelDescription advanced = Value(4320, top, 2700, palette::kDarkRed);
        // The advanced values take their text from captions 11..16, so the reaction list needs at
        // least 17 entries.
        advanced.caption = reaction.at(11 + row);
        // The arrow pointer sets these apart from the clickable value labels, whose pointer comes
        // from PageValueButton.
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
    // Each row gives the caption's top and then its value's top; only the last value sits lower,
    // 60 twips below its caption.
    const int emergencyTops[4][2] = {{3060, 3060}, {3480, 3480}, {3900, 3900}, {4320, 4380}};
    // Setting n pairs caption lblEmergency(3 + n) with value lblEmergencyCheck(n).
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
    // Power distribution's header and build sit at 1080, 60 twips lower than the other pages'
    // default 1020.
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
    // The status page shows the status heading and its log box together; the start log is its own
    // page, so the rule and run log can show apart from the start warning and button.
    messagePage_ << lblMessage << txtMessage;
    startPage_ << lblStartReactor << lblStartReactorCheck;
    startLog_ << StartReactorLine << txtStartReactor;
    // Each PlantPage value is added once here; every label array is streamed whole, so all of an
    // array's labels belong to that page.
    AddSettingsPage(power::PlantPage::SelfDiagnostic) << lblStartup << lblStartupChecks << StartupLine << lblStartupMessage;
    AddSettingsPage(power::PlantPage::SpatialRupture) << lblRupture << lblRuptureCheck;
    AddSettingsPage(power::PlantPage::EnergyConfinement) << lblConfine << lblConfineCheck << ConfinementLine;
    AddSettingsPage(power::PlantPage::LargeScale) << lblLargeScale << lblLargeScaleCheck << LargeScaleLine;
    AddSettingsPage(power::PlantPage::Stabilization) << lblStabilize << lblStabilizeCheck;
    AddSettingsPage(power::PlantPage::GridConnection) << lblGrid << lblGridCheck << GridLine;
    AddSettingsPage(power::PlantPage::Distribution) << lblPowerDist;
    AddSettingsPage(power::PlantPage::Reaction) << lblReaction << ReactionLine << lblReactionCheck;
    AddSettingsPage(power::PlantPage::Emergency) << lblEmergencyCheck << lblEmergency;
    AddSettingsPage(power::PlantPage::Advanced) << lblAdvanced;
}
