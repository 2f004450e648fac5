#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/SavedGame.h"
#include "platform/Tvx.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SavedGameFiles.h"
#include "tests/support/TestSeams.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/frontend/FrmLoadGame.h"
#include "windows/frontend/FrmSaveGame.h"
#include "windows/frontend/SavedGameList.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/panels/FrmPanel.h"
#include "windows/plant/FrmLPPlant.h"
#include "windows/ProcessState.h"
#include "windows/wormhole/FrmWormhole.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using vb::MsgResult;
using vb::MsgStyle;

QStringList Rows(const QListWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows << list.item(row)->text();
    return rows;
}

class SavedGameDialogs : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        tst::RemoveSavedGames(Folder().path());
    }

    static QString Native(const QString& name) { return QDir(Folder().path()).filePath(name); }

    // A file as the game keeps a saved game: its first line, then the rest, damaged on disk.
    static void StoredFile(const QString& name, const QByteArray& text)
    {
        tst::WriteBytes(Native(name), text);
        ASSERT_EQ(tvx::blnCorruptSGame(Native(name).toLocal8Bit().constData()), 0);
    }

    // A game at the node, saved under the name with the description line.
    static void SavedGameAt(const QString& name, const QString& descriptionLine, int16_t world, int16_t position,
                            int16_t heading)
    {
        ResetForNewGame();
        PlacePlayer(world, position, heading);
        ASSERT_TRUE(modGlobal.WriteSavedGame(modGlobal.strAppPath + name, descriptionLine));
    }

    // The running game: in progress at a node of the hall, its picture on the main window.
    static void RunningGame()
    {
        ResetForNewGame();
        PlacePlayer(3, 5, 1);
        modTransition.LoadImage();
    }

    static QByteArray GameText() { return engine::SavedGameText(QStringLiteral("@#")); }

    // The question a load over a game in progress asks first, and the player's answer.
    static void ExpectLoadWarning(MsgResult answer)
    {
        tst::Seams().boxes.Expect(QStringLiteral("Warning! Loading this saved game will cause you to lose your current "
                                                 "game. Are you sure you want to do this?"),
                                  MsgStyle::YesNo, answer);
    }
};

TEST_F(SavedGameDialogs, TheListsShowTheValidSavedGamesInNameOrder)
{
    const QByteArray body = QByteArrayLiteral("\r\n0\r\n");
    StoredFile(QStringLiteral("save1.tq"), "@#First" + body);
    StoredFile(QStringLiteral("save2.tq"), "@#" + body);
    StoredFile(QStringLiteral("save10.tq"), "@#  Ten, with blanks  " + body);
    StoredFile(QStringLiteral("SAVE5.TQ"), "@#Five" + body);
    StoredFile(QStringLiteral("save9.tq"), "#@not listed" + body);
    StoredFile(QStringLiteral("save11.tq"), "@" + body);
    StoredFile(QStringLiteral("save12.tq"), body);
    StoredFile(QStringLiteral("mine.tq"), "@#Mine" + body);
    tst::WriteBytes(Native(QStringLiteral("empty.tq")), QByteArray());
    StoredFile(QStringLiteral("load.tmp"), "@#the snapshot" + body);
    ASSERT_TRUE(QFile::link(Native(QStringLiteral("save1.tq")), Native(QStringLiteral("save20.tq"))));
    ASSERT_TRUE(QDir(Folder().path()).mkdir(QStringLiteral("save30.tq")));
    const QByteArray firstStored = tst::ReadBytes(Native(QStringLiteral("save1.tq")));

    frmLoadGame->PopulateGameList();
    const QStringList listed = {QStringLiteral("Mine"), QStringLiteral("First"), QStringLiteral("(no description)"),
                                QStringLiteral("Five"), QStringLiteral("  Ten, with blanks  ")};
    EXPECT_EQ(Rows(*frmLoadGame->lstGames), listed);
    const QString app = modGlobal.strAppPath;
    const QStringList paths = {app + "mine.tq", app + "save1.tq", app + "save2.tq", app + "SAVE5.TQ",
                               app + "save10.tq"};
    EXPECT_EQ(Rows(*frmLoadGame->lstNames), paths);
    EXPECT_EQ(frmLoadGame->lstGames->currentRow(), -1);

    // The largest number is 10; 11 and 12 are taken by files that are not listed.
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmSaveGame.GetFreeFileName: Error 13: "), MsgStyle::Critical);
    frmSaveGame->PopulateGameList();
    EXPECT_EQ(Rows(*frmSaveGame->lstGames), QStringList{QStringLiteral("(new saved game)")} + listed);
    EXPECT_EQ(Rows(*frmSaveGame->lstNames), QStringList{app + QStringLiteral("save13.tq")} + paths);
    EXPECT_EQ(frmSaveGame->lstGames->currentRow(), 0);
    EXPECT_EQ(frmSaveGame->txtGameDescription->text(), QStringLiteral("(new saved game)"));

    EXPECT_EQ(tst::ReadBytes(Native(QStringLiteral("save1.tq"))), firstStored) << "every file lies damaged again";
}

