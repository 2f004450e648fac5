/*
 * Exercises the puzzle walkthrough: which titles the list shows for a game state, how clicking a
 * title opens the solution form modally, and how solution files are read back as CR LF lines. It
 * also covers how the editor button passes a file URL to the desktop, and how titles change colour
 * under the pointer. The tests drive the forms with real Qt mouse and key events. The test seams
 * record message boxes, modal dialogs and opened URLs, and stand in for the desktop's answer.
 * Helpers set the solved flags, write raw solution files into the current game folder, and count
 * the leading visible titles.
 */
#include "engine/GameState.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmPuzzles.h"
#include "windows/frontend/FrmSolution.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

// Colours are compared as packed integers in the layout the comment names, the same layout Colour
// returns through BgrFromColor, so both sides of each EXPECT_EQ use one encoding.
constexpr uint32_t kLightOrange = 0x80C0FF;  // &HBBGGRR
constexpr uint32_t kOrange = 0x0080FF;

// Expected captions in list order: index i holds puzzle i+1, as the click test shows with index 2
// opening puzzle 3.
const std::array<const char*, 7> kTitles = {
    "Puzzle #1: Starting the Zero-Point Energy Plant",
    "Puzzle #2: Talking With Charlie",
    "Puzzle #3: Opening The Security Door",
    "Puzzle #4: Accessing the Holographic Door",
    "Puzzle #5: Turning On The Wormhole Lab Lights",
    "Puzzle #6: Melting Ice and Draining Water",
    "Puzzle #7: Using the Wormhole Transporter",
};

// Reads the label's WindowText colour and packs it like kLightOrange and kOrange, so tests compare
// plain integers instead of QColor objects.
uint32_t Colour(const QWidget& label)
{
    return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
}

// Counts titles from the top until the first hidden one, then checks that every title from there
// on is hidden too, so a gap fails the test instead of being miscounted. Example: titles 0 to 2
// visible gives 3, and titles 3 to 6 must then all be hidden.
int VisibleTitles()
{
    int count = 0;
    for (vb::VbLabel* label : frmPuzzles->lblPuzzle) {
        if (!vb::IsVisible(*label))
            break;
        ++count;
    }
    for (int i = count; i < 7; ++i)
        EXPECT_FALSE(vb::IsVisible(*frmPuzzles->lblPuzzle(i))) << "title " << i << " after a hidden one";
    return count;
}

