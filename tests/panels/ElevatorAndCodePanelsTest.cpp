/*
 * Tests the elevator and code panel forms: what the elevator panel shows when it opens, how
 * hovering over and clicking its green and red buttons change the lit picture, play sounds and set
 * the ride, and how Esc and the close box hide both forms without unloading them. Each elevator
 * case unloads the form and flushes deferred deletes, so the next access through frmElevatorPanel
 * makes a new form from the globals set just before. Sounds are read back from the media seam's
 * list of opened files, which each case resets first.
 */
#include "engine/ModGlobal.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Mouse.h"
#include "tests/support/TestSeams.h"
#include "windows/panels/FrmCodePanel.h"
#include "windows/panels/FrmElevatorPanel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tst::ClickOn;
using tst::MoveMouseOver;

// Every helper and test reaches the elevator form through this one handle, so all of them see
// whichever form the handle holds at that moment.
FrmElevatorPanel& Panel()
{
    return *frmElevatorPanel;
}

// Only a key press is sent, with no release, and it is sent synchronously, so the form's key
// handling has finished before this returns.
void PressEsc(QWidget& form)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &press);
}

// The sounds played so far, by file name without the folder: "bloop1", "elec1".
std::vector<std::string> Sounds()
{
    // The last '/' section is the file name, and the first '.' section of that drops the
    // extension: a path such as "x/bloop1.wav" becomes "bloop1".
    std::vector<std::string> sounds;
    for (const QString& path : tst::Seams().media.Opened())
        sounds.push_back(path.section(u'/', -1).section(u'.', 0, 0).toStdString());
    return sounds;
}

// Which of the three pictures shows: "green", "red", "both", or "" for none.
std::string Lit()
{
    // Names are appended in a fixed order, so two visible pictures would read as "greenred" and
    // match no expected value; each case expects at most one picture showing.
    std::string lit;
    if (vb::IsVisible(*Panel().imgGreenPanel))
        lit += "green";
    if (vb::IsVisible(*Panel().imgRedPanel))
        lit += "red";
    if (vb::IsVisible(*Panel().imgBothPanel))
        lit += "both";
    return lit;
}

class ElevatorPanel : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Sounds are switched on so that the hover and click sounds the cases expect can reach the
        // media seam.
        modGlobal.blnPlaySounds = true;
    }

    // As the main window opens it at either end of the ride.
    static void Open(bool plantOn, int16_t lit = 2)
    {
        // The trip is reset so that a case's trip check sees only what its own moves set; the
        // default lit value 2 opens on the red picture.
        modGlobal.blnPowerPlantOn = plantOn;
        modGlobal.intElevatorTrip = 0;
        modGlobal.intElevatorPanel = lit;
        Panel().show();
    }
};

