/*
 * Tests the System Map text and the camera monitors of the communications view, both of which
 * depend on random draws. The map is built by comm::BuildSystemMap from FillPlaceList and
 * AddGarbage, and the monitors change as tmrCamera ticks through modCamera's counters. Each
 * fixture starts from a new game, and tests queue exact draws through tst::Seams().random, so that
 * noise lengths, place picks and still numbers are known in advance. The recorded seeds, the
 * expected message boxes and the demo folder's pictures are checked through the same seams.
 */
#include "engine/communications/SystemMap.h"
#include "engine/GameState.h"
#include "engine/ModCamera.h"
#include "engine/ModGlobal.h"
#include "platform/VbArray.h"
#include "platform/VbError.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/communications/FrmCommunications.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

// The place register as the System Map lists it.
const char* const kPlaces[] = {
    "Second Floor Lounge: 6020-9050",
    "Holograph Door: 1020-1030",
    "Backup EMSA Unit: 1010-4010",
    "Energy Storage: 1030-3020",
    "Tachyon Receiver: 1020-4040",
    "Atmos Control: 1040-2010",
    "Vector Particle Generator: 3010-1020",
    "Nano Repair Lab: 1010-4030",
    "Lower Dormitories: 1020-1010",
    "Backup Ventilation System: 2050-3030",
    "Cafeteria Door: 1090-5040",
    "Health Services: 3020-2020",
    "Upper Gama Particle Lab: 4010-3050",
    "Alpha Particle Lab: 2020-3010",
};

// Draws that the map turns into exact numbers: nearest(R x 50) and nearest(R x 13), and the character "x"
// (nearest(0.46 x 250 + 5) = 120).
constexpr float kX = 0.46f;
constexpr float kPlace1 = 1.0f / 13.0f;  // nearest(R x 13) = 1, also one more place after the first

// Builds the expected run of count 'x' characters that QueueXs makes the map produce.
QString Xs(int count)
{
    return QString(count, QLatin1Char('x'));
}

class SystemMap : public GameFixture {
protected:
    // ResetForNewGame runs after the base setup, so every map test starts from new-game state.
    void SetUp() override
    {
        GameFixture::SetUp();
        ResetForNewGame();
    }

    // Draws are queued one at a time in the order given, and the code under test uses them in that
    // order.
    static void Queue(const std::vector<float>& draws)
    {
        for (const float draw : draws)
            tst::Seams().random.Queue({draw});
    }
    // Queues count copies of kX, which the map turns into count 'x' characters.
    static void QueueXs(int count) { Queue(std::vector<float>(static_cast<size_t>(count), kX)); }
};

TEST_F(SystemMap, ThePlaceRegisterHoldsTheFourteenPlaces)
{
    // Bounds 0 to 13 hold exactly the fourteen places, and the entry at index N is compared with
    // kPlaces[N].
    vb::VbArray<QString> places(0, 13);
    comm::FillPlaceList(places, 13);
    for (int index = 0; index <= 13; ++index)
        EXPECT_EQ(places(index), QLatin1String(kPlaces[index])) << index;

    // An array ending at 12 has no slot 13, so filling it up to 13 must throw vb::VbError.
    vb::VbArray<QString> tooShort(0, 12);
    EXPECT_THROW(comm::FillPlaceList(tooShort, 13), vb::VbError);
}

TEST_F(SystemMap, APlaceCrossingTheNextMultipleOf55StartsANewLine)
{
    const QString door = QLatin1String(kPlaces[1]);  // "Holograph Door: 1020-1030", 25 characters
    {
        SCOPED_TRACE("a place ending at 54 stays on its line");
        // The noise and its space end at 29, and the 25-character door entry then ends at 54, just
        // short of 55, so no break is written.
        Queue({0.56f});  // 28 characters
        QueueXs(28);
        Queue({0.0f, kPlace1, 0.0f});  // one place, place 1, an empty run
        EXPECT_EQ(comm::BuildSystemMap(), Xs(28) + QLatin1Char(' ') + door + QStringLiteral("  "));
    }
    {
        SCOPED_TRACE("a place reaching 55 breaks; a run landing on 110 breaks and indents");
        // The noise and its space end at 30, so the door entry would end at 55; that crossing puts
        // the break before it.
        Queue({0.58f});  // 29 characters
        QueueXs(29);
        // Counting the "\r\n" as characters, the 25-character run ends at 29 + 1 + 2 + 25 + 2 + 25
        // + 1 + 25 = 110, an exact multiple of 55, so a break and a two-space indent follow it.
        Queue({kPlace1, kPlace1, 0.0f, kPlace1, 0.5f});  // two places, both place 1; runs of 0 and 25
        QueueXs(25);
        EXPECT_EQ(comm::BuildSystemMap(), Xs(29) + QStringLiteral(" \r\n") + door + QStringLiteral("  ") + door +
                                              QLatin1Char(' ') + Xs(25) + QStringLiteral("\r\n  "));
    }
    // Two texts were built in this test and each seeded from the fake clock, so exactly two equal
    // seeds are recorded.
    const double clock = tst::Seams().clock.seconds;
    EXPECT_EQ(tst::Seams().random.Seeds(), (std::vector<double>{clock, clock})) << "each text reseeds from the clock";
}