// Reading the list damages again only what is a saved game: any other file that ends in ".tq" keeps its bytes, so
// nothing of the player's is scrambled, and a save the game cannot repair is not wrapped a second time.
TEST_F(SavedGameDialogs, TheListsLeaveEveryFileThatIsNotASavedGameAsItWas)
{
    const QByteArray body = QByteArrayLiteral("\r\n0\r\n");
    StoredFile(QStringLiteral("flipped.tq"), "@#Flipped" + body);
    QByteArray flipped = tst::ReadBytes(Native(QStringLiteral("flipped.tq")));
    flipped[1] = static_cast<char>(flipped[1] ^ 0x01);  // one bit of the mark
    // A saved game as the snapshot is kept: damaged, with an empty line 1.
    StoredFile(QStringLiteral("snapshot.tq"), body);
    const std::pair<QString, QByteArray> others[] = {
        {QStringLiteral("empty.tq"), QByteArray()},
        {QStringLiteral("notes.tq"), QByteArrayLiteral("my own notes\r\nsecond line\r\n")},
        {QStringLiteral("noise.tq"), QByteArray("\x00\xff\x13\x89 noise", 11)},
        {QStringLiteral("flipped.tq"), flipped},
        {QStringLiteral("snapshot.tq"), tst::ReadBytes(Native(QStringLiteral("snapshot.tq")))},
    };
    for (const auto& [name, bytes] : others)
        tst::WriteBytes(Native(name), bytes);
    // A saved game lying plain (its damage after writing failed) is listed, and stays as it lies.
    const QByteArray plain = "@#Plain" + body;
    tst::WriteBytes(Native(QStringLiteral("save4.tq")), plain);

    frmLoadGame->PopulateGameList();
    frmSaveGame->PopulateGameList();

    EXPECT_EQ(Rows(*frmLoadGame->lstGames), QStringList{QStringLiteral("Plain")});
    for (const auto& [name, bytes] : others)
        EXPECT_EQ(tst::ReadBytes(Native(name)), bytes) << name.toStdString();
    EXPECT_EQ(tst::ReadBytes(Native(QStringLiteral("save4.tq"))), plain);
}

// Listing only reads: no file is written, so a saved game that cannot be written (a read-only file, a full disk)
// is listed like any other, and nothing is reported.
TEST_F(SavedGameDialogs, TheListsWriteNoFileAndListSavesThatCannotBeWritten)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    SavedGameAt(QStringLiteral("save2.tq"), QStringLiteral("@#read-only"), 2, 1, 1);
    ASSERT_TRUE(QFile::setPermissions(Native(QStringLiteral("save2.tq")),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    tst::WriteBytes(Native(QStringLiteral("save3.tq")), engine::SavedGameText(QStringLiteral("@#lying plain")));
    const QStringList names = {QStringLiteral("save1.tq"), QStringLiteral("save2.tq"), QStringLiteral("save3.tq")};
    const QStringList listed = {QStringLiteral("crater"), QStringLiteral("read-only"), QStringLiteral("lying plain")};
    std::vector<tst::FileState> before;
    for (const QString& name : names)
        before.push_back(tst::StateOf(Native(name)));

    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "a full disk" : "a disk with room");
        {
            std::optional<tst::FileSizeLimit> full;
            if (fullDisk)
                full.emplace(0);
            frmLoadGame->PopulateGameList();
            frmSaveGame->PopulateGameList();
        }
        EXPECT_EQ(Rows(*frmLoadGame->lstGames), listed);
        EXPECT_EQ(Rows(*frmSaveGame->lstGames), QStringList{QStringLiteral("(new saved game)")} + listed);
        EXPECT_EQ(frmSaveGame->lstNames->item(0)->text(), modGlobal.strAppPath + QStringLiteral("save4.tq"));
        for (qsizetype file = 0; file < names.size(); ++file)
            EXPECT_EQ(tst::StateOf(Native(names[file])), before[file]) << names[file].toStdString();
    }
}

