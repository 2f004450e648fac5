/*
 * Exercises the Power Control page's model of six areas. Each area has a power P, an active power
 * A and a temperature T, and all of them share one pool of free units. The helpers turn a string
 * into button clicks, take a snapshot of an area's values, and play tables of steps that check
 * both the model and the captions the page then shows. An upload computes its temperature at the
 * click, then runs a log on the door timer for a set number of ticks. Leaving that log early, or
 * clicking while it runs, follows rules the tests pin down. The pool plus every area's P except
 * the Worm Lab's is expected to add up to 89 throughout.
 */
#include "tests/artilect/ArtilectFixture.h"

#include "engine/ModCamera.h"
#include "engine/ModMovies.h"
#include "windows/communications/FrmCommunications.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <random>

namespace {

using ArtilectPower = ArtilectFixture;

// Log lines are joined with CR LF pairs, newest line first.
const QString kCrLf = QStringLiteral("\r\n");
QString Spaces(int count)
{
    return QString(count, u' ');
}

// Clicks on the Power Control page for the chosen area: '>' and '<' move a unit, 'G' toggles the grid, 'U'
// uploads and lets the log run to its end.
void Click(const char* clicks)
{
    // Reads the string up to its terminating NUL. An unknown character fails the test through
    // FAIL, which returns from the helper at once.
    for (const char* click = clicks; *click; ++click) {
        switch (*click) {
        case '>': ArtilectFixture::Panel().lblPower_Click(12); break;
        case '<': ArtilectFixture::Panel().lblPower_Click(11); break;
        case 'G': ArtilectFixture::Panel().lblPower_Click(10); break;
        case 'U':
            // The upload click is followed by running its log to the end, so the next step sees
            // settled values.
            ArtilectFixture::Panel().lblPower_Click(13);
            ArtilectFixture::RunLog();
            break;
        default: FAIL() << "no such click " << *click;
        }
    }
}

// These are the four values a step checks: P, A, T and the pool. The defaulted == lets EXPECT_EQ
// compare them whole.
struct Values {
    int16_t p, a, t, pool;
    bool operator==(const Values&) const = default;
};
// Area indexes follow the list order: 0 Comm, 1 Heat, 2 Worm, 3 Repli, 4 Door, 5 Nano.
Values Of(int area)
{
    return {modCharlie.intAreaPower(area), modCharlie.intAreaActivePower(area), modCharlie.intAreaTemp(area),
            modCharlie.intAvailablePower};
}
// gtest finds this function by name and uses it to print Values in failure messages.
void PrintTo(const Values& v, std::ostream* os)
{
    *os << "P " << v.p << ", A " << v.a << ", T " << v.t << ", pool " << v.pool;
}

struct PowerStep {
    const char* what;
    int area;
    const char* clicks;
    Values after;
};

void Play(const PowerStep* steps, size_t count)
{
    for (size_t index = 0; index < count; ++index) {
        const PowerStep& step = steps[index];
        SCOPED_TRACE(step.what);
        // The area is chosen before each step's clicks, and chosen again afterwards so the page
        // captions are reloaded from the state.
        ArtilectFixture::ChooseArea(step.area);
        Click(step.clicks);
        EXPECT_EQ(Of(step.area), step.after);
        EXPECT_FALSE(ArtilectFixture::Panel().tmDoorUnlockTimer->Enabled()) << "every log has ended";
        // The page shows what the state holds.
        ArtilectFixture::ChooseArea(step.area);
        EXPECT_EQ(ArtilectFixture::Panel().lblPower(4)->Caption(), QString::number(step.after.p));
        EXPECT_EQ(ArtilectFixture::Panel().lblPower(6)->Caption(), QString::number(step.after.t) + QChar(0x00B0));
        EXPECT_EQ(ArtilectFixture::Panel().lblPower(8)->Caption(), QString::number(step.after.pool));
    }
}

TEST_F(ArtilectPower, ThePowerModelFromANewGame)
{
    OpenPowerControl();
    // A new game starts with the Comm Lab at 8 (250), the Heat Lab at 25 (900), the Repli Lab at
    // 20 (100), the Door at 1 (80) and the Nano Lab at 15 (150), with 20 in the pool: 89 units in
    // all. A click moves P and the pool at once, while A and T change only on upload. The Comm Lab
    // uploaded at 9 gives (9 - 8) x 100 + 250 = 350; at 0 it would give -550, but it is held at
    // -100.
    const PowerStep steps[] = {
        {"Comm Lab one unit more", 0, ">", {9, 8, 250, 19}},
        {"and uploaded: 350 degrees", 0, "U", {9, 9, 350, 19}},
        {"lowered to 5 and uploaded", 0, "<<<<U", {5, 5, -50, 23}},
        {"lowered to 0: -550 stops at -100", 0, "<<<<<U", {0, 0, -100, 28}},
        {"back to 8: its fixed range gives 250", 0, ">>>>>>>>U", {8, 8, 250, 20}},
        {"Heat Lab at 26 is an overpower, rolled back", 1, ">U", {25, 25, 900, 20}},
        {"ten units at once overpower any lab", 5, ">>>>>>>>>>U", {15, 15, 150, 20}},
        {"the Door off the grid with a unit is refused", 4, "U", {1, 1, 80, 20}},
        {"on the grid and unchanged, refused too", 4, "GU", {1, 1, 80, 20}},
        {"the Door a unit up without override", 4, ">U", {2, 2, 180, 19}},
        {"nine more would pass 1000: an overpower", 4, ">>>>>>>>>U", {2, 2, 180, 19}},
        {"Repli Lab past its working power", 3, ">U", {21, 21, 200, 18}},
        {"Repli Lab lowered to 18", 3, "<<<U", {18, 18, -100, 21}},
        {"Repli Lab at 19 heats from where it stands", 3, ">U", {19, 19, 0, 20}},
        {"Nano Lab lowered to 12", 5, "<<<U", {12, 12, -100, 23}},
        {"Nano Lab idle at 13 does not heat", 5, ">U", {13, 13, -100, 22}},
        {"Nano Lab back at 15", 5, ">>U", {15, 15, 150, 20}},
        {"Heat Lab off the grid gives its units back", 1, "G", {0, 25, 900, 45}},
        {"an off-grid lab can hold units, but not upload them", 1, ">U", {1, 25, 900, 44}},
        {"emptied, it uploads off the grid and cools", 1, "<U", {0, 0, -100, 45}},
        {"back on the grid keeps everything", 1, "G", {0, 0, -100, 45}},
    };
    Play(steps, std::size(steps));
    // The last step put the Heat Lab back on the grid.
    EXPECT_EQ(Panel().lblPower(10)->Caption(), "ON GRID");
}

TEST_F(ArtilectPower, InOverrideModeTheDoorHeatsNineHundredAnUploadAndMeltsAtEightThousand)
{
    OpenPowerControl();
    // Taking four labs off the grid frees their P, bringing the pool to 20 + 8 + 25 + 20 + 15 =
    // 88. The Door goes on the grid without touching the pool.
    const PowerStep gather[] = {
        {"Comm Lab off the grid", 0, "G", {0, 8, 250, 28}},
        {"Heat Lab off the grid", 1, "G", {0, 25, 900, 53}},
        {"Repli Lab off the grid", 3, "G", {0, 20, 100, 73}},
        {"Nano Lab off the grid", 5, "G", {0, 15, 150, 88}},
        {"the Door on the grid", 4, "G", {1, 1, 80, 88}},
    };
    Play(gather, std::size(gather));
    // Override lets the Door take nine units per upload, each upload adding 900 degrees: 1 unit at
    // 80 becomes 10 units at 980.
    modCharlie.blnDoorOverride = true;
    const PowerStep heat[] = {
        {"1", 4, ">>>>>>>>>U", {10, 10, 980, 79}},    {"2", 4, ">>>>>>>>>U", {19, 19, 1880, 70}},
        {"3", 4, ">>>>>>>>>U", {28, 28, 2780, 61}},   {"4", 4, ">>>>>>>>>U", {37, 37, 3680, 52}},
        {"5", 4, ">>>>>>>>>U", {46, 46, 4580, 43}},   {"6", 4, ">>>>>>>>>U", {55, 55, 5480, 34}},
        {"7", 4, ">>>>>>>>>U", {64, 64, 6380, 25}},   {"8", 4, ">>>>>>>>>U", {73, 73, 7280, 16}},
    };
    Play(heat, std::size(heat));
    EXPECT_FALSE(modGlobal.blnDoorMelted);

    // The ninth upload passes 8000: the door melts at the end of its log, the fry after the movie, and the main
    // view behind the panel shows the melted door.
    ChooseArea(4);
    // Nine more units take P to 82 and T to 7280 + 900 = 8180, past 8000.
    Click(">>>>>>>>>");
    Panel().lblPower_Click(13);
    EXPECT_EQ(modCharlie.intAreaTemp(4), 8180) << "computed at the click";
    const QString pictureBefore = modTransition.strCurrentImage;
    bool moviePlayed = false;
    size_t soundsAtMovie = 0;
    // The movie dialog runs through a test seam. The callback checks the state the movie is shown
    // in, then hides the dialog so that the modal returns.
    tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [&](QDialog& movie) {
        EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + "movies\\doormelt.CRM");
        EXPECT_FALSE(Panel().tmDoorUnlockTimer->Enabled()) << "no tick during the movie";
        EXPECT_TRUE(modGlobal.blnDoorMelted);
        EXPECT_TRUE(modGlobal.blnAnimationSeen(8));
        soundsAtMovie = SoundCount();
        moviePlayed = true;
        movie.hide();
    });
    // An override log runs 81 ticks, ten more than a plain upload's 71.
    EXPECT_EQ(RunLog(), 81);
    EXPECT_TRUE(moviePlayed);
    EXPECT_EQ(SoundsSince(soundsAtMovie), (std::vector<QString>{"fry.wav"}));
    EXPECT_NE(modTransition.strCurrentImage, pictureBefore);
    EXPECT_EQ(Of(4), (Values{82, 82, 8180, 7}));
    EXPECT_TRUE(Panel().IniMsgBoxText().startsWith("Power Initialization Successful."));

    // Hot enough, the door heats no further; the melted door's log ends early with its error and still confirms.
    ChooseArea(4);
    // Seven more units empty the pool: 82 + 7 = 89 and the pool is 0, while T stays at 8180.
    Click(">>>>>>>");
    Panel().lblPower_Click(13);
    // The melted door's log stops after 41 ticks, with its error line on top.
    EXPECT_EQ(RunLog(), 41);
    EXPECT_EQ(Of(4), (Values{89, 89, 8180, 0}));
    EXPECT_EQ(Panel().IniMsgBoxText(),
              "[SYSMAINT] ERROR! Unable to communicate with unit. Check hardware for malfunction." + kCrLf +
                  "Establishing connection with unit:" + Spaces(15) + "[FAILED]" + kCrLf +
                  "[SYSMAINT] Maintenance override active");
}