TEST_F(SystemMap, NoiseRunsCountEachCharacterOnceAndBreakOnlyOnExactMultiples)
{
    struct Case {
        const char* what;
        int16_t lineLength;
        std::vector<float> draws;
        QString text;
    };
    const Case cases[] = {
        // 128 is the euro sign in the single-byte code page, 13 a bare carriage return, 255 y with diaeresis.
        {"code page characters", 55, {0.06f, 0.492f, 0.032f, 0.999f}, QStringLiteral(u"\u20AC\r\u00FF ")},
        {"an empty run still ends with a space", 55, {0.0f}, QStringLiteral(" ")},
        {"a break that leaves 4 characters: no indent", 2, {0.04f, kX, kX}, QStringLiteral("xx\r\n ")},
        {"a break that leaves 5: an indent", 3, {0.06f, kX, kX, kX}, QStringLiteral("xxx\r\n  ")},
    };
    // Each case starts from an empty text, so only the output of that call is compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Queue(c.draws);
        QString text;
        comm::AddGarbage(text, 50, c.lineLength);
        EXPECT_EQ(text, c.text);
    }

    // With a line length of 0, AddGarbage ends in error 11 and reports it in a critical box rather
    // than throwing; the box has to be expected before the call.
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmCommunications.AddGarbage: Error 11"),
                                          vb::MsgStyle::Critical);
    Queue({0.02f, kX});
    QString text;
    comm::AddGarbage(text, 50, 0);
}

TEST_F(SystemMap, EveryTextListsWholePlacesEachFollowedByASpace)
{
    // Three hundred unseeded texts check that no place entry is ever cut short or runs into the
    // next character without a space.
    for (int text = 0; text < 300; ++text) {
        const QString map = comm::BuildSystemMap();
        int listed = 0;
        for (const char* place : kPlaces) {
            const QString entry = QLatin1String(place);
            // The name is kept up to and including ": ", so "Holograph Door: " cannot also match
            // inside the longer entry of another place.
            const QString name = entry.left(entry.indexOf(QLatin1Char(':')) + 2);
            for (qsizetype at = map.indexOf(name); at >= 0; at = map.indexOf(name, at + 1)) {
                EXPECT_EQ(map.mid(at, entry.size() + 1), entry + QLatin1Char(' ')) << map.toStdString();
                ++listed;
            }
        }
        // A place may be listed more than once, so these bounds count listings, not distinct
        // places.
        ASSERT_GE(listed, 1) << map.toStdString();
        ASSERT_LE(listed, 14) << map.toStdString();
        ASSERT_TRUE(map.endsWith(QLatin1Char(' ')));
    }
}

TEST_F(SystemMap, TheScreenShowsANewTextAtEachOpening)
{
    FrmCommunications& view = *frmCommunications;
    // The green opener followed by item 1 opens the System Map as a player would.
    view.imgGreen_Click();
    view.lblMenu_Click(1);
    const QString first = view.lblDestination->Caption();
    EXPECT_TRUE(vb::IsVisible(*view.lblDestination));
    // One seed after the first opening matches the rule that each text reseeds.
    EXPECT_EQ(tst::Seams().random.Seeds().size(), 1u);
    view.lblMenu_Click(1);
    // The second click of the same item builds a new text rather than keeping the first one.
    EXPECT_NE(view.lblDestination->Caption(), first);
    int listed = 0;
    for (const char* place : kPlaces)
        listed += view.lblDestination->Caption().contains(QLatin1String(place)) ? 1 : 0;
    EXPECT_GE(listed, 1);
}

