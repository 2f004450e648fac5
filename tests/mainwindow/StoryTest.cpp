/*
 * Tests of the main window's story pages on the GameFixture, without a display: the text
 * introduction, the endings by ship and by transporter, the elevator arrival and the lighting of
 * page buttons under the mouse. Movie windows are scripted with tst::Seams().modal.Expect, one
 * expectation for each "frmSequence" show, in the order they come. Message boxes are scripted with
 * boxes.Expect in the same way. Most tests set the game state, queue the movies they expect, start
 * a continuation, then call Tick() to run the timer's handler directly before checking controls.
 * Expected places are written in twips and converted with Twips so they can be compared with the
 * widgets' pixel geometry.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "platform/MessageBoxes.h"
#include "platform/VbError.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Mouse.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/ProcessState.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using tst::ClickOn;
using tst::MoveMouseOver;
using vb::MsgStyle;

// Compared with Colour(), the BGR value of a label's text colour: kPageButton for a page button at
// rest, kPageButtonLit for a lit "Next >>" or "Start the Game >>", and kReturnLabelLit for the lit
// return label of the endings.
constexpr uint32_t kPageButton = 0xC0FFC0;
constexpr uint32_t kPageButtonLit = 0x00FF00;
constexpr uint32_t kReturnLabelLit = 0xFFC0C0;

FrmMain& Main()
{
    return *frmMain;
}

// Holds four twip values in the same order QRect takes them (x, y, width, height), so each table
// below reads as left, top, width, height.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// Where a control stands, in twips as the game gives it.
QRect Twips(const Rect& r)
{
    // Each field is converted on its own, so width and height are rounded separately rather than
    // taken from a converted right or bottom edge; {2940, 2220, 9465, 1110} becomes four
    // independent TwipsToPixels calls.
    return {vb::TwipsToPixels(r.left), vb::TwipsToPixels(r.top), vb::TwipsToPixels(r.width),
            vb::TwipsToPixels(r.height)};
}

// Reads the WindowText role of the label's palette and turns it into a BGR integer, so it compares
// directly with the constants above and with the value given to SetForeColor.
uint32_t Colour(const vb::VbLabel& label)
{
    return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
}

// Writes only the three position globals and loads nothing else; Place(1, 1, 3) leaves the player
// where the ship departure tests expect, without starting a new game.
void Place(int16_t world, int16_t position, int16_t heading)
{
    modGlobal.intWorld = world;
    modGlobal.intPosition = position;
    modGlobal.intFacing = heading;
}

// The next modal show is the movie window playing `file` (after the program folder); the player lets it end.
void ExpectMovie(const char* file, std::function<void()> alsoWhileShown = {})
{
    // The lambda captures `file` and `alsoWhileShown` by value because it runs later, during the
    // show. It compares strMovieFile with strAppPath followed by the relative path, such as
    // "movies\\intro.CRA". Hiding the dialog lets the modal show end, and the extra check runs
    // while still inside that show.
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [file, alsoWhileShown](QDialog& movie) {
        EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + QString::fromLatin1(file));
        movie.hide();
        if (alsoWhileShown)
            alsoWhileShown();
    });
}

// Keeps the order of the list given and leaves out hidden controls, so one equality check proves
// both which controls show and that the others in the list are hidden.
std::vector<QString> VisibleNames(std::initializer_list<QWidget*> controls)
{
    std::vector<QString> names;
    for (QWidget* control : controls)
        if (vb::IsVisible(*control))
            names.push_back(control->objectName());
    return names;
}

class Story : public GameFixture {
protected:
    // Turns off the intro movie and transitions after the default settings, so no movie window is
    // expected at the start and page changes take effect at once; every test then begins at the
    // main menu.
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.SetDefaultSettings();
        modGlobal.blnPlayIntro = false;
        modGlobal.blnUseTransitions = false;
        frmMain->ShowMainMenu();
    }

    // The new game of the hidden old-introduction mode: the introduction's first page.
    static void StartOldIntroduction()
    {
        // The flag must be set before the click on menu item 0, so that the new game enters the
        // text introduction at page 0 instead of starting play.
        modGlobal.blnOldIntro = true;
        Main().lblMenu_Click(0);
        ASSERT_TRUE(vb::IsVisible(*Main().lblIntro(0)));
        ASSERT_TRUE(vb::IsVisible(*Main().lblNext));
        ASSERT_EQ(modGlobal.intIntroPage, 0);
    }

    // The tick of the continuation timer, as its 400 or 100 ms run out.
    static void Tick()
    {
        // A failed ASSERT here returns only from this helper, but it still records a fatal failure
        // for the test. The handler is called directly, so its interval is never waited for.
        ASSERT_TRUE(Main().tmrVideo->Enabled()) << "nothing started the continuation";
        Main().tmrVideo_Timer();
    }

    // The game at the transporter, about to step through.
    static void BeforeTheWorkingTransporter()
    {
        modGlobal.blnGameInProgress = true;
        // Every animation flag is cleared so that later checks of blnAnimationSeen see only what
        // the ending itself set.
        modGlobal.blnAnimationSeen.Fill(false);
        modGlobal.blnTransporterOn = true;
        PlacePlayer(12, 3, 1);
    }
};

TEST_F(Story, TheTextIntroductionLeadsThroughItsMovieAndTwoPagesIntoTheGame)
{
    StartOldIntroduction();

    ExpectMovie("movies\\intro.CRA", [] { EXPECT_FALSE(vb::IsVisible(*Main().lblIntro(0))); });
    Main().lblNext_Click();
    EXPECT_FALSE(vb::IsVisible(*Main().lblNext));
    EXPECT_FALSE(vb::IsVisible(*Main().imgIntro));
    EXPECT_EQ(modGlobal.intIntroPage, 1);
    // The interval is checked before the tick and again after it (400, then 100), which shows the
    // first continuation of a run is slower than the ones after it.
    EXPECT_EQ(Main().tmrVideo->Interval(), 400) << "the first continuation of a run waits 400 ms";

    Tick();
    EXPECT_FALSE(Main().tmrVideo->Enabled());
    EXPECT_EQ(Main().tmrVideo->Interval(), 100) << "every later one 100 ms";
    EXPECT_TRUE(vb::IsVisible(*Main().imgIntro));
    EXPECT_FALSE(Main().imgIntro->Picture().isNull()) << "the greyland picture";
    // The three twip rectangles for lblIntro(1) to lblIntro(3), indexed i - 1; for example,
    // lblIntro(2) must stand at left 2940 and top 3420.
    const Rect firstPage[] = {{2940, 2220, 9465, 1110}, {2940, 3420, 9465, 2130}, {2940, 5700, 9465, 3270}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(vb::IsVisible(*Main().lblIntro(i))) << i;
        EXPECT_EQ(Main().lblIntro(i)->geometry(), Twips(firstPage[i - 1])) << i;
    }
    EXPECT_TRUE(vb::IsVisible(*Main().lblNext));
    EXPECT_FALSE(vb::IsVisible(*Main().lblEnding));

    ClickOn(*Main().lblNext);
    EXPECT_EQ(modGlobal.intIntroPage, 2);
    const Rect secondPage[] = {{2940, 2280, 9465, 1770}, {2940, 4200, 9465, 1410}, {2940, 5820, 9465, 1830}};
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(vb::IsVisible(*Main().lblIntro(i))) << i;
    for (int i = 4; i <= 6; ++i) {
        EXPECT_TRUE(vb::IsVisible(*Main().lblIntro(i))) << i;
        EXPECT_EQ(Main().lblIntro(i)->geometry(), Twips(secondPage[i - 4])) << i;
    }
    EXPECT_FALSE(vb::IsVisible(*Main().lblNext));
    EXPECT_TRUE(vb::IsVisible(*Main().lblStart));
    EXPECT_EQ(Main().lblStart->geometry(), Twips({9720, 8940, 2700, 375}));

    ClickOn(*Main().lblStart);
    for (int i = 4; i <= 6; ++i)
        EXPECT_FALSE(vb::IsVisible(*Main().lblIntro(i))) << i;
    EXPECT_FALSE(vb::IsVisible(*Main().imgIntro));
    EXPECT_FALSE(vb::IsVisible(*Main().lblStart));
    EXPECT_EQ(modGlobal.CurrentNode(), (engine::Node{1, 1, 1})) << "the game starts at the crater";
    EXPECT_TRUE(vb::IsVisible(*Main().imgLeft));

    // Pages beyond the last do nothing.
    Main().lblNext_Click();
    EXPECT_FALSE(Main().tmrVideo->Enabled());
}

TEST_F(Story, AnIntroductionAfterAShipDepartureShowsItsOwnPageNotTheShipsText)
{
    // The last game left the player at the ship; the new one has not put the player at the crater yet when
    // the introduction's movie ends.
    Place(1, 1, 3);
    // Ending 2 and the ship node are left over from an earlier departure; the tick must still draw
    // the introduction's first page and keep lblEnding and lblTheEnd(0) hidden.
    modText.intEnding = 2;
    StartOldIntroduction();
    ExpectMovie("movies\\intro.CRA");
    Main().lblNext_Click();

    Tick();

    EXPECT_TRUE(vb::IsVisible(*Main().lblIntro(1)));
    EXPECT_FALSE(vb::IsVisible(*Main().lblEnding));
    EXPECT_FALSE(vb::IsVisible(*Main().lblTheEnd(0)));
}

TEST_F(Story, TheTransportEndingPlaysTheFinaleAndCreditsAndLeavesTheGameFinished)
{
    BeforeTheWorkingTransporter();
    // The three expectations are consumed in order: ending.CRM by the click ahead through the
    // transporter, then finale.CRM and credits.CRM during the single tick. The finale's check
    // shows the game is already marked finished while that movie plays.
    ExpectMovie("movies\\ending.CRM");
    Main().imgAhead_Click();

    ExpectMovie("movies\\finale.CRM", [] {
        EXPECT_TRUE(modGlobal.blnGameFinished);
        EXPECT_FALSE(modGlobal.blnGameInProgress);
    });
    ExpectMovie("movies\\credits.CRM");
    Tick();

    for (int movie = 0; movie <= 13; ++movie) {
        // After the ending, only animations 6, 7, 11, 12 and 13 count as seen; flags 0 to 5 and 8
        // to 10 must stay false.
        const bool seen = movie == 6 || movie == 7 || movie == 11 || movie == 12 || movie == 13;
        EXPECT_EQ(modGlobal.blnAnimationSeen(movie), seen) << movie;
    }
    std::vector<int> items;
    for (int i = 0; i <= 10; ++i)
        if (vb::IsVisible(*Main().lblMenu(i)))
            items.push_back(i);
    // Menu items 1 and 8 are the only ones missing from 0 to 10.
    EXPECT_EQ(items, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 9, 10}))
        << "the menu offers View Animations, and neither Return to Game nor Save Game";
}

TEST_F(Story, AFailingStepOfTheContinuationIsReportedAndTheRestStillRuns)
{
    BeforeTheWorkingTransporter();
    // The continuation is started before the movie is queued. The first movie shown in the tick
    // then throws Error 53, which must surface as the one critical box expected below; credits.CRM
    // is still expected afterwards, so the chain keeps running past the failed step.
    Main().ContinueAfterMovie(FrmMain::Continuation::TransportEnding);
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [](QDialog& movie) {
        movie.hide();
        throw vb::VbError(vb::kFileNotFound);
    });
    tst::Seams().boxes.Expect(
        QStringLiteral("frmMain.tmrVideo: Error 53: File not found\nThere has been an error playing an animation "
                       "file; you may not have DirectX installed on this machine. If installing DirectX does not "
                       "solve the problem, please reinstall the game or visit https://tessarine.example/support for "
                       "assistance."),
        MsgStyle::Critical);
    ExpectMovie("movies\\credits.CRM");

    Tick();

    EXPECT_TRUE(vb::IsVisible(*Main().lblMenu(0))) << "the menu follows all the same";
}

TEST_F(Story, TheOldGoodEndingShowsTwoTextPagesAndAnyEndingLabelLeadsToTheMenu)
{
    // Odd values (1, 3) start the ending by enabling the timer alone, and even values (2, 12) go
    // through ContinueAfterMovie. Each value is also the lblTheEnd index clicked after the second
    // page, so the menu is reached from the title, the return label, lblTheEnd(3) and a text
    // label.
    for (const int clicked : {1, 2, 3, 12}) {
        SCOPED_TRACE(clicked);
        // Each round resets the process and start values so that flags left by the previous
        // round's finished game do not carry over.
        ResetProcessState();
        modGlobal.ApplyStartValues();
        BeforeTheWorkingTransporter();
        modGlobal.blnOldGoodEnding = true;
        // Started the way the departure starts it, or from the node alone: both give the text ending.
        if (clicked % 2 == 0)
            Main().ContinueAfterMovie(FrmMain::Continuation::TransportEnding);
        else
            Main().tmrVideo->SetEnabled(true);

        Tick();  // no movie: an unexpected one would fail the test

        EXPECT_TRUE(modGlobal.blnGameFinished);
        EXPECT_FALSE(modGlobal.blnGameInProgress);
        EXPECT_FALSE(modGlobal.blnAnimationSeen(7)) << "the epilogue was not shown";
        EXPECT_EQ(Main().lblTheEnd(2)->geometry(), Twips({2333, 60, 10665, 630}));
        EXPECT_EQ(Main().lblNext->geometry(), Twips({7020, 10080, 1200, 375}));
        // Tops and heights of lblTheEnd(4) to lblTheEnd(10), indexed i - 4; for example,
        // lblTheEnd(6) stands at top 3420 with height 1470, and all seven share left 233 and width
        // 14865.
        const int tops[] = {840, 1980, 3420, 4860, 6360, 7680, 8880};
        const int heights[] = {1170, 1470, 1470, 1470, 1110, 1110, 1110};
        for (int i = 4; i <= 10; ++i) {
            EXPECT_TRUE(vb::IsVisible(*Main().lblTheEnd(i))) << i;
            EXPECT_EQ(Main().lblTheEnd(i)->geometry(), Twips({233, tops[i - 4], 14865, heights[i - 4]})) << i;
        }
        // On the first page only the title and "Next >>" show, so the return label lblTheEnd(1)
        // and lblTheEnd(3) must stay hidden until the second page.
        EXPECT_EQ(VisibleNames({Main().lblTheEnd(2), Main().lblNext, Main().lblTheEnd(1), Main().lblTheEnd(3)}),
                  (std::vector<QString>{QStringLiteral("lblTheEnd(2)"), QStringLiteral("lblNext")}));

        ClickOn(*Main().lblNext);
        for (int i = 4; i <= 10; ++i)
            EXPECT_FALSE(vb::IsVisible(*Main().lblTheEnd(i))) << i;
        EXPECT_FALSE(vb::IsVisible(*Main().lblNext));
        EXPECT_TRUE(vb::IsVisible(*Main().lblTheEnd(2))) << "the title stays";
        const Rect secondPage[] = {{240, 1320, 14865, 2190}, {240, 3600, 14865, 2145}, {240, 5820, 14865, 765}};
        for (int i = 11; i <= 13; ++i) {
            EXPECT_TRUE(vb::IsVisible(*Main().lblTheEnd(i))) << i;
            EXPECT_EQ(Main().lblTheEnd(i)->geometry(), Twips(secondPage[i - 11])) << i;
        }
        EXPECT_EQ(Main().lblTheEnd(3)->geometry(), Twips({6773, 10500, 1785, 630}));
        EXPECT_EQ(Main().lblTheEnd(1)->geometry(), Twips({5685, 11100, 3975, 330}));
        EXPECT_TRUE(vb::IsVisible(*Main().lblTheEnd(3)));
        EXPECT_TRUE(vb::IsVisible(*Main().lblTheEnd(1)));

        ClickOn(*Main().lblTheEnd(clicked));
        EXPECT_TRUE(vb::IsVisible(*Main().lblMenu(0)));
        // Every ending label must be gone after the click, not just those of the second page.
        for (vb::VbLabel* label : Main().lblTheEnd)
            EXPECT_FALSE(vb::IsVisible(*label)) << label->objectName().toStdString();
        EXPECT_FALSE(vb::IsVisible(*Main().lblMenu(1)));
        EXPECT_TRUE(vb::IsVisible(*Main().lblMenu(10)));
    }
}

TEST_F(Story, EachShipEndingShowsItsTextInItsLayout)
{
    // The expected caption for ending 4. Its only carriage return is at the end, so it is a single
    // paragraph.
    const QString unwritten = QStringLiteral(
        "     This ending was never written. At one time we planned for Tessarine to have multiple endings, which "
        "you could reach simply by leaving the base in your ship instead of getting the wormhole transporter to "
        "work and stepping through it. We eventually decided that if we did this our players might leave, thinking "
        "they had solved the game, and never reactivate the wormhole transporter and see the real ending. With this "
        "in mind we disabled them, but left them in for the curious to find...\r");
    struct Case {
        int16_t ending;
        std::vector<int> lengths;  // of the paragraphs, joined by two carriage returns
        const char* opening;
        Rect layout;
    };
    // Endings 0 to 2 share the ordinary layout. Ending 3 uses the tall one (top 735, height 10350)
    // and has five paragraphs instead of four.
    const Case cases[] = {
        {0, {427, 246, 627, 292},
         "    After spending a few minutes looking around, you decided that further research was pointless",
         {2153, 1395, 11025, 8730}},
        {1, {383, 258, 625, 239},
         "    After spending some time exploring the damaged base you realized that there was simply nothing",
         {2153, 1395, 11025, 8730}},
        {2, {431, 283, 597, 271},
         "    After spending some time exploring the damaged base you realized that there was simply no use",
         {2153, 1395, 11025, 8730}},
        {3, {550, 291, 196, 614, 309},
         "     You did your very best: by amazing effort you coaxed damaged systems back to life",
         {2160, 735, 11025, 10350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        ResetProcessState();
        modGlobal.ApplyStartValues();
        modGlobal.blnGameInProgress = true;
        Place(1, 1, 3);
        modText.intEnding = c.ending;
        // Enabling the timer alone, with a game in progress at the ship node, is enough for the
        // tick to draw the ship ending.
        Main().tmrVideo->SetEnabled(true);

        Tick();

        // Splitting on "\r\r" drops the separators, so each length counts only that paragraph's
        // own characters; for ending 0 the lengths are 427, 246, 627 and 292.
        const QStringList paragraphs = Main().lblEnding->Caption().split(QStringLiteral("\r\r"));
        std::vector<int> lengths;
        for (const QString& paragraph : paragraphs)
            lengths.push_back(static_cast<int>(paragraph.size()));
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_TRUE(paragraphs.front().startsWith(QString::fromLatin1(c.opening)));
        // Every paragraph after the first must begin with exactly four spaces. The first is
        // covered by its opening, which starts with four or five spaces.
        for (int i = 1; i < paragraphs.size(); ++i)
            EXPECT_TRUE(paragraphs[i].startsWith(QStringLiteral("    ")) && paragraphs[i][4] != u' ') << i;
        // Caption keeps the carriage returns, while the displayed text must have turned each of
        // them into a line break.
        EXPECT_FALSE(Main().lblEnding->text().contains(u'\r')) << "carriage returns show as line breaks";
        EXPECT_TRUE(Main().lblEnding->text().contains(QStringLiteral("\n\n")));
        EXPECT_TRUE(vb::IsVisible(*Main().lblEnding));
        EXPECT_EQ(Main().lblEnding->geometry(), Twips(c.layout));
        EXPECT_TRUE(modGlobal.blnGameInProgress) << "a departure by ship does not end the game";
    }

    // Ending 4: the text that was never written, in the ordinary layout, with the title and the return label.
    ResetProcessState();
    modGlobal.ApplyStartValues();
    Place(1, 1, 3);
    modText.intEnding = 4;
    Main().lblTheEnd(1)->SetForeColor(kReturnLabelLit);
    Main().ContinueAfterMovie(FrmMain::Continuation::ShipDeparture);
    Tick();
    EXPECT_EQ(Main().lblEnding->Caption(), unwritten);
    EXPECT_EQ(Main().lblEnding->geometry(), Twips({2153, 1395, 11025, 8730}));
    EXPECT_EQ(Main().lblTheEnd(0)->geometry(), Twips({4320, 60, 6690, 630}));
    EXPECT_EQ(Main().lblTheEnd(1)->geometry(), Twips({5685, 11100, 3975, 330}));
    EXPECT_EQ(Main().lblTheEnd(0)->Caption(), QStringLiteral("And So You Returned Home..."));
    EXPECT_EQ(Main().lblTheEnd(1)->Caption(), QStringLiteral("(click here to return to the menu)"));
    EXPECT_TRUE(vb::IsVisible(*Main().lblTheEnd(0)));
    EXPECT_TRUE(vb::IsVisible(*Main().lblTheEnd(1)));
    EXPECT_EQ(Colour(*Main().lblTheEnd(1)), kPageButton);

    // Any other ending leaves the text hidden under the title.
    ResetProcessState();
    modGlobal.ApplyStartValues();
    Place(1, 1, 3);
    // Ending 5 is not among the cases above, so only the title is drawn and the text stays hidden.
    modText.intEnding = 5;
    Main().ContinueAfterMovie(FrmMain::Continuation::ShipDeparture);
    Tick();
    EXPECT_FALSE(vb::IsVisible(*Main().lblEnding));
    EXPECT_TRUE(vb::IsVisible(*Main().lblTheEnd(0)));
}

TEST_F(Story, AnElevatorRideArrivesWithTheAreasLocationFile)
{
    struct Case {
        int16_t trip;
        engine::Node arrival;
        const char* locationFile;
    };
    // Each trip maps to an arrival node and the location file whose first record must fill the
    // ahead table after arrival.
    const Case cases[] = {
        {1, {7, 9, 1}, "location\\lab.txt"},
        {2, {8, 14, 1}, "location\\tunnel.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trip);
        ResetProcessState();
        modGlobal.ApplyStartValues();
        modGlobal.blnGameInProgress = true;
        PlacePlayer(3, 5, 1);  // the hall's records loaded
        modGlobal.intElevatorTrip = c.trip;
        Main().ContinueAfterMovie(FrmMain::Continuation::ElevatorArrival);

        Tick();

        EXPECT_EQ(modGlobal.intElevatorTrip, 0);
        EXPECT_EQ(modGlobal.CurrentNode(), c.arrival);
        EXPECT_TRUE(vb::IsVisible(*Main().imgLeft));
        EXPECT_TRUE(vb::IsVisible(*Main().imgRight));
        EXPECT_FALSE(modTransition.strCurrentImage.isEmpty()) << "the arrival's picture is shown";
        // The first record of the area's location file is now the ahead table's position 1.
        QFile file(Folder().file(QString::fromLatin1(c.locationFile)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is split on CRLF. Line h - 1 must equal intAhead(1, h) for headings 1 to 8, so
        // its first eight lines form position 1.
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        for (int heading = 1; heading <= 8; ++heading)
            EXPECT_EQ(modGlobal.intAhead(1, heading), lines.at(heading - 1).trimmed().toShort()) << heading;
    }

    // Any other trip: nothing happens.
    ResetProcessState();
    modGlobal.ApplyStartValues();
    PlacePlayer(3, 5, 1);
    // Trip 3 is neither 1 nor 2, so the tick must leave both the node and intElevatorTrip as they
    // were.
    modGlobal.intElevatorTrip = 3;
    Main().ContinueAfterMovie(FrmMain::Continuation::ElevatorArrival);
    Tick();
    EXPECT_EQ(modGlobal.CurrentNode(), (engine::Node{3, 5, 1}));
    EXPECT_EQ(modGlobal.intElevatorTrip, 3);
}

TEST_F(Story, PageButtonsLightUnderTheMouseAndOnlyTheReturnLabelOfTheEndings)
{
    StartOldIntroduction();
    MoveMouseOver(*Main().lblNext);
    EXPECT_EQ(Colour(*Main().lblNext), kPageButtonLit);
    MoveMouseOver(*Main().imgIntro);
    EXPECT_EQ(Colour(*Main().lblNext), kPageButton);

    MoveMouseOver(*Main().lblStart);
    // Moving onto "Next >>" does not dim "Start the Game >>". Only moving over lblIntro(2), which
    // is neither button, puts both back at rest.
    MoveMouseOver(*Main().lblNext);
    EXPECT_EQ(Colour(*Main().lblStart), kPageButtonLit);
    MoveMouseOver(*Main().lblIntro(2));
    EXPECT_EQ(Colour(*Main().lblStart), kPageButton);
    EXPECT_EQ(Colour(*Main().lblNext), kPageButton);

    // Hovering over ending labels other than lblTheEnd(1) must leave the return label's colour
    // alone.
    for (int index : {0, 2, 3, 7})
        MoveMouseOver(*Main().lblTheEnd(index));
    EXPECT_EQ(Colour(*Main().lblTheEnd(1)), kPageButton) << "other ending labels change nothing";
    MoveMouseOver(*Main().lblTheEnd(1));
    EXPECT_EQ(Colour(*Main().lblTheEnd(1)), kReturnLabelLit);
    // Moving over the form itself, outside every label, is what puts the return label back at
    // rest.
    MoveMouseOver(Main());
    EXPECT_EQ(Colour(*Main().lblTheEnd(1)), kPageButton);
}

TEST_F(Story, APageButtonLitWhenItsPageWentComesBackAtRest)
{
    // The pointer was on "Next >>" as it was clicked; the page after the movie shows it again, not lit.
    StartOldIntroduction();
    MoveMouseOver(*Main().lblNext);
    ExpectMovie("movies\\intro.CRA");
    ClickOn(*Main().lblNext);
    Tick();
    ASSERT_TRUE(vb::IsVisible(*Main().lblNext));
    EXPECT_EQ(Colour(*Main().lblNext), kPageButton);

    // "Start the Game >>" and the endings' buttons, lit on an earlier page of the run, come back at rest too.
    Main().lblStart_MouseMove();
    ClickOn(*Main().lblNext);
    ASSERT_TRUE(vb::IsVisible(*Main().lblStart));
    EXPECT_EQ(Colour(*Main().lblStart), kPageButton);

    ClickOn(*Main().lblStart);
    BeforeTheWorkingTransporter();
    modGlobal.blnOldGoodEnding = true;
    // Both handlers are called before the ending starts, so "Next >>" and the return label are lit
    // when their pages first appear.
    Main().lblNext_MouseMove();
    Main().lblTheEnd_MouseMove(1);
    Main().ContinueAfterMovie(FrmMain::Continuation::TransportEnding);
    Tick();
    ASSERT_TRUE(vb::IsVisible(*Main().lblNext));
    EXPECT_EQ(Colour(*Main().lblNext), kPageButton);
    ClickOn(*Main().lblNext);
    ASSERT_TRUE(vb::IsVisible(*Main().lblTheEnd(1)));
    EXPECT_EQ(Colour(*Main().lblTheEnd(1)), kPageButton);
}

TEST_F(Story, TheMenuLeavesNoPageOfTheStoryUnderIt)
{
    // The old good ending's first page, left by a click on its title: its "Next >>" would draw the second page
    // over the menu.
    BeforeTheWorkingTransporter();
    modGlobal.blnOldGoodEnding = true;
    Main().ContinueAfterMovie(FrmMain::Continuation::TransportEnding);
    Tick();
    // Leaving from the first page by its title means "Next >>" was still showing; the menu must
    // hide it.
    ClickOn(*Main().lblTheEnd(2));
    ASSERT_TRUE(vb::IsVisible(*Main().lblMenu(0)));
    EXPECT_FALSE(vb::IsVisible(*Main().lblNext));

    // Whatever page of the introduction the menu finds, none of it stays.
    for (const int page : {0, 1, 2}) {
        SCOPED_TRACE(page);
        modGlobal.blnGameInProgress = false;  // no question before the new game
        StartOldIntroduction();
        // Page 0 stays on the first page. Page 1 adds the movie and the tick, and page 2 also
        // clicks "Next >>", so the menu is shown over each of the introduction's three pages in
        // turn.
        if (page >= 1) {
            ExpectMovie("movies\\intro.CRA");
            Main().lblNext_Click();
            Tick();
        }
        if (page == 2)
            Main().lblNext_Click();
        frmMain->ShowMainMenu();
        std::vector<QWidget*> story = {Main().imgIntro, Main().lblNext, Main().lblStart};
        for (vb::VbLabel* label : Main().lblIntro)
            story.push_back(label);
        for (QWidget* control : story)
            EXPECT_FALSE(vb::IsVisible(*control)) << control->objectName().toStdString();
    }
}

}  // namespace