// A preview reads the saved game without writing it, so a read-only save is previewed and loaded like any other.
TEST_F(SavedGameDialogs, PreviewsAndALoadLeaveTheSavedGamesAsTheyLie)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    SavedGameAt(QStringLiteral("save2.tq"), QStringLiteral("@#read-only"), 2, 1, 1);
    ASSERT_TRUE(QFile::setPermissions(Native(QStringLiteral("save2.tq")),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const tst::FileState first = tst::StateOf(Native(QStringLiteral("save1.tq")));
    const tst::FileState readOnly = tst::StateOf(Native(QStringLiteral("save2.tq")));
    RunningGame();
    frmLoadGame->InitializeScreen();
    frmLoadGame->show();

    frmLoadGame->lstGames->setCurrentRow(0);
    frmLoadGame->lstGames->setCurrentRow(1);
    EXPECT_EQ(modGlobal.intWorld, 2);
    ExpectLoadWarning(MsgResult::Yes);
    frmLoadGame->cmdLoadGame_Click();
    EXPECT_TRUE(frmLoadGame->isHidden());
    EXPECT_EQ(modGlobal.intWorld, 2);
    EXPECT_EQ(tst::StateOf(Native(QStringLiteral("save1.tq"))), first);
    EXPECT_EQ(tst::StateOf(Native(QStringLiteral("save2.tq"))), readOnly);
}

// A saved game whose stored text no longer checks out is reported by name, once for each opening of a dialog,
// however often the dialog reads it while it is open. So is a file of many megabytes: the game writes saves of about
// a kilobyte and a half, with descriptions of at most 40 characters, so that is no save of the game's, and it is not
// read whole (its first line alone would keep a dialog busy for seconds).
TEST_F(SavedGameDialogs, EachDamagedSavedGameIsNamedOnceAtEachOpening)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    for (const QString& name : {QStringLiteral("save2.tq"), QStringLiteral("save3.tq")}) {
        SavedGameAt(name, QStringLiteral("@#damaged"), 2, 1, 1);
        QByteArray bytes = tst::ReadBytes(Native(name));
        bytes[bytes.size() - 5] = static_cast<char>(bytes[bytes.size() - 5] ^ 0x20);
        tst::WriteBytes(Native(name), bytes);
    }
    tst::WriteBytes(Native(QStringLiteral("save4.tq")), "@#" + QByteArray(4 << 20, 'x') + "\r\n");
    RunningGame();
    const QString message = QStringLiteral(
        "There has been an error with your saved game. If this problem persists, please reinstall Tessarine or "
        "contact technical support at ");
    // The files the message names while `open` runs, in the order of the boxes.
    const auto named = [&](const std::function<void()>& open, int boxes) {
        tst::Seams().boxes.Reset();
        for (int box = 0; box < boxes; ++box)
            tst::Seams().boxes.ExpectStartingWith(message, MsgStyle::Plain);
        open();
        QStringList names;
        for (const tst::ShownBox& box : tst::Seams().boxes.Shown()) {
            if (box.text.startsWith(message))
                names << box.text.section(QStringLiteral(".\n\n"), -1);
        }
        return names;
    };
    const QStringList damaged = {QStringLiteral("save2.tq"), QStringLiteral("save3.tq"), QStringLiteral("save4.tq")};

    const auto openSaveDialog = [] {
        frmSaveGame->InitializeScreen();
        frmSaveGame->show();
    };
    EXPECT_EQ(named(openSaveDialog, 3), damaged) << "once each, not once for each reading";
    EXPECT_EQ(frmSaveGame->lstNames->item(0)->text(), modGlobal.strAppPath + QStringLiteral("save5.tq"));
    frmSaveGame->cmdCancel_Click();
    EXPECT_EQ(named(openSaveDialog, 3), damaged) << "and again at the next opening";
    frmSaveGame->cmdCancel_Click();

    EXPECT_EQ(named(
                  [] {
                      frmLoadGame->InitializeScreen();
                      frmLoadGame->show();
                  },
                  3),
              damaged);
    EXPECT_EQ(Rows(*frmLoadGame->lstGames), QStringList{QStringLiteral("crater")});
    EXPECT_TRUE(named(
                    [] {
                        frmLoadGame->lstGames->setCurrentRow(0);
                        tst::Seams().boxes.Expect(QStringLiteral("Are you sure you want to erase this saved game? "
                                                                 "This action cannot be undone."),
                                                  MsgStyle::YesNo, MsgResult::Yes);
                        frmLoadGame->cmdEraseGame_Click();
                    },
                    0)
                    .isEmpty())
        << "the list rebuilt after an erase is the same opening";
    frmLoadGame->cmdCancel_Click();
}

TEST_F(SavedGameDialogs, AnEmptyFolderListsOnlyTheNewSaveAsSave1)
{
    frmLoadGame->PopulateGameList();
    EXPECT_EQ(frmLoadGame->lstGames->count(), 0);
    EXPECT_EQ(frmSaveGame->GetFreeFileName(), 1);
    EXPECT_TRUE(frontend::ComesBefore(QStringLiteral("save2.tq"), QStringLiteral("save10.tq")));
    EXPECT_TRUE(frontend::ComesBefore(QStringLiteral("Save9.tq"), QStringLiteral("save09a.tq")));
    EXPECT_FALSE(frontend::ComesBefore(QStringLiteral("save10.tq"), QStringLiteral("save2.tq")));
}