TEST_F(ElevatorPanel, OpensWithThePictureOfTheLitButtonAndTheCaptionThatSaysHowToLeave)
{
    // The stored panel value selects the picture: 1 green, 2 red, 3 both, and 0 shows none.
    const struct {
        int16_t lit;
        const char* shows;
    } cases[] = {{1, "green"}, {2, "red"}, {3, "both"}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lit);
        // Flushing DeferredDelete destroys the unloaded form now, so the next Lit() loads a new
        // form that reads the value set on the following line.
        frmElevatorPanel.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modGlobal.intElevatorPanel = c.lit;
        EXPECT_EQ(Lit(), c.shows);
    }
    // These checks run on the last form loaded in the loop, the one opened with nothing lit.
    EXPECT_EQ(Panel().windowTitle(), QStringLiteral("Press the X to close the panel >>>>"));
    // All three pictures share one 552 by 278 size, so swapping them never changes the form's look
    // beyond the lights.
    for (vb::VbImage* picture : {Panel().imgGreenPanel, Panel().imgRedPanel, Panel().imgBothPanel})
        EXPECT_EQ(picture->Picture().size(), QSize(552, 278)) << picture->objectName().toStdString();
    EXPECT_EQ(Panel().imgGreen->geometry(), QRect(104, 80, 133, 125));
    EXPECT_EQ(Panel().imgRed->geometry(), QRect(332, 80, 133, 125));
    EXPECT_EQ(Panel().palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(ElevatorPanel, TheGreenButtonLightsAndCallsOnlyWithThePlantRunning)
{
    struct Case {
        const char* what;
        bool plantOn;
        int16_t lit;
        std::vector<std::string> moves;  // "green", "red", "panel" (the picture off the buttons), "click green"...
        const char* shows;
        std::vector<std::string> sounds;
        int16_t trip;
        bool hidden;
    };
    // Reading the second case: a hover on green plays bloop1 and shows both; moving onto the panel
    // plays bloop2 and restores red; a second hover plays bloop1; the click plays elec1, sets trip
    // 1 and hides the form. With green lit, red calls trip 2 whether or not the plant runs.
    const Case cases[] = {
        {"plant off: green neither lights nor acts", false, 2, {"green", "click green"}, "red", {}, 0, false},
        {"plant on: hover, leave, hover again, click", true, 2, {"green", "panel", "green", "click green"}, "both",
         {"bloop1", "bloop2", "bloop1", "elec1"}, 1, true},
        {"a second hover on a lit button plays nothing", true, 2, {"green", "green", "green"}, "both", {"bloop1"}, 0,
         false},
        {"a click before the light is on does nothing", true, 2, {"click green"}, "red", {}, 0, false},
        {"the red button does nothing while red is lit", true, 2, {"red", "click red"}, "red", {}, 0, false},
        {"moving over the panel with one light on changes nothing", true, 2, {"panel"}, "red", {}, 0, false},
        {"green lit: red lights and calls, plant or not", false, 1, {"red", "panel", "red", "click red"}, "both",
         {"bloop1", "bloop2", "bloop1", "elec1"}, 2, true},
        {"green lit: the green button does nothing", true, 1, {"green", "click green"}, "green", {}, 0, false},
        {"green lit: a second hover on the lit red button plays nothing", false, 1, {"red", "red", "red"}, "both",
         {"bloop1"}, 0, false},
        {"green lit: leaving the lit red button twice puts the light out once", false, 1, {"red", "panel", "panel"},
         "green", {"bloop1", "bloop2"}, 0, false},
        {"both lit at the opening: neither button sounds", true, 3, {"green", "red", "green"}, "both", {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmElevatorPanel.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The media log is cleared so that each case's sound list starts empty.
        tst::Seams().media.Reset();
        Open(c.plantOn, c.lit);

        // Moves are applied in table order, and a string matching none of the branches does
        // nothing.
        for (const std::string& move : c.moves) {
            if (move == "green")
                MoveMouseOver(*Panel().imgGreen);
            else if (move == "red")
                MoveMouseOver(*Panel().imgRed);
            else if (move == "panel")
                MoveMouseOver(*Panel().imgBothPanel);
            else if (move == "click green")
                ClickOn(*Panel().imgGreen);
            else if (move == "click red")
                ClickOn(*Panel().imgRed);
        }

        EXPECT_EQ(Lit(), c.shows);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(modGlobal.intElevatorTrip, c.trip);
        EXPECT_EQ(Panel().isHidden(), c.hidden);
    }
}

TEST_F(ElevatorPanel, ThePictureLastShownIsUpWhenThePanelOpensAgain)
{
    Open(true);
    MoveMouseOver(*Panel().imgGreen);
    ClickOn(*Panel().imgGreen);
    ASSERT_EQ(modGlobal.intElevatorTrip, 1);
    ASSERT_TRUE(Panel().isHidden());

    // The next visit: both lights still on, so a click on green calls at once.
    tst::Seams().media.Reset();
    // Open writes 2 into the lit value again, yet the hidden form keeps the both picture from the
    // last ride, so the value only takes effect when a form is made.
    Open(true);
    EXPECT_EQ(Lit(), "both");
    // Open reset the trip to 0, so this click alone sets it back to 1, playing only elec1 and no
    // hover sound.
    ClickOn(*Panel().imgGreen);
    EXPECT_EQ(modGlobal.intElevatorTrip, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"elec1"}));

    // Moving over the panel puts the green light out as usual; over the lit button the lights stand, silent.
    tst::Seams().media.Reset();
    Open(true);
    // The form is still the same one with both lit, so hovering over green plays nothing; moving
    // onto the panel then puts green out and leaves red.
    MoveMouseOver(*Panel().imgGreen);
    EXPECT_TRUE(Sounds().empty());
    MoveMouseOver(*Panel().imgBothPanel);
    EXPECT_EQ(Lit(), "red");
}

TEST_F(ElevatorPanel, EscAndTheCloseBoxHideThePanelWithoutARide)
{
    Open(true);
    // The address is kept to prove after the close box that the same object is still loaded.
    FrmElevatorPanel* const made = &Panel();
    MoveMouseOver(*Panel().imgGreen);
    // Esc comes while the hover has lit both, and the ride still stays at 0.
    PressEsc(Panel());
    EXPECT_TRUE(Panel().isHidden());
    EXPECT_EQ(modGlobal.intElevatorTrip, 0);

    Open(true);
    Panel().close();
    // If close had scheduled a deletion, this flush would carry it out; the checks below show the
    // form survives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Panel().isHidden());
    EXPECT_EQ(modGlobal.intElevatorTrip, 0);
    EXPECT_TRUE(frmElevatorPanel.IsLoaded());
    EXPECT_EQ(&Panel(), made) << "hidden, never unloaded";
    // Both stays lit because the hover before Esc lit it, and neither hiding cleared it.
    EXPECT_EQ(Lit(), "both") << "its picture is kept";
}

class CodePanel : public GameFixture {};

TEST_F(CodePanel, ShowsItsPictureAndTheMessageOnlyWhereTheCallerShowsIt)
{
    FrmCodePanel& panel = *frmCodePanel;
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Press the X to close the panel >>>>"));
    EXPECT_FALSE(panel.Picture().isNull());
    EXPECT_EQ(panel.lblSecureDoor->Caption(),
              QStringLiteral("This panel is no longer functional. To open this door please use the wormhole "
                             "transporter panel. This door cannot be opened by this panel as it has experienced a "
                             "cascading error sequence."));
    EXPECT_EQ(panel.lblSecureDoor->geometry(), QRect(192, 36, 353, 149));
    EXPECT_EQ(panel.lblSecureDoor->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(panel.lblSecureDoor->wordWrap());

    // At the transporter room's door the caller shows the message; at the ice tunnel's door it hides it again.
    vb::SetVisible(*panel.lblSecureDoor, true);
    panel.show();
    EXPECT_TRUE(panel.lblSecureDoor->isVisible());
    PressEsc(panel);
    EXPECT_TRUE(panel.isHidden());

    vb::SetVisible(*panel.lblSecureDoor, false);
    panel.show();
    EXPECT_FALSE(panel.lblSecureDoor->isVisible());
    panel.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_TRUE(frmCodePanel.IsLoaded()) << "hidden, never unloaded";
}

}  // namespace
