/*
 * Checks that the plant console form builds each of its pages with the placement, caption,
 * colours, alignment and font set out for every control. Each test builds a list of ControlRow
 * entries through the small helpers Text, Field, Message and HeaderAndBuild, then hands the whole
 * list to tst::ExpectControlsAsTabled, which does the comparing. Placements are written in twips.
 * Where a row leaves its place or caption out, the test checks that control afterwards with direct
 * expectations, such as pixel ranges, caption length and caption ends, or line end points.
 */
#include "platform/BgrColor.h"
#include "platform/widgets/VbLine.h"
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "windows/plant/FrmLPPlant.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tst::ControlRow;
using tst::Face;
using tst::Indexed;
using tst::kTransparent;
using tst::Units;

// Colours shared by the rows. Green is the default text colour, red the default value colour and
// black the boxed background.
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kOrange(255, 128, 0);
const QColor kBlack(0, 0, 0);
// Every console row uses this face. The bold variant is used for value boxes and for the startup
// message.
const Face kConsole{QStringLiteral("Lucida Console"), 11.25};
const Face kConsoleBold{QStringLiteral("Lucida Console"), 11.25, true};

// Rows of the console's pages, in twips. A text over the console picture: transparent and left-aligned.
ControlRow Text(const QString& name, const QWidget* label, std::optional<QRect> at, std::optional<QString> caption,
                const QColor& colour = kGreen)
{
    // Text leaves out the background box: back is kTransparent. The caller can still change
    // alignment or face on the returned row, as the menu title does.
    return {.name = name, .control = label, .at = at, .units = Units::Twips, .caption = std::move(caption),
            .fore = colour, .back = kTransparent, .alignment = Qt::AlignLeft, .face = kConsole};
}

// A field's caption and its value on one row: the caption at `top` (and `left`, where the table gives it), the
// value a black box of centred bold text at `valueLeft` on the same row unless the table says otherwise.
void Field(std::vector<ControlRow>& rows, const QString& name, const QWidget* label, const QString& caption,
           int left, int top, const QString& valueName, const QWidget* value, int valueLeft,
           std::optional<int> valueTop = std::nullopt, const QColor& colour = kGreen,
           const QColor& valueColour = kRed)
{
    // The caption row gets a zero-sized rect at (left, top), so only its position is given.
    // Callers on most pages pass a left of -1.
    rows.push_back(Text(name, label, QRect(left, top, 0, 0), caption, colour));
    // The value's top falls back to the caption's top through value_or. Its row always comes
    // second, so callers reach it through rows.back() and the caption row through rows[size - 2].
    rows.push_back({.name = valueName, .control = value, .at = QRect(valueLeft, valueTop.value_or(top), 0, 0),
                    .units = Units::Twips, .fore = valueColour, .back = kBlack, .alignment = Qt::AlignHCenter,
                    .face = kConsoleBold});
}

// A message area: a black box of left-aligned text.
ControlRow Message(const QString& name, const QWidget* label, const QRect& at, const QString& caption,
                   const QColor& colour = kRed, const Face& face = kConsole)
{
    // Unlike Field rows, a message row gives a full rect with width and height.
    return {.name = name, .control = label, .at = at, .units = Units::Twips, .caption = caption, .fore = colour,
            .back = kBlack, .alignment = Qt::AlignLeft, .face = face};
}

