/*
 * Drives the vending machine view through its hot spots and checks its layout and the quote set
 * chosen by the side buttons and the door. It also checks the quote drawn for the middle button,
 * the exit each turn hands back and that the view works without its picture. Randomness and the
 * clock come from the test seams: each draw takes the next queued value and records the clock
 * reading it was seeded with, so quote choices and reseeding can be asserted exactly. The last
 * test enters through the main window, where the modal seam runs the checks while the view is
 * shown and the main window then acts on the exit it got.
 */
#include "engine/GameState.h"
#include "engine/ModCamera.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "engine/vending/VendingMachine.h"
#include "platform/Fonts.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Mouse.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/ProcessState.h"
#include "windows/vending/FrmVending.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using VendingMachine = GameFixture;

// The three hot spots the set-choosing test presses; Door is the field door spot.
enum Press { Left, Right, Door };

TEST_F(VendingMachine, TheViewIsTheMachineWithItsDisplayAndHotSpots)
{
    FrmVending& view = *frmVending;
    EXPECT_EQ(view.size(), QSize(1022, 768));
    EXPECT_TRUE(view.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(view.Picture().isNull()) << "camera\\vending.CRJ";
    EXPECT_EQ(view.lblHeader->text(), QStringLiteral("Excellence In Bottling: Vending Machines for Truth"));
    EXPECT_TRUE(view.lblHeader->font().underline());
    EXPECT_EQ(view.lblHeader->pos(), QPoint(216, 172));
    EXPECT_EQ(view.lblText->pos(), QPoint(216, 189));
    EXPECT_EQ(view.lblText->width(), 593);
    EXPECT_EQ(view.lblText->text(), QStringLiteral("Waiting..."));
    const std::pair<const vb::VbImage*, QRect> spots[] = {
        {view.imgLeft, {144, 384, 57, 53}},    {view.imgRight, {816, 384, 61, 53}},
        {view.imgFieldDoor, {704, 568, 29, 61}}, {view.imgMiddle, {468, 272, 81, 85}},
        {view.imgTurnLeft, {0, 92, 101, 585}},   {view.imgTurnRight, {920, 92, 101, 585}},
    };
    for (const auto& [spot, at] : spots) {
        EXPECT_EQ(spot->geometry(), at);
        // Each hot spot carries a 32 x 32 bitmap pointer of its own rather than a standard cursor
        // shape.
        EXPECT_EQ(spot->cursor().shape(), Qt::BitmapCursor) << "a pointer of its own";
        EXPECT_EQ(spot->cursor().pixmap().size(), QSize(32, 32));
    }
}

// The display's two texts as the table gives them: white, transparent, in the console's face at 9.75 points; each
// may stand taller where the face drawing it is taller than the designed one.
TEST_F(VendingMachine, TheDisplaysTextsHaveTheirTablesLook)
{
    FrmVending& view = *frmVending;
    const QColor white(255, 255, 255);
    tst::ExpectControlsAsTabled({
        {.name = "lblHeader", .control = view.lblHeader, .at = QRect(216, 172, 593, 13), .heightSlack = 6,
         .caption = QStringLiteral("Excellence In Bottling: Vending Machines for Truth"), .fore = white,
         .back = tst::kTransparent, .face = tst::Face{QStringLiteral("Lucida Console"), 9.75, false, true}},
        {.name = "lblText", .control = view.lblText, .at = QRect(216, 189, 593, 53), .heightSlack = 24,
         .caption = QStringLiteral("Waiting..."), .fore = white, .back = tst::kTransparent,
         .face = tst::Face{QStringLiteral("Lucida Console"), 9.75}},
    });
}

TEST_F(VendingMachine, TheButtonsChooseTheQuoteSet)
{
    struct Case {
        std::vector<Press> presses;
        int16_t set;
    };
    // The cases bear out one rule: Left sets 1 and Right sets 2 whatever came before, while Door
    // moves 1 to 3 and 2 to 4 and leaves 0, 3 and 4 as they are. Trace {Door, Left, Right, Door}:
    // 0, 0, 1, 2, 4.
    const Case cases[] = {
        {{}, 0},
        {{Door}, 0},
        {{Left}, 1},
        {{Right}, 2},
        {{Left, Door}, 3},
        {{Left, Door, Door}, 3},
        {{Right, Door}, 4},
        {{Right, Door, Door}, 4},
        {{Right, Door, Left}, 1},
        {{Left, Door, Right}, 2},
        {{Door, Left, Right, Door}, 4},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh state, so the set one case leaves does not carry into the
        // next.
        ResetProcessState();
        FrmVending& view = *frmVending;
        std::string trace;
        for (const Press press : c.presses) {
            trace += press == Left ? "left " : press == Right ? "right " : "door ";
            tst::ClickOn(press == Left ? *view.imgLeft : press == Right ? *view.imgRight : *view.imgFieldDoor);
        }
        // Placed after the clicks so that a failed expectation names the whole press sequence.
        SCOPED_TRACE(trace);
        EXPECT_EQ(view.intQuoteSet, c.set);
    }
}

TEST_F(VendingMachine, ADrawPicksOneOfTheSetsQuotesWithEqualChances)
{
    struct Case {
        int16_t set;
        float r;
        int16_t quote;
    };
    // The expectations follow int(count * r) + 1. Set 1 has 6 quotes, so r = 0.5 gives 3 + 1 = 4,
    // and 0.99999994, the largest float below 1, gives int(5.99...) + 1 = 6, the last.
    const Case cases[] = {
        {1, 0.0f, 1}, {1, 0.5f, 4}, {1, 0.99999994f, 6},
        {2, 0.0f, 1}, {2, 0.5f, 3}, {2, 0.99999994f, 5},
        {3, 0.0f, 1}, {3, 0.5f, 6}, {3, 0.99999994f, 11},
        {4, 0.0f, 1}, {4, 0.5f, 7}, {4, 0.99999994f, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.set) + " at " + std::to_string(c.r));
        EXPECT_EQ(artilect::QuoteNumber(c.set, c.r), c.quote);
    }
    // Equal chances: quote k takes the draws from (k - 1) / N up to just below k / N, at both ends of each.
    for (const auto& [set, count] : {std::pair{1, 6}, std::pair{2, 5}, std::pair{3, 11}, std::pair{4, 12}}) {
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE("set " + std::to_string(set) + ", quote " + std::to_string(k));
            // The 0.001 nudge keeps each probe inside quote k's band, away from the edges where
            // float rounding could tip it into a neighbour. With count 6 and k = 2 the probes are
            // about 0.1668 and 0.3332.
            const auto first = static_cast<float>((k - 1 + 0.001) / count);
            const auto last = static_cast<float>((k - 0.001) / count);
            EXPECT_EQ(artilect::QuoteNumber(static_cast<int16_t>(set), first), k);
            EXPECT_EQ(artilect::QuoteNumber(static_cast<int16_t>(set), last), k);
        }
    }
    for (const auto& [set, count] : {std::pair{1, 6}, std::pair{2, 5}, std::pair{3, 11}, std::pair{4, 12}})
        EXPECT_EQ(artilect::QuoteCount(static_cast<int16_t>(set)), count) << "set " << set;
    // Set 0, the set before any button is pressed, has no quotes.
    EXPECT_EQ(artilect::QuoteCount(0), 0);
}