TEST_F(ArtilectPower, TheWormLabShowsItsValuesButTakesNoChange)
{
    OpenPowerControl();
    // The Worm Lab shows fixed values that stay out of the 89-unit balance.
    ChooseArea(2);
    EXPECT_EQ(Panel().lblPower(4)->Caption(), "10750");
    EXPECT_EQ(Panel().lblPower(6)->Caption(), QStringLiteral("-100\u00B0"));
    EXPECT_EQ(Panel().lblPower(10)->Caption(), "ON GRID");
    EXPECT_EQ(Panel().lblPower(8)->Caption(), "20");
    for (const int16_t index : {int16_t{10}, int16_t{11}, int16_t{12}, int16_t{13}}) {
        const size_t before = SoundCount();
        Panel().lblPower_Click(index);
        // Each of the four buttons only plays the refusal sound.
        EXPECT_EQ(SoundsSince(before), (std::vector<QString>{"clop.wav"})) << index;
    }
    EXPECT_EQ(Of(2), (Values{10750, 10750, -100, 20}));
    EXPECT_FALSE(Shows(Panel().txtIniMsgBox));
    EXPECT_TRUE(modCharlie.blnAreaOnGrid(2));
}

TEST_F(ArtilectPower, ChoosingAnAreaShowsItsPageAgainAndADoubleClickActsTwice)
{
    OpenPowerControl();
    ChooseArea(0);
    for (int index = 3; index <= 13; ++index)
        EXPECT_TRUE(Shows(Panel().lblPower(index))) << index;
    // The upload's log is left after three ticks by reopening Power Control.
    Panel().lblPower_Click(12);
    Panel().lblPower_Click(13);
    Ticks(3);
    Panel().lblMenu_Click(2);  // leaving the page; the log stays written
    ChooseArea(0);
    EXPECT_FALSE(Shows(Panel().txtIniMsgBox)) << "choosing an area hides the log";

    // A double-click: the click, then the double-click's own.
    const int16_t pool = modCharlie.intAvailablePower;
    // A double-click arrives as a click followed by the double-click event, and each moves a unit.
    // Two units leave the pool on '>', and the same on '<' puts them back.
    Panel().lblPower_Click(12);
    Panel().lblPower_DblClick(12);
    EXPECT_EQ(modCharlie.intAvailablePower, pool - 2);
    Panel().lblPower_Click(11);
    Panel().lblPower_DblClick(11);
    EXPECT_EQ(modCharlie.intAvailablePower, pool);
}