TEST_F(SavedGameDialogs, EnterAtOnceSavesANewGameFromTheMenu)
{
    RunningGame();
    frmMain->ShowMainMenu();
    tst::Seams().modal.Expect(QStringLiteral("frmSaveGame"), [](QDialog&) {
        QTest::keyClick(frmSaveGame->txtGameDescription, Qt::Key_Return);
    });
    tst::Seams().boxes.Expect(QStringLiteral("Your game has been saved!"), MsgStyle::Information);
    frmMain->lblMenu_Click(8);

    EXPECT_TRUE(modGlobal.blnGameSaved);
    EXPECT_TRUE(frmSaveGame->isHidden());
    ASSERT_EQ(tvx::blnFixSGame(Native(QStringLiteral("save1.tq")).toLocal8Bit().constData()), 0);
    EXPECT_TRUE(tst::ReadBytes(Native(QStringLiteral("save1.tq"))).startsWith("@#(new saved game)\r\n"));
    EXPECT_EQ(frmSaveGame->txtGameDescription->maxLength(), 40);
}

TEST_F(SavedGameDialogs, OverwritingAsksFirstAndStoresTheTrimmedDescription)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#"), 1, 1, 1);
    const QByteArray old = tst::ReadBytes(Native(QStringLiteral("save1.tq")));
    RunningGame();
    frmSaveGame->InitializeScreen();
    frmSaveGame->show();
    frmSaveGame->lstGames->setCurrentRow(1);
    EXPECT_EQ(frmSaveGame->txtGameDescription->text(), QStringLiteral("(no description)"));

    const QString question = QStringLiteral("Are you sure you want to overwrite this saved game?");
    tst::Seams().boxes.Expect(question, MsgStyle::YesNo, MsgResult::No);
    QTest::mouseClick(frmSaveGame->cmdSaveGame, Qt::LeftButton);
    EXPECT_EQ(tst::ReadBytes(Native(QStringLiteral("save1.tq"))), old);
    EXPECT_FALSE(frmSaveGame->isHidden());
    EXPECT_EQ(frmSaveGame->lstGames->currentRow(), 1);

    frmSaveGame->txtGameDescription->setText(QStringLiteral("   the hall   "));
    tst::Seams().boxes.Expect(question, MsgStyle::YesNo, MsgResult::Yes);
    tst::Seams().boxes.Expect(QStringLiteral("Your game has been saved!"), MsgStyle::Information);
    QTest::mouseClick(frmSaveGame->cmdSaveGame, Qt::LeftButton);
    EXPECT_TRUE(frmSaveGame->isHidden());
    ASSERT_EQ(tvx::blnFixSGame(Native(QStringLiteral("save1.tq")).toLocal8Bit().constData()), 0);
    EXPECT_TRUE(tst::ReadBytes(Native(QStringLiteral("save1.tq"))).startsWith("@#the hall\r\n"));
}

TEST_F(SavedGameDialogs, AClickOnTheSelectedRowTakesItsTextAgain)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#the hall"), 1, 1, 1);
    RunningGame();
    frmSaveGame->InitializeScreen();
    frmSaveGame->show();
    QListWidget& list = *frmSaveGame->lstGames;
    for (int row : {0, 1}) {
        list.setCurrentRow(row);
        frmSaveGame->txtGameDescription->setText(QStringLiteral("typed over"));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
        EXPECT_EQ(list.currentRow(), row);
        EXPECT_EQ(frmSaveGame->txtGameDescription->text(), list.item(row)->text());
    }
}

TEST_F(SavedGameDialogs, AFailedSaveIsReportedAndTheDialogStays)
{
    RunningGame();
    frmSaveGame->InitializeScreen();
    frmSaveGame->show();
    ASSERT_TRUE(QDir(Folder().path()).mkdir(QStringLiteral("save1.tq")));
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.WriteSavedGame: Error "), MsgStyle::Critical);
    tst::Seams().boxes.Expect(QStringLiteral("There was an error saving your game! The game was not saved."),
                              MsgStyle::Exclamation);
    QTest::mouseClick(frmSaveGame->cmdSaveGame, Qt::LeftButton);
    EXPECT_FALSE(modGlobal.blnGameSaved);
    EXPECT_FALSE(frmSaveGame->isHidden());
}

TEST_F(SavedGameDialogs, EscCancelAndTheWindowsCloseButtonSaveNothing)
{
    const std::function<void()> ways[] = {
        [] { QTest::keyClick(frmSaveGame->lstGames, Qt::Key_Escape); },
        [] { QTest::mouseClick(frmSaveGame->cmdCancel, Qt::LeftButton); },
        [] { frmSaveGame->close(); },
    };
    RunningGame();
    for (const auto& close : ways) {
        frmSaveGame->InitializeScreen();
        frmSaveGame->show();
        close();
        EXPECT_TRUE(frmSaveGame->isHidden());
        EXPECT_TRUE(frmSaveGame.IsLoaded());
    }
    EXPECT_FALSE(modGlobal.blnGameSaved);
    EXPECT_TRUE(QDir(Folder().path()).entryList({QStringLiteral("*.tq")}).isEmpty());
}

