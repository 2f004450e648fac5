/*
 * Checks that a decoration picture which cannot be decoded is reported in a single critical
 * message naming its file, and that play goes on: the main menu still comes up and a new game
 * still starts at its first node. UndecodablePicture swaps a file's contents for the length of a
 * test and writes them back when it goes out of scope. Each test then checks that exactly one
 * message box was shown.
 */
#include "engine/ModGlobal.h"
#include "platform/MessageBoxes.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using vb::MsgStyle;

// A decoration of the game folder whose picture cannot be decoded: its damaged opening is there, the rest is
// not a picture. The original comes back at the end of the test.
class UndecodablePicture {
public:
    explicit UndecodablePicture(const QString& nativePath) : path_(nativePath)
    {
        QFile file(path_);
        // ReadWrite lets the same handle read the original bytes and then truncate and rewrite the
        // file.
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        original_ = file.readAll();
        file.resize(0);
        // The file keeps a non-zero length and still exists, so the load fails on its contents
        // rather than on a missing or empty file.
        file.write(QByteArray(13, '\0') + QByteArray(400, 'x'));
    }
    ~UndecodablePicture()
    {
        QFile file(path_);
        // Truncate matters when the original is shorter than the 413 damaged bytes; without it,
        // their tail would stay behind the restored picture.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(original_);
    }

private:
    QString path_;
    QByteArray original_;
};

// The report names the file, so the player knows which one to look at.
QString DecorationReport(const QString& nativePath)
{
    // The box is matched by its start, so this text must equal the opening of the real report,
    // path included.
    return QStringLiteral("modTransition.LoadDecoration: Error 481: Invalid picture (%1)").arg(nativePath);
}

class DamagedDecorations : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modGlobal.SetDefaultSettings();
        // Set after SetDefaultSettings, which would otherwise choose the transition setting
        // itself.
        modGlobal.blnUseTransitions = false;
    }
};

TEST_F(DamagedDecorations, ADamagedBackdropIsReportedOnceAndTheMenuStillComesUp)
{
    const QString path = Folder().file(QStringLiteral("backdrop.CRJ"));
    const UndecodablePicture backdrop(path);
    // Registered before ShowMainMenu because the backdrop is loaded while the menu is being shown.
    tst::Seams().boxes.ExpectStartingWith(DecorationReport(path), MsgStyle::Critical);

    frmMain->ShowMainMenu();

    EXPECT_TRUE(vb::IsVisible(*frmMain->lblText(0)));
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblMenu(0))) << "Start a New Game";
    EXPECT_TRUE(vb::IsVisible(*frmMain->lblMenu(5))) << "Exit";
    // Entry 1 is hidden by the menu's own rules, so the failed load did not cut short the rest of
    // the menu's set-up.
    EXPECT_FALSE(vb::IsVisible(*frmMain->lblMenu(1))) << "the menu's own rules still ran to the end";
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), 1u);
}

TEST_F(DamagedDecorations, ADamagedStarfieldIsReportedOnceAndTheNewGameStillStarts)
{
    const QString path = Folder().file(QStringLiteral("starfield.CRJ"));
    const UndecodablePicture starfield(path);
    modGlobal.blnPlayIntro = false;  // no new-game dialog
    frmMain->ShowMainMenu();
    // Registered only after the menu is up, so it covers just what the click on entry 0 loads.
    tst::Seams().boxes.ExpectStartingWith(DecorationReport(path), MsgStyle::Critical);

    frmMain->lblMenu_Click(0);

    EXPECT_TRUE(modGlobal.blnGameInProgress);
    EXPECT_EQ(modGlobal.intWorld, 1);
    EXPECT_EQ(modGlobal.intPosition, 1);
    EXPECT_EQ(modGlobal.intFacing, 1);
    EXPECT_TRUE(vb::IsVisible(*frmMain->imgLeft)) << "the player is in the game";
    EXPECT_FALSE(frmMain->Picture().isNull()) << "the first node's picture";
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), 1u);
}

}  // namespace