TEST_F(ArtilectPower, WhileALogRunsTheListHidesAndTheButtonsOnlyClick)
{
    OpenPowerControl();
    ChooseArea(0);
    Click(">");
    // The area list stays up until the first tick, then hides until the log ends.
    Panel().lblPower_Click(13);
    ASSERT_TRUE(Panel().tmDoorUnlockTimer->Enabled());
    EXPECT_TRUE(Shows(Panel().cbArea)) << "until the first tick";
    Ticks(1);
    EXPECT_FALSE(Shows(Panel().cbArea));
    const Values running = Of(0);
    for (const int16_t index : {int16_t{10}, int16_t{11}, int16_t{12}, int16_t{13}}) {
        const size_t before = SoundCount();
        Panel().lblPower_Click(index);
        EXPECT_EQ(SoundsSince(before), (std::vector<QString>{"clop.wav"}));
    }
    EXPECT_EQ(Of(0), running);
    EXPECT_TRUE(modCharlie.blnAreaOnGrid(0));
    // After one tick, RunLog reports 70, the rest of a 71-tick log, and at its end the list shows
    // again.
    EXPECT_EQ(RunLog(), 70);
    EXPECT_TRUE(Shows(Panel().cbArea));
}

// The log of each path, top line first, and how it ends.
TEST_F(ArtilectPower, EachLogPathWritesItsLinesAndEnds)
{
    // The status column always starts after 49 characters: 34 + 15 here, 25 + 24 and 24 + 25
    // below.
    const QString connected = "Establishing connection with unit:" + Spaces(15) + "[ DONE ]";
    const QString uploaded = "Uploading power settings:" + Spaces(24) + "[ DONE ]";
    const QString activated = "Activate power settings:" + Spaces(25) + "[ DONE ]";
    const QString notActivated = "Activate power settings:" + Spaces(25) + "[FAILED]";
    const QString overrideLine = QStringLiteral("[SYSMAINT] Maintenance override active");
    struct Row {
        const char* what;
        bool doorOverride;
        int area;
        const char* clicks;
        int ticks;
        QString log;
    };
    // The rows run in sequence on the same state. First the Comm Lab goes up one. Then the Heat
    // Lab goes up to 26 and is refused. Next the Door is put on the grid and raised. Finally it is
    // raised ten at once, which overpowers even in override.
    const Row rows[] = {
        {"an upload", false, 0, ">", 71,
         "Power Initialization Successful." + kCrLf + activated + kCrLf + uploaded + kCrLf + connected},
        {"an overpower", false, 1, ">", 71,
         "WARNING! Cannot overpower unit." + kCrLf + notActivated + kCrLf + uploaded + kCrLf + connected},
        {"the Door in override", true, 4, "G>", 81,
         "Power Initialization Successful." + kCrLf + activated + kCrLf + uploaded + kCrLf + connected + kCrLf +
             overrideLine},
        {"the Door in override overpowered", true, 4, ">>>>>>>>>>", 81,
         "WARNING! Cannot overpower unit." + kCrLf + notActivated + kCrLf + uploaded + kCrLf + connected + kCrLf +
             overrideLine},
    };
    OpenPowerControl();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        modCharlie.blnDoorOverride = row.doorOverride;
        ChooseArea(row.area);
        Click(row.clicks);
        Panel().lblPower_Click(13);
        // The log is empty at the click and stays empty for nine ticks.
        EXPECT_EQ(Panel().IniMsgBoxText(), "");
        Ticks(9);
        EXPECT_EQ(Panel().IniMsgBoxText(), "") << "the first second writes nothing";
        // RunLog is checked against the ticks left after those nine.
        EXPECT_EQ(RunLog(), row.ticks - 9);
        EXPECT_EQ(Panel().IniMsgBoxText(), row.log);
        QString shown = row.log;
        // The text box shows LF breaks where the stored text has CR LF.
        EXPECT_EQ(Panel().txtIniMsgBox->toPlainText(), shown.replace(kCrLf, QStringLiteral("\n")));
        // A finished log resets the step, clears the overpower flag and leaves A equal to P,
        // whether the upload went through or was rolled back.
        EXPECT_EQ(modCharlie.intDoorUnlockStep, 0);
        EXPECT_FALSE(modCharlie.blnOverpower);
        EXPECT_EQ(modCharlie.intAreaPower(row.area), modCharlie.intAreaActivePower(row.area));
    }
}

