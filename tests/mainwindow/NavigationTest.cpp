/*
 * Tests navigation in the main window: turns, diagonal half-steps, steps through the ahead table,
 * gated exits, area hops, the vending view and the transporter's departure. Each test puts the
 * player on a node with Place, clicks an arrow or fires a timer by hand, then checks the world,
 * position and heading through ExpectAt. Arrow visibility, the turn and slide timers and
 * modTransition's state show whether a turn has finished or is still pending. The fixture turns
 * transitions off so each click lands at once; tests that need a slide turn them back on after
 * Place.
 */
#include "engine/ModCamera.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModTransition.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmSequence.h"
#include "windows/vending/FrmVending.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// A place in the game plus a heading. The tests show headings 1 to 4 as the four sides and 5 to 8
// as the diagonals between them; for example, a right turn from 1 shows 5 and then goes on to 2.
struct Node {
    int16_t world, position, heading;
};

class Navigation : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // With slides off, a click moves the player at once and later clicks are not ignored
        // because a slide is still running.
        modGlobal.blnUseTransitions = false;
        modGlobal.StartTheGame();
    }

    // Loads the node's picture as well, so strCurrentImage matches the node before any click and a
    // test can tell whether a turn changed it.
    static void Place(const Node& node)
    {
        PlacePlayer(node.world, node.position, node.heading);
        modTransition.LoadImage();
    }

    static void ExpectAt(const Node& node, const char* what = "")
    {
        EXPECT_EQ(modGlobal.intWorld, node.world) << what;
        EXPECT_EQ(modGlobal.intPosition, node.position) << what;
        EXPECT_EQ(modGlobal.intFacing, node.heading) << what;
    }

    static bool ArrowsShown()
    {
        return vb::IsVisible(*frmMain->imgLeft) && vb::IsVisible(*frmMain->imgRight) &&
               vb::IsVisible(*frmMain->imgAhead);
    }
};

TEST_F(Navigation, TurnsSkipHeadingsWithoutAPicture)
{
    // Beyond the holographic door only north and south are pictured.
    Place({9, 6, 1});
    frmMain->imgRight_Click();
    ExpectAt({9, 6, 3});
    EXPECT_EQ(modTransition.strCurrentImage, modGlobal.strAppPath + QStringLiteral("blueco\\blueo6b.CRJ"));
    frmMain->imgLeft_Click();
    ExpectAt({9, 6, 1});
}

TEST_F(Navigation, ATurnWhereNoHeadingHasAPictureGivesUpAfterNineAndLeavesTheArrowsWorking)
{
    modGlobal.blnUseTransitions = true;
    Place({3, 5, 1});
    const QString shown = modTransition.strCurrentImage;
    // Set after Place, so the picture of node 5 stays loaded while the turn searches a position
    // with no picture at any heading.
    modGlobal.intPosition = 16;  // a position of the hall without any picture
    frmMain->imgRight_Click();
    // Right turns go 1, 5, 2, 6, 3, 7, 4, 8, 1, 5; the ninth step lands on 5, where the search
    // stops.
    EXPECT_EQ(modGlobal.intFacing, 5) << "nine 45-degree turns from north";
    EXPECT_EQ(modTransition.strCurrentImage, shown);
    EXPECT_EQ(modTransition.intTransition, 0) << "no slide started, so nothing may keep the arrows locked";

    // Once the failed turn has given up, intTransition is back at 0, so the ahead click is taken
    // rather than ignored as a click during a slide.
    Place({3, 5, 1});
    frmMain->imgAhead_Click();
    EXPECT_NE(modGlobal.intPosition, 5) << "the next click must be taken";
}

TEST_F(Navigation, ADiagonalIsAHalfStepOutsideTheLab)
{
    Place({1, 1, 1});
    frmMain->imgRight_Click();
    ExpectAt({1, 1, 5}, "the diagonal shows first");
    EXPECT_FALSE(ArrowsShown());
    // The diagonal is shown and the turn waits for tmrTurn to go on to heading 2, with the arrows
    // hidden until then.
    EXPECT_EQ(modGlobal.intTurnPending, 2);
    EXPECT_TRUE(frmMain->tmrTurn->Enabled());

    frmMain->tmrTurn_Timer();
    ExpectAt({1, 1, 2}, "the turn goes on to the next heading");
    EXPECT_TRUE(ArrowsShown());
    EXPECT_EQ(modGlobal.intTurnPending, 0);
    EXPECT_FALSE(frmMain->tmrTurn->Enabled());

    Place({7, 5, 1});
    frmMain->imgLeft_Click();
    // World 7 treats a diagonal as a heading of its own: the turn stops at 8 and starts no timer.
    ExpectAt({7, 5, 8}, "in the lab a diagonal is a heading of its own");
    EXPECT_FALSE(frmMain->tmrTurn->Enabled());
}