// A page's header and build label: white, in the top left and top right corners of the page.
void HeaderAndBuild(std::vector<ControlRow>& rows, const vb::VbArray<vb::VbLabel*>& labels, const char* array,
                    const QString& header)
{
    // Both rows pass std::nullopt for their place, so the table does not check their position. The
    // fixed ranges below check it instead.
    rows.push_back(Text(Indexed(array, 0), labels(0), std::nullopt, header, kWhite));
    // Every settings page shows the same build caption.
    rows.push_back(Text(Indexed(array, 1), labels(1), std::nullopt, QStringLiteral("Build 14.1340.5"), kWhite));
    // Tags any failure below with the array name, so a failing page can be told apart from the
    // others.
    SCOPED_TRACE(array);
    const QRect headerAt = labels(0)->geometry();
    const QRect buildAt = labels(1)->geometry();
    // geometry() is in pixels, and multiplying by 15 turns it into twips. For example, an x of 70
    // pixels gives 1050 twips, which lies inside the allowed 1020 to 1080.
    EXPECT_GE(headerAt.x() * 15, 1020);
    EXPECT_LE(headerAt.x() * 15, 1080);
    EXPECT_GE(headerAt.y() * 15, 1020);
    EXPECT_LE(headerAt.y() * 15, 1140);
    EXPECT_GE(buildAt.x() * 15, 7200);
    EXPECT_LE(buildAt.x() * 15, 7260);
    // The build label must sit on exactly the header's row, in pixels, not only within a range.
    EXPECT_EQ(buildAt.y(), headerAt.y());
}

// Uses the GameFixture setup unchanged. The frmLPPlant form the tests read comes through that
// fixture.
class PlantLayout : public GameFixture {};

TEST_F(PlantLayout, TheMenuColumnsControlsHaveTheirDesignedPlacesCaptionsAndColours)
{
    FrmLPPlant& f = *frmLPPlant;
    // Background of the six menu items. Only the menu column uses it.
    const QColor lightBlue(128, 128, 255);
    ControlRow title = Text("lblMenu(0)", f.lblMenu(0), QRect(10320, 1020, 3675, 255),
                            QStringLiteral("Power Plant Control System"));
    // The title and the name row are centred, not left-aligned, and the title is also underlined.
    // face is always set by Text, so dereferencing it here is sound.
    title.alignment = Qt::AlignHCenter;
    title.face->underline = true;
    ControlRow name = Text("lblMenu(7)", f.lblMenu(7), QRect(10320, 1320, 3675, 255), QStringLiteral("Main Menu"));
    name.alignment = Qt::AlignHCenter;
    std::vector<ControlRow> rows = {title, name};
    const char* const items[] = {"STARTUP", "POWER DISTRIBUTION", "REACTION SETTINGS", "EMERGENCY SYSTEMS",
                                 "ADVANCED", "ATTEMPT STARTUP"};
    // Menu items 1 to 6 step down by 420 twips. Index 1 sits at 1680, and index 6 sits at 1680 +
    // 420 * 5 = 3780.
    for (int index = 1; index <= 6; ++index)
        rows.push_back({.name = Indexed("lblMenu", index), .control = f.lblMenu(index),
                        .at = QRect(10320, 1680 + 420 * (index - 1), 3675, 255), .units = Units::Twips,
                        .caption = QString::fromLatin1(items[index - 1]), .fore = kWhite, .back = lightBlue,
                        .alignment = Qt::AlignHCenter, .face = kConsole});
    tst::ExpectControlsAsTabled(rows);
}