TEST_F(ArtilectPower, ALabReachingOrLeavingItsWorkingPowerSounds)
{
    OpenPowerControl();
    struct Row {
        const char* what;
        int area;
        const char* clicks;
        const char* sound;  // at the end of the log; nullptr for none
    };
    // Each lab sounds only when it crosses its working power: 8 for the Comm Lab, 25 for the Heat
    // Lab, 20 for the Repli Lab and 15 for the Nano Lab. The Comm Lab going from 8 to 9 stays
    // above that line and is silent.
    const Row rows[] = {
        {"Comm Lab 8 to 7", 0, "<", "down.wav"}, {"Comm Lab 7 to 8", 0, ">", "up.wav"},
        {"Comm Lab 8 to 9", 0, ">", nullptr},    {"Heat Lab 25 to 24", 1, "<", "down.wav"},
        {"Repli Lab 20 to 19", 3, "<", "down.wav"}, {"Repli Lab 19 to 20", 3, ">", "up.wav"},
        {"Nano Lab 15 to 14", 5, "<", "down.wav"},  {"the Door never sounds", 4, "G>", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ChooseArea(row.area);
        Click(row.clicks);
        Panel().lblPower_Click(13);
        // Seventy ticks bring the log to its last tick, so the sound is taken from the final tick
        // alone.
        Ticks(70);
        const size_t before = SoundCount();
        Ticks(1);
        EXPECT_FALSE(Panel().tmDoorUnlockTimer->Enabled());
        EXPECT_EQ(SoundsSince(before), row.sound ? std::vector<QString>{row.sound} : std::vector<QString>{});
    }
    // The communications desk acts no more below 8 units.
    ChooseArea(0);
    Click("<<U");
    EXPECT_EQ(modCharlie.intAreaActivePower(0), 7);
}

// The Comm Lab leaving the grid empties the communications grid, and with the Holograph Door device on it
// reveals the holographic door first.
TEST_F(ArtilectPower, TakingTheCommLabOffTheGridWipesTheCommunicationsGrid)
{
    struct Row {
        const char* what;
        bool holoDevice;
        bool emergencyLights;
        const char* movie;  // nullptr: none
    };
    const Row rows[] = {
        {"Holograph Door device, lights on", true, false, "movies\\holo_normal.CRM"},
        {"Holograph Door device, emergency lights", true, true, "movies\\holo_lights_off.CRM"},
        {"no Holograph Door device", false, false, nullptr},
    };
    OpenPowerControl();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row rebuilds the same start: two devices listed in two items, and the Comm Lab on
        // the grid at 8 with 20 units free.
        modGlobal.blnHoloDoorVisible = false;
        modGlobal.blnAnimationSeen(11) = false;
        modGlobal.blnEmergencyLights = row.emergencyLights;
        modCamera.blnDeviceOnGrid(0) = row.holoDevice;
        modCamera.blnDeviceOnGrid(5) = true;
        modCamera.blnDeviceOnGrid(7) = true;  // Vending Machines
        modCamera.intGridDeviceCount = 2;
        for (int item : {0, 1}) {
            modCamera.strPowerItemCaption(item) = QStringLiteral("a device");
            modCamera.blnPowerItemVisible(item) = true;
            modCamera.blnPowerItemShown(item) = true;
        }
        modCharlie.blnAreaOnGrid(0) = true;
        modCharlie.intAreaPower(0) = 8;
        modCharlie.intAvailablePower = 20;
        ChooseArea(0);

        bool played = false;
        // A movie is expected only with the Holograph Door device on the grid; which file plays
        // depends on the emergency lights.
        if (row.movie) {
            tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [&](QDialog& movie) {
                EXPECT_EQ(modMovies.strMovieFile, modGlobal.strAppPath + QString::fromLatin1(row.movie));
                EXPECT_TRUE(modGlobal.blnHoloDoorVisible);
                EXPECT_TRUE(modGlobal.blnAnimationSeen(11));
                EXPECT_EQ(modCamera.intGridDeviceCount, 2) << "the wipe follows the movie";
                played = true;
                movie.hide();
            });
        }
        const size_t before = SoundCount();
        Panel().lblPower_Click(10);
        EXPECT_EQ(played, row.movie != nullptr);
        EXPECT_EQ(modGlobal.blnHoloDoorVisible, row.holoDevice);
        // Going off the grid plays the refusal-style clop and then the down sound as the lab
        // leaves its working power.
        EXPECT_EQ(SoundsSince(before), (std::vector<QString>{"clop.wav", "down.wav"}));
        EXPECT_EQ(modCamera.intGridDeviceCount, 0);
        for (int device = 0; device <= 8; ++device)
            EXPECT_FALSE(modCamera.blnDeviceOnGrid(device)) << "device " << device << " can be entered again";
        for (int item = 0; item <= 9; ++item) {
            EXPECT_FALSE(modCamera.blnPowerItemVisible(item));
            EXPECT_EQ(modCamera.strPowerItemCaption(item), "");
            EXPECT_FALSE(modCamera.blnPowerItemShown(item));
        }
        EXPECT_EQ(Of(0), (Values{0, 8, 250, 28})) << "active power and temperature wait for the next upload";
        EXPECT_EQ(Panel().lblPower(10)->Caption(), "OFF GRID");
        EXPECT_EQ(Panel().lblPower(4)->Caption(), "0");
        EXPECT_EQ(Panel().lblPower(8)->Caption(), "28");
        EXPECT_FALSE(frmCommunications.IsLoaded()) << "the grid list is the game's, not the communications view's";
        // Back on the grid for the next row.
        Panel().lblPower_Click(10);
        // Toggling again puts the lab back on the grid for the next row.
        modCharlie.intAreaActivePower(0) = 8;
    }
}