TEST_F(VendingMachine, TheMiddleButtonShowsAQuoteOfTheSetReseedingFromTheClockEachTime)
{
    FrmVending& view = *frmVending;
    tst::ClickOn(*view.imgMiddle);
    EXPECT_EQ(view.lblText->text(), QStringLiteral("Waiting...")) << "no set chosen yet";
    EXPECT_TRUE(tst::Seams().random.Seeds().empty()) << "nothing drawn";

    tst::ClickOn(*view.imgRight);
    tst::ClickOn(*view.imgFieldDoor);
    // The seam's clock reading becomes the seed, and a draw of 0.0 then picks quote 1 of set 4.
    tst::Seams().clock.seconds = 100.25;
    tst::Seams().random.Queue({0.0f});
    tst::ClickOn(*view.imgMiddle);
    EXPECT_EQ(view.lblText->text(),
              QStringLiteral("\"You keep asking what the machine is for,\" the old engineer said. \"Wrong question. "
                             "Ask what it was for, and who stopped needing it first.\""))
        << "the first quote of set 4";
    tst::Seams().clock.seconds = 100.75;  // the same second: its fraction still counts
    // With 12 quotes in set 4, 0.99 gives int(11.88) + 1 = 12, the last quote.
    tst::Seams().random.Queue({0.99f});
    tst::ClickOn(*view.imgMiddle);
    EXPECT_EQ(view.lblText->text(),
              QStringLiteral("He wrote his letters in pencil, he said, so that the future could correct them. The "
                             "future, as it turned out, had other things to do."))
        << "the last quote of set 4";
    // One seed per shown quote, each the full clock reading with its fraction, which shows the
    // generator was reseeded on every click.
    EXPECT_EQ(tst::Seams().random.Seeds(), (std::vector<double>{100.25, 100.75}));
}