TEST_F(Navigation, ATurnPlacesTheHotSpotsOfTheNewHeading)
{
    // The canyon's data panel faces east at (2, 11); a turn towards it shows it, a turn away hides it.
    Place({2, 11, 6});
    vb::SetVisible(*frmMain->imgPanel, false);
    frmMain->imgLeft_Click();
    ExpectAt({2, 11, 2});
    EXPECT_TRUE(vb::IsVisible(*frmMain->imgPanel));
    // Rectangle given in twips and turned into pixels, as the panel's placement for this heading.
    EXPECT_EQ(frmMain->imgPanel->geometry(), QRect(vb::TwipsToPixels(5280), vb::TwipsToPixels(4860),
                                                   vb::TwipsToPixels(855), vb::TwipsToPixels(975)));

    // North-east has no picture there: the turn goes on to the north, where nothing is to be used.
    frmMain->imgLeft_Click();
    ExpectAt({2, 11, 1});
    EXPECT_FALSE(vb::IsVisible(*frmMain->imgPanel));
}

// The half-step's timer fires while the first half of the turn still slides: its click is ignored like any
// other, the view stays on the diagonal and the arrows come back.
TEST_F(Navigation, TheHalfStepDuringASlideStaysOnTheDiagonal)
{
    modGlobal.blnUseTransitions = true;
    Place({1, 1, 1});
    frmMain->imgRight_Click();
    ExpectAt({1, 1, 5}, "the diagonal shows first");
    // Both timers must be running, so that tmrTurn fires while the first half of the turn is still
    // sliding.
    ASSERT_TRUE(frmMain->tmrSlide->Enabled()) << "the turn slides";
    ASSERT_TRUE(frmMain->tmrTurn->Enabled());

    frmMain->tmrTurn_Timer();
    ExpectAt({1, 1, 5}, "the timer's turn is ignored");
    EXPECT_TRUE(ArrowsShown());
    EXPECT_EQ(modGlobal.intTurnPending, 0);
    EXPECT_FALSE(frmMain->tmrTurn->Enabled());
    EXPECT_TRUE(frmMain->tmrSlide->Enabled()) << "the slide goes on to its end";
}

TEST_F(Navigation, AnArrowClickDuringASlideOnlyClosesTheZipMenu)
{
    Place({1, 1, 1});
    vb::SetVisible(*frmMain->frmZip, true);
    // Both nonzero values of intTransition count as a slide: no arrow moves the player and the
    // slide's value is kept.
    for (const int16_t sliding : {int16_t{1}, int16_t{2}}) {
        modTransition.intTransition = sliding;
        frmMain->imgLeft_Click();
        frmMain->imgRight_Click();
        frmMain->imgAhead_Click();
        ExpectAt({1, 1, 1});
        EXPECT_EQ(modTransition.intTransition, sliding);
    }
    EXPECT_FALSE(vb::IsVisible(*frmMain->frmZip));

    // With the zip menu pinned, a click does not close it.
    modGlobal.blnPinZipMenu = true;
    vb::SetVisible(*frmMain->frmZip, true);
    frmMain->imgAhead_Click();
    EXPECT_TRUE(vb::IsVisible(*frmMain->frmZip)) << "a pinned menu stays";
}

TEST_F(Navigation, StepsFollowTheAheadTable)
{
    struct StepCase {
        Node from;
        int16_t entry;  // 0: as the location file has it
        Node to;
    };
    // Entry values up to and including 100 are plain positions that keep the heading. 123 stands
    // for a code that sets both position and heading, as the last row expects.
    const StepCase cases[] = {
        {{1, 1, 1}, 0, {1, 2, 1}},
        {{1, 3, 2}, 0, {1, 4, 1}},     // a code: position 4, heading 1
        {{3, 5, 1}, 100, {3, 100, 1}},  // 100 is still a plain position
        {{3, 5, 1}, 123, {3, 1, 3}},
    };
    for (const StepCase& c : cases) {
        Place(c.from);
        if (c.entry != 0)
            modGlobal.intAhead(c.from.position, c.from.heading) = c.entry;
        frmMain->imgAhead_Click();
        ExpectAt(c.to);
        // Every step in the table, plain or coded, is expected to leave intTransition at 3.
        EXPECT_EQ(modTransition.intTransition, 3);
    }
}

TEST_F(Navigation, GatedExitsOpenWithTheirProgress)
{
    struct GateCase {
        Node from;
        bool* gate;
        Node to;
    };
    const GateCase cases[] = {
        {{9, 6, 1}, &modGlobal.blnHoloDoorVisible, {10, 1, 1}},
        {{10, 8, 1}, &modGlobal.blnEmergencyLights, {11, 1, 4}},
        {{11, 10, 1}, &modGlobal.blnTransportDoorOpen, {12, 4, 1}},
    };
    // Each gate is checked shut and then open from the same node. It is reset afterwards so later
    // cases start shut.
    for (const GateCase& c : cases) {
        *c.gate = false;
        Place(c.from);
        frmMain->imgAhead_Click();
        ExpectAt(c.from, "shut");
        *c.gate = true;
        Place(c.from);
        frmMain->imgAhead_Click();
        ExpectAt(c.to, "open");
        *c.gate = false;
    }
}

