/*
 * Runs shared checks over the eleven front-end dialogs in kDialogs: fixed size, no close box, a
 * starfield picture, every label and button inside the form with room for its text, and no default
 * button. Further tests cover a game folder without the starfield image, Enter pressing only a
 * focused button, and the window's close hiding a dialog without unloading it. Others cover the
 * new-game dialog refusing to close, a link that cannot open reporting once with its address, and
 * centred placement. For centring, the real modal-show service is swapped in and the scripted one
 * restored afterwards.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/QtModalShow.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmAbout.h"
#include "windows/frontend/FrmAboutStory.h"
#include "windows/frontend/FrmBonus.h"
#include "windows/frontend/FrmContact.h"
#include "windows/frontend/FrmNewGame.h"
#include "windows/frontend/FrmOrrindel.h"
#include "windows/frontend/FrmOtherGames.h"
#include "windows/frontend/FrmPuzzles.h"
#include "windows/frontend/FrmSettings.h"
#include "windows/frontend/FrmSolution.h"
#include "windows/frontend/FrmViewAnimations.h"
#include "windows/plant/FrmHeater.h"
#include "windows/ProcessState.h"

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Each entry holds the dialog's object name, its window title and an accessor that reaches the
// form only when a test runs.
struct Dialog {
    const char* name;
    const char* caption;
    std::function<frontend::FrontEndDialog&()> form;
};

const std::array<Dialog, 11> kDialogs = {{
    {"frmSettings", "Settings", []() -> frontend::FrontEndDialog& { return *frmSettings; }},
    {"frmNewGame", "New Game", []() -> frontend::FrontEndDialog& { return *frmNewGame; }},
    {"frmPuzzles", "Walkthrough", []() -> frontend::FrontEndDialog& { return *frmPuzzles; }},
    {"frmSolution", "Tessarine Walkthrough", []() -> frontend::FrontEndDialog& { return *frmSolution; }},
    {"frmViewAnimations", "View Animations", []() -> frontend::FrontEndDialog& { return *frmViewAnimations; }},
    {"frmOrrindel", "Orrindel #2: Halvern", []() -> frontend::FrontEndDialog& { return *frmOrrindel; }},
    {"frmBonus", "Bonus Material", []() -> frontend::FrontEndDialog& { return *frmBonus; }},
    {"frmAbout", "About The Game: Solo Deo Gloria!", []() -> frontend::FrontEndDialog& { return *frmAbout; }},
    {"frmContact", "Contact Us", []() -> frontend::FrontEndDialog& { return *frmContact; }},
    {"frmOtherGames", "Other Games By The Author", []() -> frontend::FrontEndDialog& { return *frmOtherGames; }},
    {"frmAboutStory", "The Story Behind The Story", []() -> frontend::FrontEndDialog& { return *frmAboutStory; }},
}};

class FrontEndDialogs : public GameFixture {};

TEST_F(FrontEndDialogs, AreFixedWindowsWithoutCloseBoxOverTheStarfieldWithEveryTextShown)
{
    for (const Dialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        frontend::FrontEndDialog& form = dialog.form();
        EXPECT_EQ(form.objectName(), QString::fromLatin1(dialog.name));
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(dialog.caption));
        EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
        EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(form.Picture().isNull()) << "the starfield behind the controls";

        // A word-wrapped label must be tall enough for its text at its own width; a single-line
        // label must be as wide as its size hint.
        for (const vb::VbLabel* label : form.findChildren<vb::VbLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            const QRect at = label->geometry();
            EXPECT_TRUE(form.rect().contains(at));
            if (label->wordWrap())
                EXPECT_GE(at.height(), label->heightForWidth(at.width()));
            else
                EXPECT_GE(at.width(), label->sizeHint().width());
        }
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_TRUE(form.rect().contains(button->geometry()));
            const auto* push = qobject_cast<const QPushButton*>(button);
            if (push) {
                EXPECT_FALSE(push->isDefault()) << "no default button";
                EXPECT_GE(push->width(), push->sizeHint().width()) << "caption fits";
            }
        }
    }
}

TEST_F(FrontEndDialogs, WithoutTheStarfieldTheyOpenPlainAndSayNothing)
{
    const TempGameFolder folder;
    // The starfield file is removed before the reset, and the folder is set after it, so the
    // dialogs reached afterwards find no picture and must show a black window background.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("starfield.CRJ"))));
    ResetProcessState();
    vb::SetGameFolder(folder.path());
    modGlobal.ApplyStartValues();
    for (const Dialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        frontend::FrontEndDialog& form = dialog.form();
        EXPECT_TRUE(form.Picture().isNull());
        EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::black));
    }
}

TEST_F(FrontEndDialogs, NoButtonIsTheDefaultSoEnterPressesOnlyAFocusedButton)
{
    for (const Dialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        frontend::FrontEndDialog& form = dialog.form();
        form.show();
        for (const QPushButton* button : form.findChildren<QPushButton*>())
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        form.hide();
    }

    // With focus on the check box, Enter leaves the dialog open. With focus on Cancel, Enter
    // closes it, and music stays off as set before.
    modGlobal.blnPlayMusic = false;
    frmSettings->InitializeFormSettings();
    frmSettings->show();
    frmSettings->chkPlayMusic->setFocus();
    QTest::keyClick(&*frmSettings, Qt::Key_Return);
    EXPECT_FALSE(frmSettings->isHidden()) << "Enter on a check box presses no button";
    frmSettings->cmdCancel->setFocus();
    QTest::keyClick(&*frmSettings, Qt::Key_Return);
    EXPECT_TRUE(frmSettings->isHidden());
    EXPECT_FALSE(modGlobal.blnPlayMusic);
}

TEST_F(FrontEndDialogs, TheWindowsCloseIsTheirCloseAndNeverUnloadsThem)
{
    for (const Dialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        frontend::FrontEndDialog& form = dialog.form();
        if (&form == &*frmNewGame)
            continue;  // it has no Close (below)
        form.show();
        form.close();
        EXPECT_TRUE(form.isHidden());
    }
    // The loaded state is checked for seven of the dialogs.
    EXPECT_TRUE(frmSettings.IsLoaded() && frmNewGame.IsLoaded() && frmPuzzles.IsLoaded() && frmSolution.IsLoaded() &&
                frmViewAnimations.IsLoaded() && frmOrrindel.IsLoaded() && frmBonus.IsLoaded());
}

TEST_F(FrontEndDialogs, ACloseRequestLeavesTheNewGameDialogOpenAndChoosesNothing)
{
    // Option 2 is checked in the dialog while the stored difficulty is 1 and the intro flag is on,
    // so a close that chose anything would change one of them.
    frmNewGame->optDifficulty(2)->setChecked(true);
    modGlobal.intDifficulty = 1;
    modGlobal.blnStartWithIntro = true;
    frmNewGame->show();
    frmNewGame->close();
    EXPECT_TRUE(frmNewGame->isVisible());
    EXPECT_EQ(modGlobal.intDifficulty, 1);
    EXPECT_TRUE(modGlobal.blnStartWithIntro);
    frmNewGame->hide();
}

TEST_F(FrontEndDialogs, ALinkTheDesktopCannotOpenSaysSoOnceAndShowsItsAddress)
{
    const struct {
        std::function<QWidget&()> label;
        const char* address;
    } links[] = {
        {[]() -> QWidget& { return *frmAbout->lblText(6); }, "https://www.tessarine.example/"},
        {[]() -> QWidget& { return *frmOtherGames->lblText(5); }, "https://www.tessarine.example/warren/"},
        {[]() -> QWidget& { return *frmOrrindel->lblTitle(5); }, "https://orrindel.example/series"},
    };
    tst::Seams().urls.succeeds = false;  // no browser, no opener of the desktop's
    for (const auto& link : links) {
        SCOPED_TRACE(link.address);
        // Boxes are counted before each click, so exactly one new box is required per link, and
        // that box's text must contain the link's address.
        const size_t before = tst::Seams().boxes.Shown().size();
        tst::Seams().boxes.ExpectStartingWith(QStringLiteral("This address could not be opened"),
                                              vb::MsgStyle::Exclamation);
        QTest::mouseClick(&link.label(), Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_EQ(tst::Seams().boxes.Shown().size(), before + 1) << "one message a click";
        EXPECT_TRUE(tst::Seams().boxes.Shown().back().text.contains(QString::fromLatin1(link.address)));
    }
}

TEST_F(FrontEndDialogs, OpenCentredOnTheScreenAsTheDeskConsolesDo)
{
    // The real modal-show service places the dialogs as the program does. The scripted service it
    // replaces is put back at the end.
    vb::QtModalShow real;
    vb::ModalShowService* const scripted = vb::ModalShows::Install(&real);
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    const std::array<std::function<QDialog&()>, 4> forms = {{
        []() -> QDialog& { return *frmOrrindel; },  // the bonus reader, taller than most
        []() -> QDialog& { return *frmNewGame; },
        []() -> QDialog& { return *frmSettings; },
        []() -> QDialog& { return *frmHeater; },  // a desk console
    }};
    for (const auto& form : forms) {
        QDialog& shown = form();
        SCOPED_TRACE(shown.objectName().toStdString());
        QRect place;
        // A zero-delay timer fires once the dialog is shown modally. It records the dialog's
        // geometry and hides it, which lets ShowModal return.
        QTimer::singleShot(0, &shown, [&] {
            place = shown.geometry();
            shown.hide();
        });
        vb::ShowModal(shown);
        // The dialog's centre may differ from the screen's by at most one pixel in Manhattan
        // distance.
        EXPECT_LE((place.center() - centre).manhattanLength(), 1) << "at " << place.x() << ", " << place.y();
    }
    vb::ModalShows::Install(scripted);
}

}  // namespace