TEST_F(PlantLayout, TheSettingsPagesAreBuiltAsTheirTablesLayThemOut)
{
    FrmLPPlant& f = *frmLPPlant;
    std::vector<ControlRow> rows;

    // Self-diagnostic.
    HeaderAndBuild(rows, f.lblStartup, "lblStartup", "Power System: Self-Diagnostic Module");
    rows.push_back(Text("lblStartup(2)", f.lblStartup(2), std::nullopt,
                        "WARNING: Do not disable the ion beam check; doing so could cause permanent damage to this "
                        "plant under some circumstances."));
    // One row per startup check. caption is the lblStartup index of its label and text is that
    // label's caption. left, top and valueLeft are twip positions.
    struct Check {
        int caption;
        const char* text;
        int left, top, valueLeft;
    };
    // The lblStartup indices do not run in order. For example, check 2 uses lblStartup(7). The
    // first five checks share a value column at 3720 and the last three share one at 8640.
    const Check checks[] = {{3, "Electronics Check:", 1260, 2160, 3720},
                            {4, "Ion Beam Check:", 1260, 2520, 3720},
                            {7, "Artilect Check:", 1560, 2880, 3720},
                            {8, "Data Core Check:", 1260, 3240, 3720},
                            {9, "Grid Safety Check:", 1260, 3600, 3720},
                            {6, "Energy Storage Check:", 5700, 2160, 8640},
                            {5, "Spatial Displacement Check:", 4860, 2520, 8640},
                            {10, "Emergency Systems Check:", 5340, 2880, 8640}};
    // check is both the index into checks and the lblStartupChecks index of the value box, so the
    // values run 0 to 7 in table order.
    for (int check = 0; check <= 7; ++check) {
        const Check& c = checks[check];
        Field(rows, Indexed("lblStartup", c.caption), f.lblStartup(c.caption), QString::fromLatin1(c.text), c.left,
              c.top, Indexed("lblStartupChecks", check), f.lblStartupChecks(check), c.valueLeft);
        // rows.back() is the value row just added by Field. Only the startup values get a width,
        // 465 twips; every other Field row keeps 0.
        rows.back().at->setWidth(465);
    }
    rows.push_back(Message("lblStartupMessage", f.lblStartupMessage, {1080, 4140, 8205, 1095}, "TEST", kRed,
                           kConsoleBold));

    // Spatial rupture.
    HeaderAndBuild(rows, f.lblRupture, "lblRupture", "Power System: Spatial Rupture Module");
    rows.push_back(Text("lblRupture(2)", f.lblRupture(2), std::nullopt,
                        "The spatial rupture module cannot be validated; it may not operate correctly. Please use "
                        "with caution. A spatial rupture is required for the operation of this power plant."));
    Field(rows, "lblRupture(3)", f.lblRupture(3), "Spatial Rupture:", 1080, 2520, "lblRuptureCheck",
          f.lblRuptureCheck, 3360);

    // Energy confinement.
    HeaderAndBuild(rows, f.lblConfine, "lblConfine", "Power System: Energy Confinement Module");
    rows.push_back(Text("lblConfine(2)", f.lblConfine(2), std::nullopt,
                        "The energy confinement module has been corrupted. Please proceed with caution. Some values "
                        "may not behave as expected."));
    Field(rows, "lblConfine(3)", f.lblConfine(3), "Energy Confinement:", -1, 2400, "lblConfineCheck(0)",
          f.lblConfineCheck(0), 3840);
    Field(rows, "lblConfine(4)", f.lblConfine(4), {}, -1, 2820, "lblConfineCheck(1)", f.lblConfineCheck(1), 3840);
    // rows[size - 2] is lblConfine(4)'s caption row, which was passed an empty caption. Resetting
    // it means the table does not compare that caption. Its length is checked after the table
    // instead.
    rows[rows.size() - 2].caption.reset();  // garbled, below
    // The value box's caption is compared exactly, against this fixed string.
    rows.back().caption = QString::fromUtf8("\u2021\u00D7\u0160");
    rows.push_back(Message("lblConfine(5)", f.lblConfine(5), {1080, 3480, 8250, 1665}, {}));
    // The message row is built with an empty caption and then reset, so its text is not compared.
    rows.back().caption.reset();

    // Large scale.
    HeaderAndBuild(rows, f.lblLargeScale, "lblLargeScale", "Power System: Large Scale Module");
    rows.push_back(Text("lblLargeScale(2)", f.lblLargeScale(2), std::nullopt,
                        "This module controls the amount of power produced by the energy plant. Please use caution: "
                        "test have revealed that all possible settings may not be valid."));
    Field(rows, "lblLargeScale(4)", f.lblLargeScale(4), "Enable Scalar Production:", -1, 2340,
          "lblLargeScaleCheck(0)", f.lblLargeScaleCheck(0), 4440);
    Field(rows, "lblLargeScale(5)", f.lblLargeScale(5), "Production Level:", -1, 2760, "lblLargeScaleCheck(1)",
          f.lblLargeScaleCheck(1), 4440);
    rows.push_back(Message("lblLargeScale(3)", f.lblLargeScale(3), {1020, 3540, 8250, 1665}, "Test Data"));

    // Stabilization.
    HeaderAndBuild(rows, f.lblStabilize, "lblStabilize", "Power System: Stabilization Module");
    rows.push_back(Text("lblStabilize(3)", f.lblStabilize(3), std::nullopt,
                        "Error code 13: File not found. Drive point missing; the network could not be contacted. "
                        "Incorrect error code returned. Some settings may have been lost; other settings may not be "
                        "present. Please advise."));
    Field(rows, "lblStabilize(2)", f.lblStabilize(2), "Stabilize Zero-Point Reaction:", -1, 2940,
          "lblStabilizeCheck", f.lblStabilizeCheck, 5280);

    // Grid connection.
    HeaderAndBuild(rows, f.lblGrid, "lblGrid", "Power System: Grid Connection Module");
    Field(rows, "lblGrid(2)", f.lblGrid(2), "Upload Power To Grid:", -1, 1800, "lblGridCheck(0)", f.lblGridCheck(0),
          4080);
    Field(rows, "lblGrid(3)", f.lblGrid(3), "Grid Type:", -1, 2220, "lblGridCheck(1)", f.lblGridCheck(1), 4080);
    rows.push_back(Message("lblGrid(4)", f.lblGrid(4), {1080, 3240, 8190, 1965}, "Text", kOrange));

    // Reaction, with its read-only advanced block in orange and dark red.
    HeaderAndBuild(rows, f.lblReaction, "lblReaction", "Power System: Reaction Module");
    // Both place and caption are left out. This caption is checked further down by its length,
    // start and end.
    rows.push_back(Text("lblReaction(3)", f.lblReaction(3), std::nullopt, std::nullopt));
    Field(rows, "lblReaction(2)", f.lblReaction(2), "Reaction Schema:", -1, 2400, "lblReactionCheck",
          f.lblReactionCheck, 3240);
    rows.push_back(Text("lblReaction(4)", f.lblReaction(4), QRect(1080, 3000, 0, 0), "Advanced Settings", kOrange));
    const char* const advanced[] = {"Baumann Converter:", "Starlight Constant:", "Interdimensional Relay:",
                                    "Port Settings:", "Protocol Version:", "Target Schema:"};
    const int advancedTops[] = {3420, 3720, 4020, 4320, 4620, 4920};
    // Advanced row r uses lblReaction(5 + r) for its caption and lblReaction(11 + r) for its
    // value, both in the same array. For example, row 5 uses indices 10 and 16. The value colour
    // is a darker red than kRed.
    for (int row = 0; row < 6; ++row)
        Field(rows, Indexed("lblReaction", 5 + row), f.lblReaction(5 + row), QString::fromLatin1(advanced[row]), -1,
              advancedTops[row], Indexed("lblReaction", 11 + row), f.lblReaction(11 + row), 4320, std::nullopt,
              kOrange, QColor(192, 0, 0));

    // Emergency.
    HeaderAndBuild(rows, f.lblEmergency, "lblEmergency", "Power System: Emergency Module");
    rows.push_back(Text("lblEmergency(2)", f.lblEmergency(2), std::nullopt,
                        "These settings determine the behavior of this base in the event of a critical malfunction. "
                        "Please choose these settings carefully: in the event of a real emergency it is highly "
                        "unlikely that you will have the time to come back, change the settings, and replay the "
                        "emergency."));
    const char* const emergency[] = {"Power Options:", "Warning Siren:", "Sensitivity:", "Warning System:"};
    // Caption and value tops match on every row except the last, where the value box sits 60 twips
    // lower: 4380 against 4320.
    const int captionTops[] = {3060, 3480, 3900, 4320};
    const int valueTops[] = {3060, 3480, 3900, 4380};
    for (int setting = 0; setting < 4; ++setting)
        Field(rows, Indexed("lblEmergency", 3 + setting), f.lblEmergency(3 + setting),
              QString::fromLatin1(emergency[setting]), -1, captionTops[setting], Indexed("lblEmergencyCheck", setting),
              f.lblEmergencyCheck(setting), 4320, valueTops[setting]);

    // Checks every page's rows in one call. The direct checks below cover what the rows left out.
    tst::ExpectControlsAsTabled(rows);

    // Covers lblConfine(4)'s caption, whose row was reset above.
    EXPECT_EQ(f.lblConfine(4)->Caption().size(), 17);
    const QString reaction = f.lblReaction(3)->Caption();
    // Only the length, start and end of this caption are compared, not its full text.
    EXPECT_EQ(reaction.size(), 179);
    EXPECT_TRUE(reaction.startsWith("This page controls the type of reaction attempted by this device. Individual "
                                    "advanced settings can only be changed by an administrator. For more i"));
    EXPECT_TRUE(reaction.endsWith(" overrun by oysters? No"));

    // The green rules across the pages.
    const std::pair<const vb::VbLine*, int> rules[] = {{f.StartupLine, 4020}, {f.ConfinementLine, 3300},
                                                       {f.LargeScaleLine, 3360}, {f.GridLine, 3060},
                                                       {f.ReactionLine, 2820}};
    // Each rule must be horizontal, with both ends at the given y. Its ends may sit at either of
    // two x values.
    for (const auto& [line, y] : rules) {
        SCOPED_TRACE(y);
        EXPECT_EQ(line->Y1(), y);
        EXPECT_EQ(line->Y2(), y);
        EXPECT_TRUE(line->X1() == 1020 || line->X1() == 1080) << line->X1();
        EXPECT_TRUE(line->X2() == 9300 || line->X2() == 9360) << line->X2();
        // BorderColor is in BGR order, so it is converted before being compared with kGreen.
        EXPECT_EQ(vb::ColorFromBgr(line->BorderColor()), kGreen);
    }
}