// Previews replace the running game; every way out but Load gives it back exactly.
TEST_F(SavedGameDialogs, PreviewsThenAnyCloseGiveBackTheRunningGame)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    SavedGameAt(QStringLiteral("save2.tq"), QStringLiteral("@#canyon"), 2, 1, 1);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Cancel", [] { QTest::mouseClick(frmLoadGame->cmdCancel, Qt::LeftButton); }},
        {"Esc", [] { QTest::keyClick(frmLoadGame->lstGames, Qt::Key_Escape); }},
        {"the window's close button", [] { frmLoadGame->close(); }},
    };
    for (const auto& [what, close] : ways) {
        SCOPED_TRACE(what);
        RunningGame();
        const QByteArray running = GameText();
        const qint64 mainPicture = frmMain->Picture().cacheKey();
        frmLoadGame->InitializeScreen();
        frmLoadGame->show();
        EXPECT_TRUE(QFileInfo::exists(Native(QStringLiteral("load.tmp"))));

        for (int row : {0, 1}) {
            frmLoadGame->lstGames->setCurrentRow(row);
            EXPECT_EQ(modGlobal.intWorld, row + 1) << "the preview is the live game";
            EXPECT_FALSE(modGlobal.blnLoadPreview);
            EXPECT_TRUE(frmLoadGame->cmdLoadGame->isEnabled());
        }
        EXPECT_EQ(frmLoadGame->lblGameDescription->Caption(), QStringLiteral("canyon"));
        EXPECT_FALSE(frmLoadGame->imgGame->Picture().isNull());
        EXPECT_EQ(frmMain->Picture().cacheKey(), mainPicture) << "the main window keeps its picture";

        // Neither a damaged nor a missing snapshot file keeps the running game from coming back.
        tst::WriteBytes(Native(QStringLiteral("load.tmp")), QByteArrayLiteral("spoilt"));
        close();

        EXPECT_TRUE(frmLoadGame->isHidden());
        EXPECT_EQ(GameText(), running);
        EXPECT_FALSE(QFileInfo::exists(Native(QStringLiteral("load.tmp"))));
        EXPECT_FALSE(modGlobal.blnLoadPreview);
    }
}

// The list takes the keyboard when the dialog comes up, the first time in a run as every time: that picks no
// saved game, and nothing is previewed until the player picks one.
TEST_F(SavedGameDialogs, TheDialogComesUpWithNothingChosenUntilThePlayerPicksARow)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    SavedGameAt(QStringLiteral("save2.tq"), QStringLiteral("@#canyon"), 2, 1, 1);
    RunningGame();
    frmMain->ShowMainMenu();
    const QByteArray running = GameText();
    const auto openedWithNothingChosen = [&](QDialog& form) {
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitFor([] { return frmLoadGame->lstGames->hasFocus(); }, 10000))
            << "the list takes the keyboard";
        QCoreApplication::processEvents();
        EXPECT_EQ(frmLoadGame->lstGames->currentRow(), -1);
        EXPECT_EQ(frmLoadGame->lblGameDescription->Caption(), QStringLiteral("(no game selected)"));
        EXPECT_FALSE(frmLoadGame->cmdLoadGame->isEnabled());
        EXPECT_FALSE(frmLoadGame->cmdEraseGame->isEnabled());
        EXPECT_EQ(GameText(), running) << "no saved game is previewed";

        // The player's first move through the list picks the first row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(frmLoadGame->lstGames->currentRow(), 0);
        EXPECT_EQ(modGlobal.intWorld, 1);
        EXPECT_EQ(frmLoadGame->lblGameDescription->Caption(), QStringLiteral("crater"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };
    for (const char* opening : {"the first opening in a run", "a later opening"}) {
        SCOPED_TRACE(opening);
        tst::Seams().modal.Expect(QStringLiteral("frmLoadGame"), openedWithNothingChosen);
        frmMain->lblMenu_Click(2);
        EXPECT_EQ(GameText(), running);
    }
}

// A boot started on a data panel waits while saved games are previewed in the running game's place, and goes on
// from where it was once the player keeps the game.
TEST_F(SavedGameDialogs, CancelGivesBackADataPanelsBootWhereItWas)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    RunningGame();
    modText.intPanel = 1;
    frmPanel->show();
    frmPanel->imgRed_Click();
    for (int tick = 0; tick < 10; ++tick)
        frmPanel->tmrNewRecord_Timer();
    QTest::keyClick(frmPanel.operator->(), Qt::Key_Escape);
    ASSERT_TRUE(frmPanel->isHidden());
    const QString told = frmPanel->lblNewRecord(0)->Caption();

    frmLoadGame->InitializeScreen();
    frmLoadGame->show();
    frmLoadGame->lstGames->setCurrentRow(0);
    EXPECT_FALSE(frmPanel->tmrNewRecord->Enabled()) << "the boot does not go on in the previewed game";
    QTest::mouseClick(frmLoadGame->cmdCancel, Qt::LeftButton);

    EXPECT_TRUE(frmPanel->tmrNewRecord->Enabled());
    EXPECT_EQ(modText.intPanelStep, 10);
    EXPECT_EQ(frmPanel->lblNewRecord(0)->Caption(), told);
    EXPECT_FALSE(vb::IsVisible(*frmPanel->imgRed)) << "the power button stays hidden until the boot ends";
    for (int guard = 0; guard < 100 && frmPanel->tmrNewRecord->Enabled(); ++guard)
        frmPanel->tmrNewRecord_Timer();
    EXPECT_TRUE(modText.blnPanelBooted);
    EXPECT_EQ(modText.intPanelStep, 53);
    EXPECT_EQ(frmPanel->lblNewRecord(0)->Caption().count(QStringLiteral("Panel Runtime v1.203.495.23")), 1)
        << "the boot's story is told once, on from where it was";
}