// Delivers a synthetic move at local point (2,2) straight to the widget with sendEvent, which runs
// the handler synchronously, so the colour checks that follow see its effect.
void MoveOver(QWidget& widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

// Writes the bytes as given, with no line-end conversion, truncating any earlier content. The
// solutions directory must already exist; a failed open stops only this helper, because ASSERT
// returns from the void function it is in.
void WriteSolution(int puzzle, const QByteArray& bytes)
{
    QFile file(QDir(vb::GameFolder()).filePath(QStringLiteral("solutions/puzzle%1.txt").arg(puzzle)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Sets every flag the walkthrough cases count as solved; a case then clears one flag to see where
// the list stops.
void SolveAll()
{
    modGlobal.blnPowerPlantOn = true;
    modGlobal.intPowerState = 2;
    modCharlie.blnCharlieAdminLocked = false;
    modGlobal.blnDoorMelted = true;
    modGlobal.blnHoloDoorVisible = true;
    modGlobal.blnEmergencyLights = true;
    modGlobal.intWaterState = 2;
}

class Walkthrough : public GameFixture {};

TEST_F(Walkthrough, ListsThePuzzlesUpToTheFirstOneNotSolved)
{
    // Captions are fixed whatever the state; only their visibility changes below.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(frmPuzzles->lblPuzzle(i)->text(), QString::fromLatin1(kTitles.at(static_cast<size_t>(i)))) << i;

    struct Case {
        const char* state;
        std::function<void()> set;
        int titles;
    };
    // The cases pin down the conditions in order. The second title needs both blnPowerPlantOn and
    // power state 2. A melted door alone does not add the third title while Charlie is locked.
    // With the plant off, nothing past the first title shows even when every later flag is set.
    const std::vector<Case> cases = {
        {"a new game", [] {}, 1},
        {"plant on at power state 1",
         [] {
             modGlobal.blnPowerPlantOn = true;
             modGlobal.intPowerState = 1;
         },
         1},
        {"plant at power state 2 but not running", [] { modGlobal.intPowerState = 2; }, 1},
        {"plant running at power state 2",
         [] {
             modGlobal.blnPowerPlantOn = true;
             modGlobal.intPowerState = 2;
         },
         2},
        {"door melted but Charlie still locked",
         [] {
             modGlobal.blnPowerPlantOn = true;
             modGlobal.intPowerState = 2;
             modGlobal.blnDoorMelted = true;
         },
         2},
        {"Charlie unlocked", [] {
             modGlobal.blnPowerPlantOn = true;
             modGlobal.intPowerState = 2;
             modCharlie.blnCharlieAdminLocked = false;
         },
         3},
        {"all but the water solved",
         [] {
             SolveAll();
             modGlobal.intWaterState = 1;
         },
         6},
        {"all solved", [] { SolveAll(); }, 7},
        {"later flags without the plant", [] {
             SolveAll();
             modGlobal.blnPowerPlantOn = false;
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Every case starts from a new game, so flags set by the previous case do not carry over.
        ResetForNewGame();
        c.set();
        frmPuzzles->SetupWalkthrough();
        EXPECT_EQ(VisibleTitles(), c.titles);
    }
}

TEST_F(Walkthrough, AClickedTitleShowsItsSolutionAboveTheList)
{
    SolveAll();
    frmPuzzles->SetupWalkthrough();
    frmPuzzles->show();
    WriteSolution(3, "Melt it.\r\n");
    // The modal seam runs this callback while frmSolution is shown. Escape closes the form so the
    // click below returns and control comes back to the list.
    tst::Seams().modal.Expect(QStringLiteral("frmSolution"), [](QDialog& form) {
        EXPECT_EQ(frmSolution->lblPuzzle(0)->text(), QStringLiteral("Puzzle #3: Opening The Security Door"));
        EXPECT_EQ(frmSolution->txtBox->Text(), QStringLiteral("Melt it.\r\n"));
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // Clicks the third title at index 2; the test expects this to set intPuzzle to 3 and to load
    // puzzle3.txt.
    QTest::mouseClick(frmPuzzles->lblPuzzle(2), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(modGlobal.intPuzzle, 3);
    EXPECT_TRUE(frmSolution->isHidden());
    EXPECT_FALSE(frmPuzzles->isHidden()) << "back to the list";

    // Three ways of dismissing the list follow: Escape, the Close button and close(). Each one
    // only hides the form, which stays loaded.
    QTest::keyClick(&*frmPuzzles, Qt::Key_Escape);
    EXPECT_TRUE(frmPuzzles->isHidden());
    frmPuzzles->show();
    QTest::mouseClick(frmPuzzles->cmdClose, Qt::LeftButton);
    EXPECT_TRUE(frmPuzzles->isHidden());
    frmPuzzles->show();
    frmPuzzles->close();
    EXPECT_TRUE(frmPuzzles->isHidden());
    EXPECT_TRUE(frmPuzzles.IsLoaded());
}

TEST_F(Walkthrough, ASolutionFileIsShownLineByLineEachFollowedByCrLf)
{
    struct Case {
        const char* file;
        QByteArray bytes;
        QString text;
    };
    // Any line end, whether CR LF, LF or a lone CR, is expected back as CR LF. A last line with no
    // end gains one, and an empty file gives empty text. The final case expects the bytes to be
    // read as Windows-1252, as its name says.
    const std::vector<Case> cases = {
        {"CR LF", "Power the plant.\r\nThen talk.\r\n", QStringLiteral("Power the plant.\r\nThen talk.\r\n")},
        {"LF", "Power the plant.\nThen talk.\n", QStringLiteral("Power the plant.\r\nThen talk.\r\n")},
        {"CR", "one\rtwo\r", QStringLiteral("one\r\ntwo\r\n")},
        {"last line without an end", "one\r\ntwo", QStringLiteral("one\r\ntwo\r\n")},
        {"an empty line inside", "one\r\n\r\ntwo\r\n", QStringLiteral("one\r\n\r\ntwo\r\n")},
        {"empty", "", QString()},
        {"Windows-1252 quotes and dash", "\x93Yes\x94 \x96 caf\xE9\r\n",
         QStringLiteral("\u201CYes\u201D \u2013 caf\u00E9\r\n")},
    };
    // Every case uses puzzle 5, so each WriteSolution overwrites the same file before LoadSolution
    // reads it.
    modGlobal.intPuzzle = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteSolution(5, c.bytes);
        frmSolution->LoadSolution();
        EXPECT_EQ(frmSolution->txtBox->Text(), c.text);
    }

    // Once the file is removed, the text box is expected to show the not-found message instead of
    // file text.
    ASSERT_TRUE(QFile::remove(QDir(vb::GameFolder()).filePath(QStringLiteral("solutions/puzzle5.txt"))));
    frmSolution->LoadSolution();
    EXPECT_EQ(frmSolution->txtBox->Text(), QStringLiteral("Solution file not found!"));
}

TEST_F(Walkthrough, ViewWithNotepadHandsTheDesktopTheFilesOwnAddress)
{
    // A folder whose name holds a quote and a space: an address needs no quoting.
    QTemporaryDir parent;
    // A quote and a space in the folder name check that the path reaches the desktop as a file
    // URL, with no quoting applied.
    const QString folder = QDir(parent.path()).filePath(QStringLiteral("my \"game\" folder"));
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QStringLiteral("solutions"))));
    vb::SetGameFolder(folder);
    // The game's stored application path is refreshed after the folder change so it matches the
    // new folder.
    modGlobal.strAppPath = vb::AppPath();
    WriteSolution(4, "Reveal it.\r\n");
    modGlobal.intPuzzle = 4;
    frmSolution->LoadSolution();
    frmSolution->show();

    tst::Seams().urls.succeeds = false;  // whatever the desktop answers, nothing more happens
    QTest::mouseClick(frmSolution->cmdNotepad, Qt::LeftButton);

    // Exactly one URL is opened, equal to the file URL of the solution path built independently
    // here.
    ASSERT_EQ(tst::Seams().urls.Opened().size(), 1u);
    const QUrl expected = QUrl::fromLocalFile(parent.path() + QStringLiteral("/my \"game\" folder/solutions/puzzle4.txt"));
    EXPECT_EQ(tst::Seams().urls.Opened().front(), expected);
    EXPECT_TRUE(tst::Seams().urls.Opened().front().isLocalFile());
    EXPECT_FALSE(frmSolution->isHidden()) << "the dialog stays open";

    // A missing file: the player is told, and nothing is opened.
    modGlobal.intPuzzle = 6;
    // Only puzzle4.txt exists in this folder, so for puzzle 6 the button must show a plain box and
    // open nothing; the recorded URL count stays at one.
    tst::Seams().boxes.Expect(QStringLiteral("Solution file not found!"), vb::MsgStyle::Plain);
    QTest::mouseClick(frmSolution->cmdNotepad, Qt::LeftButton);
    EXPECT_EQ(tst::Seams().urls.Opened().size(), 1u);
    EXPECT_FALSE(frmSolution->isHidden());

    QTest::mouseClick(frmSolution->cmdClose, Qt::LeftButton);
    EXPECT_TRUE(frmSolution->isHidden());
}

TEST_F(Walkthrough, TheGameFolderHoldsASolutionForEachPuzzleInPlainTextWithCrLf)
{
    const TempGameFolder folder;  // the suite's folder has solutions the other tests wrote
    for (int puzzle = 1; puzzle <= 7; ++puzzle) {
        SCOPED_TRACE(puzzle);
        QFile file(folder.file(QStringLiteral("solutions/puzzle%1.txt").arg(puzzle)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_GT(bytes.count('\n'), 5) << "a few lines at least";
        // Equal counts of LF and CR LF mean that no line ends in a bare LF.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "every line ends in CR LF";
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Rejects zero bytes and, where char is signed, any byte at or above 0x80.
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; })) << "plain ASCII";
    }
}

TEST_F(Walkthrough, ATitleKeepsItsHoverColourUntilThePointerIsOverTheBackground)
{
    SolveAll();
    frmPuzzles->SetupWalkthrough();
    frmPuzzles->show();
    // With every title visible, all of them start in the light colour.
    for (vb::VbLabel* label : frmPuzzles->lblPuzzle)
        EXPECT_EQ(Colour(*label), kLightOrange);

    // Moving over two titles, then over a text label and the Close button, leaves both hovered
    // titles orange; the form's own background is the only place the test expects to reset them.
    MoveOver(*frmPuzzles->lblPuzzle(1));
    MoveOver(*frmPuzzles->lblPuzzle(4));
    MoveOver(*frmPuzzles->lblText(0));
    MoveOver(*frmPuzzles->cmdClose);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Colour(*frmPuzzles->lblPuzzle(i)), i == 1 || i == 4 ? kOrange : kLightOrange) << i;

    // A move delivered to the form itself returns every title to light orange.
    MoveOver(*frmPuzzles);
    for (vb::VbLabel* label : frmPuzzles->lblPuzzle)
        EXPECT_EQ(Colour(*label), kLightOrange);
    frmPuzzles->hide();
}

}  // namespace