// An overpowered upload left before its log ended belongs to that upload: the next one is judged afresh.
TEST_F(ArtilectPower, AnAbandonedOverpowerDoesNotSpoilTheNextUpload)
{
    OpenPowerControl();
    ChooseArea(1);
    Click(">");
    // The overpower is judged at the click, before any tick.
    Panel().lblPower_Click(13);  // Heat Lab at 26: an overpower
    ASSERT_TRUE(modCharlie.blnOverpower);
    Ticks(20);
    // A click on the running log refuses, and leaves the judgement alone.
    Panel().lblPower_Click(13);
    EXPECT_TRUE(modCharlie.blnOverpower);
    Panel().lblMenu_Click(2);  // the page is left
    // Leaving the page stops the timer and abandons the log.
    EXPECT_FALSE(Panel().tmDoorUnlockTimer->Enabled());

    ChooseArea(0);
    Click(">U");
    // The Heat Lab still holds P 26, since its log never finished, so the pool is 20 - 1 - 1 = 18.
    EXPECT_EQ(Of(0), (Values{9, 9, 350, 18})) << "uploaded, not rolled back";
    EXPECT_TRUE(Panel().IniMsgBoxText().startsWith("Power Initialization Successful."));

    // The same with an emptied lab off the grid: it does not take its old units back out of the pool.
    ChooseArea(1);
    // The Heat Lab is uploaded at 26 again and abandoned again.
    Panel().lblPower_Click(13);  // 26 again
    Ticks(20);
    Panel().lblMenu_Click(2);
    ChooseArea(3);
    Click("G");
    // Going off the grid adds the Repli Lab's 20 to the pool: 18 + 20 = 38.
    EXPECT_EQ(Of(3), (Values{0, 20, 100, 38}));
    Click("U");
    // Uploading the emptied lab cools it to -100 and changes nothing in the pool.
    EXPECT_EQ(Of(3), (Values{0, 0, -100, 38}));
    EXPECT_GE(modCharlie.intAvailablePower, 0);
}