// ---- The camera monitors ----

class CameraMonitors : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ResetForNewGame();
    }

    static FrmCommunications& View() { return *frmCommunications; }
    // The Tag property holds, as text, the still number a monitor shows; a new view starts every
    // monitor at "1".
    static QString Tag(int monitor) { return View().imgCamera(monitor)->property("Tag").toString(); }
    static QImage Shown(int monitor) { return View().imgCamera(monitor)->Picture().toImage(); }
    // The expected picture goes through RepairedPicture as well, so it compares like for like with
    // what a monitor shows.
    static QImage Still(const char* file) { return RepairedPicture(Folder().file(QLatin1String(file))); }

    static void Tick(int times = 1)
    {
        for (int tick = 0; tick < times; ++tick)
            View().tmrCamera->Tick();
    }

    // How many ticks pass until some monitor changes its still (0: none within `limit`).
    static int TicksUntilAChange(int limit)
    {
        // Only Tags are compared, so a tick that redraws the same still number does not count as a
        // change.
        const std::array<QString, 3> before = {Tag(0), Tag(1), Tag(2)};
        for (int tick = 1; tick <= limit; ++tick) {
            Tick();
            if (std::array<QString, 3>{Tag(0), Tag(1), Tag(2)} != before)
                return tick;
        }
        return 0;
    }
};

TEST_F(CameraMonitors, EveryTenthTickTheNextMonitorShowsAnotherStill)
{
    // Nine ticks after a new game change nothing; the tenth is the first change tick.
    Tick(9);
    for (int monitor = 0; monitor <= 2; ++monitor) {
        EXPECT_EQ(Tag(monitor), QStringLiteral("1"));
        EXPECT_TRUE(Shown(monitor).isNull());
    }
    // Monitor 1 first draws still 1, which it shows already, and draws again.
    tst::Seams().random.Queue({0.1f, 0.5f});
    Tick();
    EXPECT_EQ(Tag(0), QStringLiteral("2"));
    EXPECT_EQ(Shown(0), Still("camera\\cameraa2.CRJ"));
    EXPECT_TRUE(Shown(1).isNull());
    // After monitor 0 changes, the index moves on to monitor 1.
    EXPECT_EQ(modCamera.intCameraIndex, 1);

    Tick(9);
    tst::Seams().random.Queue({0.9f});
    Tick();
    EXPECT_EQ(Tag(1), QStringLiteral("3"));
    EXPECT_EQ(Shown(1), Still("camera\\camerab3.CRJ"));

    Tick(9);
    // Monitor 2 shows still 1, so both 0.0 draws are refused before 0.4 gives still 2.
    tst::Seams().random.Queue({0.0f, 0.0f, 0.4f});
    Tick();
    EXPECT_EQ(Tag(2), QStringLiteral("2"));
    EXPECT_EQ(Shown(2), Still("camera\\camerad2.CRJ"));
    // After monitor 2 the index wraps back to 0.
    EXPECT_EQ(modCamera.intCameraIndex, 0);

    // Back to the first monitor, which now avoids still 2.
    Tick(9);
    // Monitor 0 now shows still 2, so 0.5, which gives 2, is refused and 0.99 gives 3.
    tst::Seams().random.Queue({0.5f, 0.99f});
    Tick();
    EXPECT_EQ(Tag(0), QStringLiteral("3"));
    EXPECT_EQ(Shown(0), Still("camera\\cameraa3.CRJ"));
    // Four rounds of 9 + 1 ticks make 40.
    EXPECT_EQ(modCamera.intCameraTicks, 40);
    EXPECT_EQ(tst::Seams().random.Seeds(), std::vector<double>(40, 9.0)) << "each tick reseeds with 9";
}