TEST_F(PlantLayout, TheFixedPagesAreBuiltAsTheirTablesLayThemOut)
{
    FrmLPPlant& f = *frmLPPlant;
    ControlRow start = Text("lblStartReactor", f.lblStartReactor, QRect(1140, 1440, 8130, 735),
                            "Warning! This reactor is no longer in perfect working order and may behave in unexpected "
                            "and unpredictable ways. Are you sure you want to start the reactor?");
    // 75 / 15 evaluates to 5. It lets the height run past the designed 735 by that slack.
    start.heightSlack = 75 / 15;  // three lines of the console face rather than the designed two and a half
    ControlRow advanced = Text("lblAdvanced(2)", f.lblAdvanced(2), QRect(1500, 2220, 7410, 1665),
                               "WARNING: This is a secure area; unauthorized access is not allowed. Biometric sensors "
                               "indicate that your DNA and brain patterns do not match any person who has access to "
                               "this system. This section of the program has therefore denied you access. If you "
                               "believe that you have received this message in error please see your system "
                               "administrator.");
    // 225 / 15 evaluates to 15.
    advanced.heightSlack = 225 / 15;  // seven lines of the console face
    // The fixed pages are checked in one table with no direct expectations after it.
    // lblAdvanced(0) and (1) give only a top through their -1 left and zero size.
    tst::ExpectControlsAsTabled({
        Text("lblPowerDist(0)", f.lblPowerDist(0), QRect(1080, 1080, 0, 0), "Power System: Distribution Module",
             kWhite),
        Text("lblPowerDist(1)", f.lblPowerDist(1), QRect(7200, 1080, 0, 0), "Build 14.1340.5", kWhite),
        Text("lblPowerDist(2)", f.lblPowerDist(2), QRect(1080, 1500, 8190, 3465), std::nullopt),
        Text("lblAdvanced(0)", f.lblAdvanced(0), QRect(-1, 1020, 0, 0), "Power System: Advanced Module", kWhite),
        Text("lblAdvanced(1)", f.lblAdvanced(1), QRect(-1, 1020, 0, 0), "Build 14.1340.5", kWhite),
        advanced,
        start,
        {.name = "lblStartReactorCheck", .control = f.lblStartReactorCheck, .at = QRect(3780, 2340, 2550, 255),
         .units = Units::Twips, .caption = QStringLiteral("RESTART REACTOR"), .fore = kRed, .back = kBlack},
    });
}

}  // namespace