// A door log left late does not carry its step into the next power log: that log starts at its first line.
TEST_F(ArtilectPower, APowerLogAfterAnAbandonedDoorLogRunsWhole)
{
    modCharlie.blnCharlieAdminLocked = false;
    Panel().imgBlue_Click();
    Panel().lblMenu_Click(1);
    Panel().lblDoorCheck_Click();
    // After 150 ticks the door log stands at step 150 when the page is left.
    Ticks(150);
    ASSERT_EQ(modCharlie.intDoorUnlockStep, 150);
    Panel().lblMenu_Click(2);
    ChooseArea(0);
    Click(">");
    Panel().lblPower_Click(13);
    // The power log runs its full 71 ticks from its first step.
    EXPECT_EQ(RunLog(), 71);
    EXPECT_EQ(Panel().IniMsgBoxText().count(kCrLf), 3) << "all four lines";
    EXPECT_TRUE(Shows(Panel().cbArea));
    EXPECT_EQ(Of(0), (Values{9, 9, 350, 19}));
}

// Whatever the player clicks, and whether uploads finish or are left, no unit is made or lost: the pool and
// every allocation but the Worm Lab's add up to 89, and the pool never goes below 0.
TEST_F(ArtilectPower, OverRandomClicksThePowerOfTheBaseIsKept)
{
    OpenPowerControl();
    // A fixed seed makes the 400 rounds repeat exactly, so a failing round can be traced.
    std::mt19937 random(20261213);
    const auto sum = [] {
        int total = modCharlie.intAvailablePower;
        // The Worm Lab, area 2, is left out of the sum.
        for (int area : {0, 1, 3, 4, 5})
            total += modCharlie.intAreaPower(area);
        return total;
    };
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        // An area is chosen only when no log runs, since the list is hidden while one does.
        if (!Panel().tmDoorUnlockTimer->Enabled())
            ChooseArea(static_cast<int>(random() % 6));
        switch (random() % 6) {
        case 0: Panel().lblPower_Click(10); break;
        case 1: Panel().lblPower_Click(11); break;
        // The '>' click is drawn twice as often as the others, which pushes labs into overpowers.
        case 2:
        case 3: Panel().lblPower_Click(12); break;
        case 4: Panel().lblPower_Click(13); break;
        case 5:
            // The upload runs on for a while, to its end or not; sometimes the page is left under it.
            Ticks(static_cast<int>(random() % 90));
            if (random() % 2 == 0) {
                Panel().lblMenu_Click(2);
                ChooseArea(static_cast<int>(random() % 6));
            }
            break;
        }
        // ASSERT ends the test at the first round that breaks the balance, with the round number
        // in the trace.
        ASSERT_EQ(sum(), 89);
        ASSERT_GE(modCharlie.intAvailablePower, 0);
        for (int area : {0, 1, 3, 4, 5})
            ASSERT_GE(modCharlie.intAreaPower(area), 0);
    }
}