TEST_F(CameraMonitors, TheCountersFromASavedGameKeepTheRhythmAndTheOrder)
{
    // Each case loads a tick count and a monitor index, as a saved game would.
    struct Case {
        const char* what;
        int16_t ticks;
        int16_t index;
        int expectedWait;   // ticks until a still changes
        int monitor;        // which one
    };
    const Case cases[] = {
        {"995 loaded: a change after 5 ticks", 995, 0, 5, 0},
        {"index 1", 0, 1, 10, 1},
        {"a counter past the wrap counts from 0", std::numeric_limits<int16_t>::max(), 2, 10, 2},
        {"a negative counter counts up to its change", -7, 0, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unloading first means the next View() call makes a new view whose monitors show still 1,
        // so a Tag other than "1" proves the expected monitor changed.
        frmCommunications.Unload();
        modCamera.intCameraTicks = c.ticks;
        modCamera.intCameraIndex = c.index;
        // A limit of 12 is more than the longest expected wait of 10, so a missed change returns 0
        // and fails the case.
        EXPECT_EQ(TicksUntilAChange(12), c.expectedWait);
        EXPECT_NE(Tag(c.monitor), QStringLiteral("1"));
    }

    // The counter wraps from 1001 to 0 on a tick that changes nothing.
    modCamera.intCameraTicks = 1000;
    Tick();
    EXPECT_EQ(modCamera.intCameraTicks, 0);
    modCamera.intCameraTicks = 999;
    Tick();
    EXPECT_EQ(modCamera.intCameraTicks, 1000) << "the change tick at 1000 keeps its count";
}

TEST_F(CameraMonitors, AnIndexPastTheLastMonitorChangesNothingAndStartsTheOrderAgain)
{
    // Both 3, one past monitor 2, and the largest int16_t must be handled alike.
    for (const int16_t index : {int16_t{3}, std::numeric_limits<int16_t>::max()}) {
        SCOPED_TRACE(index);
        frmCommunications.Unload();
        modCamera.intCameraTicks = 0;
        modCamera.intCameraIndex = index;
        // The change tick with an out-of-range index shows nothing and only resets the index to 0.
        Tick(10);
        for (int monitor = 0; monitor <= 2; ++monitor)
            EXPECT_TRUE(Shown(monitor).isNull());
        EXPECT_EQ(modCamera.intCameraIndex, 0);
        // The next change tick then goes to monitor 0 as usual.
        Tick(10);
        EXPECT_FALSE(Shown(0).isNull());
        EXPECT_EQ(modCamera.intCameraIndex, 1);
    }
}

TEST_F(CameraMonitors, AMissingStillIsReportedOnceAndTheSameMonitorTriesAgainTenTicksLater)
{
    const QString still = Folder().file(QStringLiteral("camera\\cameraa2.CRJ"));
    const QString away = still + QStringLiteral(".away");
    // The still is renamed rather than deleted, so PutBack's destructor can restore it even when
    // an assertion fails part way through.
    ASSERT_TRUE(QFile::rename(still, away));
    struct PutBack {
        QString from, to;
        ~PutBack() { QFile::rename(from, to); }
    } putBack{away, still};

    // Two attempts show that a failed load leaves the index on monitor 0, so the same monitor
    // retries on the next change tick.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Error 53 is the error the failed still load is expected to report, in a critical box.
        tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmCommunications.tmrCamera: Error 53"),
                                              vb::MsgStyle::Critical);
        tst::Seams().random.Queue({0.5f});  // still 2
        Tick(10);
        tst::Seams().boxes.VerifyAllShown();
        EXPECT_EQ(Tag(0), QStringLiteral("1"));
        EXPECT_TRUE(Shown(0).isNull());
        EXPECT_EQ(modCamera.intCameraIndex, 0);
        EXPECT_FALSE(QFileInfo::exists(still)) << "no picture is made in its place";
    }
    // Exactly one box per attempt, with no second report for the same failure.
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), 2u);
    // With a still that exists, the retry succeeds and the order moves on.
    tst::Seams().random.Queue({0.9f});  // still 3 is there
    Tick(10);
    EXPECT_EQ(Tag(0), QStringLiteral("3"));
    EXPECT_EQ(modCamera.intCameraIndex, 1);
}

TEST_F(CameraMonitors, TheDemoFolderHoldsEveryStillAtTheMonitorsSize)
{
    // Four letters times three numbers gives the twelve stills, each 130 × 97, the same size as
    // the imgCamera rectangles.
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        for (int number = 1; number <= 3; ++number) {
            const QString file = QStringLiteral("camera\\camera%1%2.CRJ").arg(QLatin1Char(letter)).arg(number);
            SCOPED_TRACE(file.toStdString());
            EXPECT_EQ(RepairedPicture(Folder().file(file)).size(), QSize(130, 97));
        }
    }
}

}  // namespace