// Every sequence of the running game (a pending turn, a slide, a panel's boot or filing, a door log, a wormhole's
// boot or creation, a scan, a reactor run) waits while the dialog is open; Cancel and Erase give it back, only a
// confirmed load ends it.
TEST_F(SavedGameDialogs, TheRunningGamesSequencesWaitWhileTheDialogIsOpenAndEndOnlyWithALoad)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    SavedGameAt(QStringLiteral("save2.tq"), QStringLiteral("@#canyon"), 2, 1, 1);
    RunningGame();
    const std::vector<vb::VbTimer*> sequences = {
        frmMain->tmrTurn,          frmMain->tmrSlide,               frmPanel->tmrNewRecord, frmLPCharlie->tmDoorUnlockTimer,
        frmWormhole->tmrBootPanel, frmCommunications->tmrConfusion, frmLPPlant->ReactorTimer,
    };
    // Exactly the ones that ran come back: one that did not stays stopped.
    vb::VbTimer* idle = frmPanel->tmrNewRecord;
    const auto startSequences = [&] {
        for (vb::VbTimer* timer : sequences)
            timer->SetEnabled(timer != idle);
    };
    const auto expectRunning = [&](bool running, const char* when) {
        for (const vb::VbTimer* timer : sequences)
            EXPECT_EQ(timer->Enabled(), running && timer != idle) << timer->Name().toStdString() << " " << when;
    };
    const auto open = [](int row) {
        frmLoadGame->InitializeScreen();
        frmLoadGame->show();
        frmLoadGame->lstGames->setCurrentRow(row);
    };

    startSequences();
    open(1);
    expectRunning(false, "while a saved game is previewed");
    frmLoadGame->cmdCancel_Click();
    expectRunning(true, "after Cancel");

    open(1);
    tst::Seams().boxes.Expect(
        QStringLiteral("Are you sure you want to erase this saved game? This action cannot be undone."),
        MsgStyle::YesNo, MsgResult::Yes);
    frmLoadGame->cmdEraseGame_Click();
    expectRunning(false, "while the dialog stays open after an erase");
    frmLoadGame->lstGames->setCurrentRow(0);
    frmLoadGame->cmdCancel_Click();
    expectRunning(true, "after an erase and Cancel");

    idle = nullptr;
    startSequences();
    open(0);
    ExpectLoadWarning(MsgResult::Yes);
    frmLoadGame->cmdLoadGame_Click();
    expectRunning(false, "after a load");
    frmLoadGame->InitializeScreen();
    frmLoadGame->cmdCancel_Click();
    expectRunning(false, "after the next opening of the dialog");
}

// Over several openings in a row, each way out but Load gives back exactly the sequences that ran when the dialog
// opened: a boot that ended between two openings is not started again, and the door log, running all along, is
// never left waiting.
TEST_F(SavedGameDialogs, EachOpeningGivesBackExactlyTheSequencesThatRanWhenItOpened)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    RunningGame();
    modText.intPanel = 1;
    frmPanel->show();
    frmPanel->imgRed_Click();
    frmPanel->Hide();
    vb::VbTimer* boot = frmPanel->tmrNewRecord;
    vb::VbTimer* doorLog = frmLPCharlie->tmDoorUnlockTimer;
    doorLog->SetEnabled(true);
    ASSERT_TRUE(boot->Enabled());

    const std::pair<const char*, std::function<void()>> closes[] = {
        {"Cancel after a preview",
         [] {
             frmLoadGame->lstGames->setCurrentRow(0);
             frmLoadGame->cmdCancel_Click();
         }},
        {"Esc", [] { QTest::keyClick(frmLoadGame->lstGames, Qt::Key_Escape); }},
        {"Cancel after a preview, again",
         [] {
             frmLoadGame->lstGames->setCurrentRow(0);
             frmLoadGame->cmdCancel_Click();
         }},
        {"the window's close button", [] { frmLoadGame->close(); }},
    };
    bool bootRunning = true;
    for (const auto& [close, closeDialog] : closes) {
        SCOPED_TRACE(close);
        frmLoadGame->InitializeScreen();
        frmLoadGame->show();
        EXPECT_FALSE(boot->Enabled());
        EXPECT_FALSE(doorLog->Enabled());
        closeDialog();
        ASSERT_TRUE(frmLoadGame->isHidden());
        EXPECT_EQ(boot->Enabled(), bootRunning);
        EXPECT_TRUE(doorLog->Enabled());

        // Between the first two openings the boot runs to its end.
        for (int guard = 0; guard < 100 && boot->Enabled(); ++guard)
            frmPanel->tmrNewRecord_Timer();
        bootRunning = false;
        EXPECT_TRUE(modText.blnPanelBooted);
        EXPECT_EQ(modText.intPanelStep, 53);
    }
    doorLog->SetEnabled(false);
}