TEST_F(VendingMachine, EveryQuoteFitsTheFourLinesOfTheDisplay)
{
    vb::SubstituteFreeFonts();  // as the game starts: the quotes must fit in the font it really draws
    FrmVending& view = *frmVending;
    // Metrics of the label's font after substitution, so line spacing matches what is really
    // drawn.
    const QFontMetrics metrics(view.lblText->font());
    EXPECT_GE(view.lblText->height(), 4 * metrics.lineSpacing()) << "room for four lines of the font drawn";
    EXPECT_LE(view.lblText->geometry().bottom(), 300) << "the display stays above the machine's buttons";
    EXPECT_GE(view.lblHeader->height(), metrics.height());
    EXPECT_LE(view.lblHeader->geometry().bottom(), view.lblText->y());
    QStringList all;
    for (int16_t set = 1; set <= 4; ++set) {
        for (int16_t number = 1; number <= artilect::QuoteCount(set); ++number) {
            const QString quote = artilect::Quote(set, number);
            SCOPED_TRACE(quote.toStdString());
            EXPECT_LE(quote.size(), 295);
            EXPECT_FALSE(quote.contains(u'&'));
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, view.lblText->width(), 100000), Qt::TextWordWrap, quote);
            EXPECT_LE(wrapped.height(), 4 * metrics.lineSpacing());
            all << quote;
        }
    }
    // 6 + 5 + 11 + 12 quotes across the four sets.
    EXPECT_EQ(all.size(), 34);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 34) << "no quote twice";
}

// The view hands back how it was left; a close request leaves it as Esc does and keeps it for the next visit.
TEST_F(VendingMachine, TheTurnsAndACloseRequestHandBackTheirWayOut)
{
    FrmVending& view = *frmVending;
    // Each way out and the exit key it must leave in modCamera.intExitKey: 1 for the left turn, 2
    // for the right and 27, the key code of Esc, for a close request.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"turn left", [&] { tst::ClickOn(*view.imgTurnLeft); }},
        {"turn right", [&] { tst::ClickOn(*view.imgTurnRight); }},
        {"close request", [&] {
             QCloseEvent close;
             QCoreApplication::sendEvent(&view, &close);
             // The view refuses the close, so it is hidden and kept instead of destroyed.
             EXPECT_FALSE(close.isAccepted());
         }},
    };
    const int16_t expected[] = {1, 2, 27};
    // Set 1 is chosen once before the loop, and each way out must leave it in place.
    tst::ClickOn(*view.imgLeft);
    for (size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(ways[i].first);
        // Cleared before each way, so the key read afterwards is the one this way set.
        modCamera.intExitKey = 0;
        view.show();
        ways[i].second();
        // Flushes any pending deferred deletion, so IsLoaded below proves the view was not
        // scheduled for destruction.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(frmVending.IsLoaded());
        EXPECT_TRUE(view.isHidden());
        EXPECT_EQ(modCamera.intExitKey, expected[i]);
        EXPECT_EQ(view.intQuoteSet, 1) << "the chosen set stays";
    }
}