TEST_F(Navigation, HopsBetweenTheHallAndTheBooksNeedTheLights)
{
    // Position 4 facing 4 in the hall leads to the books only once the emergency lights are on.
    Place({3, 4, 4});
    frmMain->imgAhead_Click();
    ExpectAt({3, 4, 4}, "without the lights the hall's table has no step there");

    modGlobal.blnEmergencyLights = true;
    Place({3, 4, 4});
    frmMain->imgAhead_Click();
    ExpectAt({6, 1, 4});
    EXPECT_EQ(modTransition.strCurrentImage, modGlobal.strAppPath + QStringLiteral("booksf\\book1d.CRJ"));
    // The heading is set directly rather than by a turn, so the click tests the return hop alone.
    modGlobal.intFacing = 2;
    frmMain->imgAhead_Click();
    ExpectAt({3, 4, 2});
    // A nonzero hall entry shows that the step back reloaded the hall's ahead table, which had
    // been replaced by the books' table.
    EXPECT_NE(modGlobal.intAhead(5, 1), 0) << "the hall's table is loaded again";
}

TEST_F(Navigation, TheTunnelHopsAndItsDoor)
{
    Place({8, 3, 2});
    frmMain->imgAhead_Click();
    ExpectAt({8, 4, 3});

    modGlobal.blnDoorMelted = true;
    Place({8, 8, 3});
    frmMain->imgAhead_Click();
    ExpectAt({8, 7, 1}, "through the door, facing it");
    modGlobal.intFacing = 3;
    frmMain->imgAhead_Click();
    ExpectAt({8, 8, 1});
}

TEST_F(Navigation, TheVendingViewHandsBackTheTurnOrKeyThatClosedIt)
{
    struct Leave {
        const char* how;
        std::function<void(FrmVending&)> close;
        Node after;
    };
    const Leave ways[] = {
        {"left-turn image", [](FrmVending& view) { view.imgTurnLeft_Click(); }, {10, 8, 3}},
        {"right-turn image", [](FrmVending& view) { view.imgTurnRight_Click(); }, {10, 8, 1}},
        {"Esc", [](FrmVending& view) { view.Form_KeyDown(27, 0); }, {10, 8, 4}},
    };
    // The vending view opens only when the machines have power; the last block below shows that
    // the emergency lights also keep it shut.
    modGlobal.blnVendingPowered = true;
    for (const Leave& way : ways) {
        Place({10, 8, 1});
        int16_t facingWhileOpen = 0;
        tst::Seams().modal.Expect(QStringLiteral("frmVending"), [&](QDialog&) {
            facingWhileOpen = modGlobal.intFacing;
            way.close(*frmVending);
        });
        frmMain->imgLeft_Click();
        // While the view is open the heading is 4. Each way of closing it then decides the final
        // heading: 3, 1 or 4 for Esc.
        EXPECT_EQ(facingWhileOpen, 4) << way.how;
        ExpectAt(way.after, way.how);
    }
    // Esc was the last way tried, so its key code, 27, is what intExitKey holds.
    EXPECT_EQ(modCamera.intExitKey, 27);

    modGlobal.blnEmergencyLights = true;
    Place({10, 8, 1});
    frmMain->imgLeft_Click();
    EXPECT_EQ(modGlobal.intFacing, 4) << "under the emergency lights the machines are dark: an ordinary turn";
}

TEST_F(Navigation, TheTransporterDepartsOnlyWhenOn)
{
    Place({12, 3, 1});
    frmMain->imgAhead_Click();
    ExpectAt({12, 5, 1}, "an ordinary step with the transporter off");

    modGlobal.blnTransporterOn = true;
    Place({12, 3, 1});
    // Hiding the movie dialog ends the modal show; tmrPlay must already be running by then.
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& movie) {
        EXPECT_TRUE(frmSequence->tmrPlay->Enabled());
        movie.hide();
    });
    frmMain->imgAhead_Click();
    // The departure does not move the player. It plays ending.CRM, marks animation 6 as seen and
    // hands over to tmrVideo with every hot spot hidden.
    ExpectAt({12, 3, 1});
    EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + QStringLiteral("movies\\ending.CRM"));
    EXPECT_TRUE(modGlobal.blnAnimationSeen(6));
    EXPECT_TRUE(frmMain->tmrVideo->Enabled()) << "the ending follows the movie";
    EXPECT_FALSE(vb::IsVisible(*frmMain->imgAhead));
    EXPECT_FALSE(vb::IsVisible(*frmMain->imgLeft));
    EXPECT_FALSE(vb::IsVisible(*frmMain->imgRight));
    EXPECT_FALSE(vb::IsVisible(*frmMain->imgPanel));
}

}  // namespace