TEST_F(SavedGameDialogs, LoadWithoutAGameInProgressAsksNothing)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#canyon"), 2, 1, 1);
    ResetProcessState();
    modGlobal.ApplyStartValues();
    frmMain->ShowMainMenu();
    tst::Seams().modal.Expect(QStringLiteral("frmLoadGame"), [](QDialog&) {
        EXPECT_EQ(frmLoadGame->lblGameDescription->Caption(), QStringLiteral("(no game selected)"));
        EXPECT_FALSE(frmLoadGame->cmdLoadGame->isEnabled());
        EXPECT_FALSE(frmLoadGame->cmdEraseGame->isEnabled());
        // A double click: its first click has previewed the row already.
        frmLoadGame->lstGames->setCurrentRow(0);
        frmLoadGame->lstGames_DblClick();
    });
    frmMain->lblMenu_Click(2);

    EXPECT_TRUE(modGlobal.blnGameInProgress);
    EXPECT_FALSE(modGlobal.blnGameSaved);
    EXPECT_EQ(modGlobal.intWorld, 2);
    EXPECT_TRUE(vb::IsVisible(*frmMain->imgLeft)) << "back in the game";
    EXPECT_FALSE(QFileInfo::exists(Native(QStringLiteral("load.tmp")))) << "the snapshot goes with the game it kept";
}

TEST_F(SavedGameDialogs, LoadOverAGameInProgressWarnsFirst)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#canyon"), 2, 1, 1);
    RunningGame();
    const QByteArray running = GameText();
    frmLoadGame->InitializeScreen();
    frmLoadGame->show();
    frmLoadGame->lstGames->setCurrentRow(0);

    ExpectLoadWarning(MsgResult::No);
    QTest::mouseClick(frmLoadGame->cmdLoadGame, Qt::LeftButton);
    EXPECT_FALSE(frmLoadGame->isHidden());
    EXPECT_EQ(modGlobal.intWorld, 2) << "the preview stays live";

    ExpectLoadWarning(MsgResult::Yes);
    QTest::mouseClick(frmLoadGame->cmdLoadGame, Qt::LeftButton);
    EXPECT_TRUE(frmLoadGame->isHidden());
    EXPECT_EQ(modGlobal.intWorld, 2);
    EXPECT_NE(GameText(), running);
    frmLoadGame->close();
    EXPECT_EQ(modGlobal.intWorld, 2) << "nothing puts the old game back once loaded";
}

TEST_F(SavedGameDialogs, EraseRemovesTheSaveAndGivesBackTheRunningGame)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    SavedGameAt(QStringLiteral("save2.tq"), QStringLiteral("@#canyon"), 2, 1, 1);
    RunningGame();
    const QByteArray running = GameText();
    frmLoadGame->InitializeScreen();
    frmLoadGame->show();
    frmLoadGame->lstGames->setCurrentRow(1);

    const QString question =
        QStringLiteral("Are you sure you want to erase this saved game? This action cannot be undone.");
    tst::Seams().boxes.Expect(question, MsgStyle::YesNo, MsgResult::No);
    QTest::mouseClick(frmLoadGame->cmdEraseGame, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(Native(QStringLiteral("save2.tq"))));

    tst::Seams().boxes.Expect(question, MsgStyle::YesNo, MsgResult::Yes);
    QTest::mouseClick(frmLoadGame->cmdEraseGame, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(Native(QStringLiteral("save2.tq"))));
    EXPECT_EQ(GameText(), running);
    EXPECT_EQ(Rows(*frmLoadGame->lstGames), QStringList{QStringLiteral("crater")});
    EXPECT_EQ(frmLoadGame->lstGames->currentRow(), -1);
    EXPECT_FALSE(frmLoadGame->cmdEraseGame->isEnabled());
    EXPECT_FALSE(frmLoadGame->cmdLoadGame->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(Native(QStringLiteral("load.tmp")))) << "a fresh snapshot";
    EXPECT_FALSE(frmLoadGame->isHidden());

    // A save that went away meanwhile: its preview reports, and so does its erase.
    QFile::remove(Native(QStringLiteral("save1.tq")));
    tst::Seams().boxes.Expect(QStringLiteral("There has been an error: the saved game could not be found. The saved game "
                                             "was not loaded."),
                              MsgStyle::Critical);
    frmLoadGame->lstGames->setCurrentRow(0);
    tst::Seams().boxes.Expect(question, MsgStyle::YesNo, MsgResult::Yes);
    tst::Seams().boxes.Expect(QStringLiteral("The saved game was not found! It could not be erased."),
                              MsgStyle::Information);
    QTest::mouseClick(frmLoadGame->cmdEraseGame, Qt::LeftButton);
    EXPECT_EQ(GameText(), running);
    EXPECT_EQ(frmLoadGame->lstGames->count(), 0);
}