TEST_F(VendingMachine, WithoutItsPictureTheViewStillWorks)
{
    const TempGameFolder own;
    // A copy of the game folder with the machine's picture removed. Both the game folder and
    // strAppPath point at it, so the view loads from there.
    ASSERT_TRUE(QFile::remove(own.file(QStringLiteral("camera\\vending.CRJ"))));
    vb::SetGameFolder(own.path());
    modGlobal.strAppPath = vb::AppPath();
    FrmVending& view = *frmVending;
    EXPECT_TRUE(view.Picture().isNull());
    tst::ClickOn(*view.imgLeft);
    tst::Seams().random.Queue({0.0f});
    tst::ClickOn(*view.imgMiddle);
    EXPECT_EQ(view.lblText->text(),
              QStringLiteral("The Meridian had gone quiet the way ships do before they are lost: first the chatter, "
                             "then the routine calls, then the beacon. Ilse Varga listened to the silence for nine "
                             "days before she decided it was speaking to her."))
        << "the first quote of set 1";
    // No message box is raised for the missing picture.
    EXPECT_TRUE(tst::Seams().boxes.Shown().empty());
}

// At the heater's last node, facing north with the machines lit, a left turn opens the view facing west; what
// was chosen and shown there is still there on the next visit.
TEST_F(VendingMachine, TheMainWindowOpensTheViewAndFindsItAsItWasLeft)
{
    // Transitions are off so the turns take effect at once within the call.
    modGlobal.blnUseTransitions = false;
    ResetForNewGame();
    modGlobal.StartTheGame();
    frmMain->HideMainMenu();
    modGlobal.blnVendingPowered = true;
    PlacePlayer(10, 8, 1);
    modTransition.LoadImage();
    QString shown;
    // Runs while the view is shown modally from the main window's left turn; the player enters
    // facing 4.
    tst::Seams().modal.Expect(QStringLiteral("frmVending"), [&](QDialog&) {
        EXPECT_EQ(modGlobal.intFacing, 4);
        tst::ClickOn(*frmVending->imgLeft);
        // Set 1 has 6 quotes, so 0.4 gives int(2.4) + 1 = 3.
        tst::Seams().random.Queue({0.4f});
        tst::ClickOn(*frmVending->imgMiddle);
        shown = frmVending->lblText->text();
        QTest::keyClick(&frmVending.Get(), Qt::Key_Up);
        EXPECT_FALSE(frmVending->isHidden()) << "Up stays";
        // 13 is the key code passed for Enter; neither Up nor Enter leaves the view.
        frmVending->Form_KeyDown(13, 0);
        EXPECT_FALSE(frmVending->isHidden()) << "Enter stays";
        // The right turn leaves the view, and the main window then replays that turn itself.
        tst::ClickOn(*frmVending->imgTurnRight);
    });
    frmMain->imgLeft_Click();
    EXPECT_EQ(shown, QStringLiteral("The relay station's corridors were lit and empty. Someone had stacked the chairs, "
                                    "switched off the kettles and chalked the date on every door, as if they had meant "
                                    "to come back."))
        << "the third quote of set 1";
    EXPECT_NE(modGlobal.intFacing, 4) << "the right turn is replayed";

    // The player is placed back at the same node so the left turn opens the view again.
    PlacePlayer(10, 8, 1);
    modTransition.LoadImage();
    tst::Seams().modal.Expect(QStringLiteral("frmVending"), [&](QDialog&) {
        EXPECT_EQ(frmVending->intQuoteSet, 1);
        EXPECT_EQ(frmVending->lblText->text(), shown);
        frmVending->imgTurnLeft_Click();
    });
    frmMain->imgLeft_Click();
}

}  // namespace