// This is the Repli Lab's index in the area list.
constexpr int kRepliLab = 3;

// The Repli Lab heats to a fixed temperature when it rises to its working power of 20 or beyond from at most 20:
// (P - 20) x 100 + 100, whatever it stood at before. A rise by the difference alone would give another value
// from a lab that stands at 18 or 19 with a temperature off that line, which these steps bring about: from 17,
// where an idle lab keeps -100, two units heat it by 200 to 100 degrees at 19.
TEST_F(ArtilectPower, TheRepliLabRisingToItsWorkingPowerHeatsToAFixedTemperature)
{
    OpenPowerControl();
    ChooseArea(kRepliLab);
    struct Step {
        const char* what;
        const char* clicks;
        Values after;
    };
    // GUG takes the lab off the grid, uploads it empty and puts it back on, with its 20 units now
    // free, so the pool holds 40. From 17 at -100, two units add 200 to reach 100 at 19. From 18
    // at 0, rising to 20 gives (20 - 20) x 100 + 100 = 100, not 0 + 200.
    const Step steps[] = {
        {"off the grid and emptied: it cools to -100", "GUG", {0, 0, -100, 40}},
        {"up to 9: idle, at once and no warmer", ">>>>>>>>>U", {9, 9, -100, 31}},
        {"up to 17: still idle", ">>>>>>>>U", {17, 17, -100, 23}},
        {"17 to 19 heats by the difference", ">>U", {19, 19, 100, 21}},
        {"19 to 20: the working power's own temperature", ">U", {20, 20, 100, 20}},
        {"down to 17 and back to 19", "<<<U>>U", {19, 19, 100, 21}},
        {"down to 18 cools by 100", "<U", {18, 18, 0, 22}},
        {"18 to 20: the working power's own temperature", ">>U", {20, 20, 100, 20}},
        {"20 to 29 would reach 1000: an overpower, rolled back", ">>>>>>>>>U", {20, 20, 100, 20}},
        {"20 to 28 stays below 1000", ">>>>>>>>U", {28, 28, 900, 12}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Clicks continue from the state the last step left, and no step chooses the area again.
        Click(step.clicks);
        EXPECT_EQ(Of(kRepliLab), step.after);
    }
}

}  // namespace