TEST_F(SavedGameDialogs, AFailedPreviewCannotBeLoadedButCanBeErased)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#short"), 2, 1, 1);
    ASSERT_EQ(tvx::blnFixSGame(Native(QStringLiteral("save1.tq")).toLocal8Bit().constData()), 0);
    QByteArray text = tst::ReadBytes(Native(QStringLiteral("save1.tq")));
    text.chop(3);  // the last line and its line end
    tst::WriteBytes(Native(QStringLiteral("save1.tq")), text.left(text.lastIndexOf('\n') + 1));
    RunningGame();
    const QByteArray running = GameText();
    frmLoadGame->InitializeScreen();
    frmLoadGame->show();

    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.LoadSavedGame: Error 62: "), MsgStyle::Critical);
    frmLoadGame->lstGames->setCurrentRow(0);
    EXPECT_FALSE(frmLoadGame->cmdLoadGame->isEnabled());
    EXPECT_TRUE(frmLoadGame->cmdEraseGame->isEnabled());
    EXPECT_FALSE(modGlobal.blnLoadPreview);
    EXPECT_EQ(GameText(), running);
    frmLoadGame->lstGames_DblClick();
    EXPECT_FALSE(frmLoadGame->isHidden()) << "a double click does not load it either";
}

// The running game is held in memory while the dialog is open, so a snapshot file that cannot be written takes
// nothing from the dialog: every save can be previewed, erased and loaded, and Cancel gives the running game back.
// The player is told which file could not be written and why, once at each opening.
TEST_F(SavedGameDialogs, ASnapshotThatCannotBeWrittenLeavesEverySaveToPreviewLoadOrCancel)
{
    SavedGameAt(QStringLiteral("save1.tq"), QStringLiteral("@#crater"), 1, 1, 1);
    SavedGameAt(QStringLiteral("save2.tq"), QStringLiteral("@#canyon"), 2, 1, 1);
    RunningGame();
    const QByteArray running = GameText();
    const QString snapshot = Native(QStringLiteral("load.tmp"));
    const QString told = QStringLiteral("The running game could not be written to ") + snapshot +
                         QStringLiteral(": the disk is full or cannot be written.");
    const QString erase =
        QStringLiteral("Are you sure you want to erase this saved game? This action cannot be undone.");

    {
        // A full disk: no file grows past a few bytes, while a picture is still repaired in place.
        const tst::FileSizeLimit full(64);
        tst::Seams().boxes.ExpectStartingWith(told, MsgStyle::Exclamation);
        frmLoadGame->InitializeScreen();
        frmLoadGame->show();
        EXPECT_TRUE(frmLoadGame->lstGames->isEnabled());
        frmLoadGame->lstGames->setCurrentRow(1);
        EXPECT_EQ(modGlobal.intWorld, 2) << "the preview is the live game";
        EXPECT_TRUE(frmLoadGame->cmdLoadGame->isEnabled());

        // The erase writes the snapshot anew, in the same opening: nothing more is said.
        frmLoadGame->lstGames->setCurrentRow(0);
        tst::Seams().boxes.Expect(erase, MsgStyle::YesNo, MsgResult::Yes);
        frmLoadGame->cmdEraseGame_Click();
        EXPECT_EQ(Rows(*frmLoadGame->lstGames), QStringList{QStringLiteral("canyon")});
        EXPECT_EQ(GameText(), running);

        frmLoadGame->lstGames->setCurrentRow(0);
        EXPECT_EQ(modGlobal.intWorld, 2);
        frmLoadGame->cmdCancel_Click();
        EXPECT_TRUE(frmLoadGame->isHidden());
        EXPECT_EQ(GameText(), running) << "the running game comes back from memory";
        EXPECT_FALSE(QFileInfo::exists(snapshot));
    }

    // A folder in the snapshot's place, at the next opening: told again, and a save loads.
    ASSERT_TRUE(QDir(Folder().path()).mkdir(QStringLiteral("load.tmp")));
    tst::Seams().boxes.ExpectStartingWith(told, MsgStyle::Exclamation);
    frmLoadGame->InitializeScreen();
    frmLoadGame->show();
    frmLoadGame->lstGames->setCurrentRow(0);
    ExpectLoadWarning(MsgResult::Yes);
    frmLoadGame->cmdLoadGame_Click();
    EXPECT_TRUE(frmLoadGame->isHidden());
    EXPECT_EQ(modGlobal.intWorld, 2);
    EXPECT_TRUE(QFileInfo(snapshot).isDir()) << "a folder is never removed";
}

}  // namespace
