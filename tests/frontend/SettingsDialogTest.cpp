/*
 * Tests the settings dialog against the flags on modGlobal and the twelve-line settings.ini in the
 * game folder. A table ties each checkbox to its caption, its place, the ModGlobal member it shows
 * and that member's line in the file. Helpers read the file and build the bytes it should hold.
 * Each test sets flags, calls InitializeFormSettings to load the boxes, edits boxes, then leaves
 * by Save, Cancel, Esc or the window's close. It then checks the flags, the file's bytes, and that
 * the dialog is hidden but still loaded. Message boxes are registered on the test seams before the
 * action that raises them.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmSettings.h"
#include "windows/ProcessState.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

using vb::MsgStyle;

// Text of the information box expected after every successful save.
const QString kSaved = QStringLiteral("Your settings have been saved!");

// The member pointer in flag lets the one table both read and set each setting on modGlobal.
struct Row {
    const char* box;
    const char* caption;
    bool ModGlobal::*flag;
    int line;  // 1-based line of settings.ini
    // True only for chkPlayIntro, where a tick means the flag is off.
    bool inverted;
    QRect place;
};

// The dialog's boxes: name, caption, the flag it shows, that flag's line in settings.ini, whether the box shows the
// flag's negation, and its place (left, top, width; 21 pixels high).
const std::array<Row, 12> kRows = {{
    {"chkPlayTeaser", "Play logo animation during game launch", &ModGlobal::blnPlayTeaser, 1, false,
     QRect(20, 52, 505, 21)},
    {"chkPlaySounds", "Play Sounds", &ModGlobal::blnPlaySounds, 2, false, QRect(20, 180, 113, 21)},
    {"chkPlayMusic", "Play Music", &ModGlobal::blnPlayMusic, 3, false, QRect(20, 212, 105, 21)},
    {"chkUseTransitions", "Use Transitions", &ModGlobal::blnUseTransitions, 4, false, QRect(20, 244, 133, 21)},
    {"chkChangeResolution", "Automatically adjust screen resolution upon game launch",
     &ModGlobal::blnChangeResolution, 5, false, QRect(20, 84, 505, 21)},
    {"chkConfirmExit", "Confirm exit upon exiting the game", &ModGlobal::blnConfirmExit, 6, false,
     QRect(216, 180, 301, 21)},
    {"chkPlayIntro", "Always start new game without intro", &ModGlobal::blnPlayIntro, 7, true,
     QRect(216, 212, 313, 21)},
    {"chkShowCompass", "Display Compass", &ModGlobal::blnShowCompass, 8, false, QRect(20, 276, 153, 21)},
    {"chkShowRecaps", "Play Recap Animations", &ModGlobal::blnShowRecaps, 9, false, QRect(216, 244, 201, 21)},
    {"chkPinZipMenu", "Keep Zip-To Menu Visible And Docked", &ModGlobal::blnPinZipMenu, 10, false,
     QRect(216, 276, 317, 21)},
    {"chkNeverAsk", "Never ask me about changing my screen resolution", &ModGlobal::blnNeverAsk, 11, false,
     QRect(20, 116, 505, 21)},
    {"chkFullScreen", "Play all animations at full screen (1024 x 768)", &ModGlobal::blnFullScreen, 12, false,
     QRect(20, 148, 505, 21)},
}};

// Throws instead of returning null, so a renamed box fails the test with its name rather than
// crashing on a null pointer.
QCheckBox& Box(const Row& row)
{
    auto* box = frmSettings->findChild<QCheckBox*>(QString::fromLatin1(row.box));
    if (!box)
        throw std::runtime_error(std::string("no box ") + row.box);
    return *box;
}

QString SettingsFile()
{
    // The path follows vb::GameFolder, so a test that calls vb::SetGameFolder moves both the
    // dialog's writes and these reads.
    return QDir(vb::GameFolder()).filePath(QStringLiteral("settings.ini"));
}

QByteArray ReadSettingsFile()
{
    QFile file(SettingsFile());
    // A file that cannot be opened, whether missing or a folder, reads as empty bytes, so
    // comparisons fail instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SetAllFlags(bool value)
{
    // Touches only the twelve table flags; blnCheatMode keeps its value.
    for (const Row& row : kRows)
        modGlobal.*row.flag = value;
}

// The file as twelve lines of "0" with line `one` (1-based; 0 for none) "1".
QByteArray FileWithOnly(int one)
{
    QByteArray bytes;
    // For example, one = 3 gives "0\r\n0\r\n1\r\n" followed by nine more "0\r\n" lines, with CRLF
    // endings throughout.
    for (int line = 1; line <= 12; ++line)
        bytes += (line == one ? "1" : "0") + QByteArray("\r\n");
    return bytes;
}

void ExpectNotShowing()
{
    EXPECT_TRUE(frmSettings->isHidden());
    // Leaving the dialog must hide the form, while the form object stays loaded.
    EXPECT_TRUE(frmSettings.IsLoaded()) << "the dialog is hidden, never unloaded";
}

class SettingsDialog : public GameFixture {};

TEST_F(SettingsDialog, EachBoxHasItsCaptionAndPlaceAndEditsItsOwnLineOfTheFile)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.box);
        EXPECT_EQ(Box(row).text(), QString::fromLatin1(row.caption));
        EXPECT_EQ(Box(row).geometry(), row.place);
        EXPECT_LE(Box(row).sizeHint().width(), row.place.width()) << "the caption fits its box";
        EXPECT_EQ(Box(row).palette().color(Box(row).foregroundRole()), QColor(Qt::white));
        EXPECT_EQ(Box(row).palette().color(Box(row).backgroundRole()), QColor(Qt::black));
        EXPECT_TRUE(Box(row).autoFillBackground()) << "white on black over the starfield";
    }

    // All flags off: every box unticked but the inverted one. Ticking one box (unticking the inverted one) and
    // saving turns on exactly its own flag and its own line.
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.box);
        SetAllFlags(false);
        // Reloads the boxes from the cleared flags on each pass, so the previous pass's toggle
        // does not carry over.
        frmSettings->InitializeFormSettings();
        for (const Row& other : kRows)
            EXPECT_EQ(Box(other).isChecked(), other.inverted) << other.box;

        // Toggling covers both kinds of box: for chkPlayIntro it unticks the box, which turns its
        // flag on.
        Box(row).setChecked(!Box(row).isChecked());
        // The expectation is registered before the click because the save raises the box during
        // the click.
        tst::Seams().boxes.Expect(kSaved, MsgStyle::Information);
        // Shown first so the click reaches a visible button and the hiding afterwards can be
        // checked.
        frmSettings->show();
        QTest::mouseClick(frmSettings->cmdSave, Qt::LeftButton);

        ExpectNotShowing();
        for (const Row& other : kRows)
            EXPECT_EQ(modGlobal.*other.flag, other.line == row.line) << other.box;
        EXPECT_EQ(ReadSettingsFile(), FileWithOnly(row.line));
    }
}

TEST_F(SettingsDialog, SaveRewritesAllTwelveLinesEvenWithNothingChanged)
{
    SetAllFlags(true);
    QFile stale(SettingsFile());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A stale two-line file; the save must still produce all twelve lines.
    stale.write("0\r\n0\r\n");
    stale.close();

    frmSettings->InitializeFormSettings();
    tst::Seams().boxes.Expect(kSaved, MsgStyle::Information);
    // Calls the handler directly, so the dialog need not be shown.
    frmSettings->cmdSave_Click();

    EXPECT_EQ(ReadSettingsFile(), QByteArray("1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n"));
}

TEST_F(SettingsDialog, TheCompassBoxShowsOnlyWhenCheatModeWasOnAtTheFirstOpeningAndIsStoredEvenHidden)
{
    modGlobal.blnCheatMode = false;
    frmSettings->InitializeFormSettings();
    // Without cheat mode the compass box is hidden, while the other boxes in its column stay
    // visible.
    EXPECT_FALSE(vb::IsVisible(*frmSettings->chkShowCompass));
    for (const char* box : {"chkPlayIntro", "chkShowRecaps"})
        EXPECT_TRUE(vb::IsVisible(*frmSettings->findChild<QCheckBox*>(QString::fromLatin1(box)))) << box;

    modGlobal.blnCheatMode = true;
    frmSettings->InitializeFormSettings();
    // Turning cheat mode on after the first opening does not bring the box back.
    EXPECT_FALSE(vb::IsVisible(*frmSettings->chkShowCompass)) << "decided at the first opening only";

    // Outside cheat mode a save keeps the compass setting as it was.
    for (const bool compass : {true, false}) {
        modGlobal.blnShowCompass = compass;
        frmSettings->InitializeFormSettings();
        tst::Seams().boxes.Expect(kSaved, MsgStyle::Information);
        frmSettings->cmdSave_Click();
        EXPECT_EQ(modGlobal.blnShowCompass, compass);
        EXPECT_EQ(ReadSettingsFile().split('\n').at(7), compass ? QByteArray("1\r") : QByteArray("0\r"));
    }

    // In a run where cheat mode is on before the dialog first opens, the box is there to tick.
    ResetProcessState();
    modGlobal.ApplyStartValues();
    modGlobal.blnCheatMode = true;
    modGlobal.blnShowCompass = false;
    frmSettings->InitializeFormSettings();
    EXPECT_TRUE(vb::IsVisible(*frmSettings->chkShowCompass));
    frmSettings->chkShowCompass->setChecked(true);
    tst::Seams().boxes.Expect(kSaved, MsgStyle::Information);
    frmSettings->cmdSave_Click();
    EXPECT_TRUE(modGlobal.blnShowCompass);
}

TEST_F(SettingsDialog, AFailedWriteGivesTheErrorReportAndNoSavedBox)
{
    // A folder where settings.ini cannot be replaced: a folder stands in its place.
    QTemporaryDir folder;
    // A directory named settings.ini stands where the file would go, so opening it for writing
    // fails.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("settings.ini")));
    vb::SetGameFolder(folder.path());
    SetAllFlags(false);
    frmSettings->InitializeFormSettings();
    frmSettings->chkPlayMusic->setChecked(true);
    frmSettings->show();

    // The error report is a Critical box whose text starts with this prefix; no kSaved box is
    // expected.
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.WriteINIFile: Error "), MsgStyle::Critical);
    QTest::mouseClick(frmSettings->cmdSave, Qt::LeftButton);

    ExpectNotShowing();
    // The flag is taken from the box even though writing the file failed.
    EXPECT_TRUE(modGlobal.blnPlayMusic) << "the new settings hold for this run";
    // The save leaves the directory in place.
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("settings.ini"))).isDir());
}

TEST_F(SettingsDialog, EscCancelAndTheWindowsCloseChangeNeitherSettingsNorFileAndAreForgottenAtTheNextOpening)
{
    SetAllFlags(false);
    modGlobal.blnPlayMusic = true;
    ASSERT_TRUE(modGlobal.WriteINIFile());
    const QByteArray file = ReadSettingsFile();

    const std::array<std::pair<const char*, std::function<void()>>, 3> ways = {{
        {"Esc", [] { QTest::keyClick(&*frmSettings, Qt::Key_Escape); }},
        {"Cancel", [] { QTest::mouseClick(frmSettings->cmdCancel, Qt::LeftButton); }},
        {"window close", [] { frmSettings->close(); }},
    }};
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        frmSettings->InitializeFormSettings();
        frmSettings->show();
        for (const Row& row : kRows)
            Box(row).setChecked(!Box(row).isChecked());
        leave();

        ExpectNotShowing();
        for (const Row& row : kRows)
            EXPECT_EQ(modGlobal.*row.flag, row.line == 3) << row.box;
        EXPECT_EQ(ReadSettingsFile(), file);

        frmSettings->InitializeFormSettings();
        for (const Row& row : kRows)
            EXPECT_EQ(Box(row).isChecked(), (row.line == 3) != row.inverted) << row.box;
    }
}

}  // namespace
