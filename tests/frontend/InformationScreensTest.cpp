/*
 * Exercises the four information windows and the instructions window through the shared game
 * fixture. It checks their captions, fixed texts, colours and faces, and that link labels open
 * fixed addresses whatever they show. It also checks that every way of closing hides a window
 * without unloading it, that the about window's sub-windows return to it, and how the layout and
 * banner pictures behave. The forms are reached through globals such as frmAbout. Modal showings,
 * message boxes and opened URLs go through tst::Seams, where a test registers what it expects
 * before acting and then reads back what was shown or opened.
 */
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmAbout.h"
#include "windows/frontend/FrmAboutStory.h"
#include "windows/frontend/FrmContact.h"
#include "windows/frontend/FrmInstructions.h"
#include "windows/frontend/FrmOtherGames.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/ProcessState.h"

#include <QFile>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using InfoForm = std::function<frontend::InfoScreen&()>;

// Pairs a name, used only in failure traces, with an accessor for one information form.
struct Screen {
    const char* name;
    // A function rather than a reference: kScreens is built at static initialization, and the
    // global form is dereferenced only when a test calls this.
    InfoForm form;
};

// The order is relied on elsewhere: index 0 is the about window, 1 contact, 2 other games, 3 the
// story.
const std::array<Screen, 4> kScreens = {{
    {"frmAbout", []() -> frontend::InfoScreen& { return *frmAbout; }},
    {"frmContact", []() -> frontend::InfoScreen& { return *frmContact; }},
    {"frmOtherGames", []() -> frontend::InfoScreen& { return *frmOtherGames; }},
    {"frmAboutStory", []() -> frontend::InfoScreen& { return *frmAboutStory; }},
}};

// Adds nothing to GameFixture; it gives these tests their own suite name.
class InformationScreens : public GameFixture {};

TEST_F(InformationScreens, ShowTheirCaptionsAndFixedTexts)
{
    // One case per form: its accessor, the expected window title, and pairs of lblText index and
    // expected caption.
    const struct {
        InfoForm form;
        const char* title;
        std::vector<std::pair<int16_t, const char*>> texts;
    } cases[] = {
        {kScreens[0].form,
         "About The Game: Solo Deo Gloria!",
         {{0, "Version 1.4."},
          {3, "Program Design and Construction Team:"},
          {7, "Music provided by:"},
          {13, "Animator && Beta Tester:"}}},
        {kScreens[1].form,
         "Contact Us",
         {{1, "Contact Us"},
          {2, "Whatever your reason is for contacting us, we'd love to hear from you! Our e-mail address is:"},
          {4, "Our website can be found at:"}}},
        {kScreens[2].form,
         "Other Games By The Author",
         {{1, "Find out more about this freeware game at:"}, {3, "Find out more about this freeware game at:"}}},
        {kScreens[3].form, "The Story Behind The Story", {{1, "The Story Behind The Story"}}},
    };
    for (const auto& screen : cases) {
        frontend::InfoScreen& form = screen.form();
        // The cases carry no name of their own, so failures are tagged with the form's object
        // name.
        SCOPED_TRACE(form.objectName().toStdString());
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(screen.title));
        EXPECT_EQ(form.cmdClose->text(), QStringLiteral("&Close"));
        // Caption() is compared here with the caption as stored, where "&&" stands for one
        // ampersand; text() in the checks below shows the single "&".
        for (const auto& [index, caption] : screen.texts)
            EXPECT_EQ(form.lblText(index)->Caption(), QString::fromLatin1(caption)) << index;
        // Every member of the array is on the form: the paragraphs named by role are written.
        for (const vb::VbLabel* label : form.lblText) {
            // The label is dereferenced on the next line, so a missing one stops this case rather
            // than crashing.
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
        }
    }
    // Label 13's caption holds "&&" (see the case above); the shown text must reduce it to a
    // single "&".
    EXPECT_EQ(frmAbout->lblText(13)->text(), QStringLiteral("Animator & Beta Tester:"));
    // The credit labels 10 and 11 are checked only for a word they contain, not for their whole
    // text.
    EXPECT_TRUE(frmAbout->lblText(11)->text().contains(QStringLiteral("TESSARINE")));
    EXPECT_TRUE(frmAbout->lblText(10)->text().contains(QStringLiteral("Kessenmoor")));
    EXPECT_EQ(frmAbout->cmdOtherGames->text(), QStringLiteral("Our &Other Games..."));
    EXPECT_EQ(frmAbout->cmdContact->text(), QStringLiteral("Contact &Us"));
    EXPECT_EQ(frmAbout->cmdDisclaimer->text(), QStringLiteral("&Legal Disclaimer"));
    // Only the ending of the contact address label is fixed here; the part before it is not
    // checked.
    EXPECT_TRUE(frmContact->lblText(3)->text().endsWith(QStringLiteral("@tessarine.example")));
}

// Every text but a link is white, the headings in "Bauhaus" and the rest in "Century Gothic"; the instructions'
// texts are white too.
TEST_F(InformationScreens, TextsAreWhiteWithBauhausHeadingsAndCenturyGothicBodies)
{
    // Maps each form's object name to the lblText indices drawn in the heading face. Every form in
    // kScreens needs an entry, because .at throws on a missing key. The other games window lists
    // none, so all its non-link labels take the body face.
    const std::map<QString, std::set<int>> headings = {
        {QStringLiteral("frmAbout"), {11, 10, 3, 7, 13}},
        {QStringLiteral("frmContact"), {1}},
        {QStringLiteral("frmAboutStory"), {1}},
        {QStringLiteral("frmOtherGames"), {}},
    };
    std::vector<tst::ControlRow> rows;
    for (const Screen& screen : kScreens) {
        frontend::InfoScreen& form = screen.form();
        for (int index = form.lblText.LBound(); index <= form.lblText.UBound(); ++index) {
            const vb::VbLabel* label = form.lblText(index);
            // Links are recognised by their pointing-hand cursor; their colour and behaviour are
            // covered by the links test.
            if (label->cursor().shape() == Qt::PointingHandCursor)
                continue;  // a link
            const QString family = headings.at(form.objectName()).contains(index) ? QStringLiteral("Bauhaus")
                                                                                  : QStringLiteral("Century Gothic");
            // Row names come out as the form name, a dot and the indexed label name, so a failed
            // row points at one label.
            rows.push_back({.name = form.objectName() + QLatin1Char('.') + tst::Indexed("lblText", index),
                            .control = label, .fore = QColor(255, 255, 255), .face = tst::Face{family, 0}});
        }
    }
    // findChildren gathers every label of the instructions window on all its tabs. No face is
    // given for these rows, only white.
    for (const vb::VbLabel* label : frmInstructions->findChildren<vb::VbLabel*>())
        rows.push_back({.name = QStringLiteral("frmInstructions.") + label->objectName(), .control = label,
                        .fore = QColor(255, 255, 255)});
    tst::ExpectControlsAsTabled(rows);
}

TEST_F(InformationScreens, EveryLinkOpensItsOwnFixedAddressWhateverItShows)
{
    // Each entry is a form, the index of its link label, and the one address a click on it must
    // open.
    const struct {
        InfoForm form;
        int16_t index;
        const char* address;
    } links[] = {
        {kScreens[0].form, 6, "https://www.tessarine.example/"},
        {kScreens[0].form, 9, "https://www.lowfield-music.example/"},
        {kScreens[0].form, 16, "https://www.tomasreyne.example/music/"},
        {kScreens[1].form, 5, "https://www.tessarine.example/"},
        {kScreens[2].form, 4, "https://www.tessarine.example/ambergate/"},
        {kScreens[2].form, 5, "https://www.tessarine.example/warren/"},
    };
    std::vector<QUrl> expected;
    for (const auto& link : links) {
        frontend::InfoScreen& form = link.form();
        SCOPED_TRACE(form.objectName().toStdString() + " " + std::to_string(link.index));
        vb::VbLabel& label = *form.lblText(link.index);
        // The light orange is checked as WindowText colour in the palette, not as the label's
        // style.
        EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0xFF, 0xC0, 0x80)) << "light orange";
        EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
        // The caption is overwritten with an unrelated file URL before the click. The opened
        // address must therefore come from a fixed table, not from the label's text.
        label.SetCaption(QStringLiteral("file:///etc/passwd"));
        // The click lands at (2, 2), near the label's top-left corner, so it falls inside even a
        // small label.
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
        // The expected list grows with each link and is compared whole after each click. So each
        // click must open exactly one URL, and the URLs must keep their order.
        expected.emplace_back(QString::fromLatin1(link.address));
        EXPECT_EQ(tst::Seams().urls.Opened(), expected);
    }
    // Every other text of the screens opens nothing.
    for (const Screen& screen : kScreens)
        for (int32_t index = screen.form().lblText.LBound(); index <= screen.form().lblText.UBound(); ++index)
            if (screen.form().lblText(index)->cursor().shape() != Qt::PointingHandCursor)
                screen.form().lblText_Click(static_cast<int16_t>(index));
    // The non-link labels are clicked through lblText_Click directly. The count of opened URLs
    // must stay at the six the links added.
    EXPECT_EQ(tst::Seams().urls.Opened().size(), expected.size());
}

TEST_F(InformationScreens, EscCloseAndTheWindowManagersCloseHideThemWithoutUnloading)
{
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        frontend::InfoScreen& form = screen.form();
        // Each way of closing starts from a shown form, so every isHidden check below proves that
        // one way hid it.
        form.show();
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isHidden()) << "Esc";
        form.show();
        QTest::mouseClick(form.cmdClose, Qt::LeftButton);
        EXPECT_TRUE(form.isHidden()) << "Close";
        form.show();
        // close() stands in for the window manager's close button.
        form.close();
        EXPECT_TRUE(form.isHidden()) << "window manager";
    }
    // IsLoaded is asked of the holders (with a dot, not an arrow), proving that the three ways hid
    // the forms without unloading them.
    EXPECT_TRUE(frmAbout.IsLoaded() && frmContact.IsLoaded() && frmOtherGames.IsLoaded() && frmAboutStory.IsLoaded());
}

TEST_F(InformationScreens, ContactAndOtherGamesFromTheAboutWindowReturnToIt)
{
    for (const char* shown : {"frmContact", "frmOtherGames"}) {
        SCOPED_TRACE(shown);
        // The handler runs when frmAbout is shown modally. Inside it, the expectation for the
        // inner window is registered before the button click that shows it, so that it is in place
        // when that modal run starts.
        tst::Seams().modal.Expect(QStringLiteral("frmAbout"), [shown](QDialog& about) {
            tst::Seams().modal.Expect(QString::fromLatin1(shown), [](QDialog& inner) {
                inner.show();
                // Esc ends the inner window's modal run, returning control to the handler inside
                // the about window.
                QTest::keyClick(&inner, Qt::Key_Escape);
            });
            QTest::mouseClick(QString::fromLatin1(shown) == QStringLiteral("frmContact") ? frmAbout->cmdContact
                                                                                          : frmAbout->cmdOtherGames,
                              Qt::LeftButton);
            // After the inner window closes, the about window must still be showing.
            EXPECT_FALSE(about.isHidden()) << "back in the about window";
            // Esc ends the about window's own modal run, so lblMenu_Click below can return.
            QTest::keyClick(&about, Qt::Key_Escape);
        });
        frmAbout->show();
        // Menu entry 7 must lead to a modal showing of frmAbout; otherwise the registered handler
        // never runs.
        frmMain->lblMenu_Click(7);
        EXPECT_TRUE(frmAbout->isHidden());
    }
}

TEST_F(InformationScreens, TheDisclaimerIsAnInformationBoxAndTheStoryOpensByItsProcedure)
{
    // Only the start of the disclaimer's text and its style are fixed, and exactly one box is
    // expected.
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("Tessarine is provided as is"),
                                             vb::MsgStyle::Information);
    QTest::mouseClick(frmAbout->cmdDisclaimer, Qt::LeftButton);
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), 1u);

    // Hiding the story ends its modal run at once, so ShowAboutStory returns.
    tst::Seams().modal.Expect(QStringLiteral("frmAboutStory"), [](QDialog& story) { story.hide(); });
    frmAbout->ShowAboutStory();
    // Shown() must list exactly one modal showing, the story's.
    EXPECT_EQ(tst::Seams().modal.Shown(), std::vector<QString>{QStringLiteral("frmAboutStory")});
}

TEST_F(InformationScreens, TheAboutWindowEndsJustBelowItsButtonRow)
{
    const int row = frmAbout->cmdClose->geometry().top();
    // All four buttons share the top edge of the Close button, forming one row.
    for (const QPushButton* button : {frmAbout->cmdOtherGames, frmAbout->cmdContact, frmAbout->cmdDisclaimer})
        EXPECT_EQ(button->geometry().top(), row) << button->objectName().toStdString();
    // Every text label ends above that row.
    for (const vb::VbLabel* label : frmAbout->lblText)
        EXPECT_LT(label->geometry().bottom(), row) << label->objectName().toStdString();
    // QRect::bottom() is top + height - 1, hence the extra 1. For example, a height of 400 with a
    // button bottom of 379 gives 20, the largest gap allowed.
    const int below = frmAbout->height() - frmAbout->cmdClose->geometry().bottom() - 1;
    EXPECT_GE(below, 0);
    EXPECT_LE(below, 20);
}

TEST_F(InformationScreens, TheBannersShowWhenTheirPicturesAreThereAndLeaveAPlainWindowWhenNot)
{
    // With the normal game folder, both banners have pictures.
    EXPECT_FALSE(frmOtherGames->imgBanner(0)->Picture().isNull());
    EXPECT_FALSE(frmOtherGames->imgBanner(1)->Picture().isNull());

    const TempGameFolder folder;
    // The temporary folder must hold all three pictures, since each removal is asserted.
    for (const char* missing : {"ambergatebanner.CRJ", "warrenlogo.CRJ", "starfield.CRJ"})
        ASSERT_TRUE(QFile::remove(folder.file(QString::fromLatin1(missing))));
    // The process state is reset and the start values applied again with the temporary folder as
    // game folder. The forms' pictures are then taken where these files are missing.
    ResetProcessState();
    vb::SetGameFolder(folder.path());
    modGlobal.ApplyStartValues();
    EXPECT_TRUE(frmOtherGames->Picture().isNull());
    EXPECT_TRUE(frmOtherGames->imgBanner(0)->Picture().isNull());
    EXPECT_TRUE(frmOtherGames->imgBanner(1)->Picture().isNull());
    // The missing pictures are not reported: no message box may appear.
    EXPECT_TRUE(tst::Seams().boxes.Shown().empty());
}

// Adds nothing to GameFixture; it gives the instructions tests their own suite name.
class Instructions : public GameFixture {};

TEST_F(Instructions, KeyboardTabListsEveryKeyAsWritten)
{
    // Row n is expected in lblAction(n) and lblKey(n), in this order.
    const std::array<std::pair<const char*, const char*>, 12> keys = {{
        {"Walk ahead:", "Up Arrow"},
        {"Step backward:", "Down Arrow"},
        {"Turn left 90 degrees:", "Left Arrow"},
        {"Turn right 90 degrees:", "Right Arrow"},
        {"Step left:", "z"},
        {"Step right:", "x"},
        {"Close a window:", "Escape Key"},
        {"Activate a hotspot:", "Enter Key"},
        {"Return to the main menu:", "Escape Key"},
        {"Skip an animation:", "Esc or Spacebar"},
        {"Show the zip-to menu (when it is not docked):", "Alt"},
        {"Access the walkthrough:", "F6"},
    }};
    FrmInstructions& form = *frmInstructions;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Instructions and Controls"));
    // The three tab texts are read by index below, so a wrong count stops the test first.
    ASSERT_EQ(form.SSTab1->count(), 3);
    EXPECT_EQ(form.SSTab1->tabText(0), QStringLiteral("Keyboard Controls"));
    EXPECT_EQ(form.SSTab1->tabText(1), QStringLiteral("Instructions"));
    EXPECT_EQ(form.SSTab1->tabText(2), QStringLiteral("Mouse Cursors"));
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(form.lblAction(row)->Caption(), QString::fromLatin1(keys.at(row).first));
        EXPECT_EQ(form.lblKey(row)->Caption(), QString::fromLatin1(keys.at(row).second));
    }
    EXPECT_EQ(form.fraKeypad->Caption(), QStringLiteral("Keypad Controls"));
    const QString keypad = form.lblKeypad->text();
    // The keypad text is checked only for these fragments, not word for word.
    for (const char* facing : {"NumLock", "8 north", "2 south", "6 east", "4 west", "9 northeast", "3 southeast",
                               "1 southwest", "7 northwest", "5 "})
        EXPECT_TRUE(keypad.contains(QString::fromLatin1(facing))) << facing;
}

TEST_F(Instructions, CursorTabExplainsTheFourPointersWithTheirPictures)
{
    const std::array<const char*, 4> sentences = {
        "If you click the mouse when the cursor looks like this, you will walk one step ahead.",
        "If you click the mouse when the cursor looks like this, you will turn left by 90 degrees.",
        "If you click the mouse when the cursor looks like this, you will turn right by 90 degrees.",
        "If you click the mouse when the cursor looks like this, you will zoom in on an object.",
    };
    FrmInstructions& form = *frmInstructions;
    EXPECT_EQ(form.lblCursors->Caption(),
              QStringLiteral("Throughout the game you will encounter four different mouse cursors. This is what "
                             "they mean:"));
    std::vector<QImage> pictures;
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(form.lblCursor(row)->Caption(), QString::fromLatin1(sentences.at(row)));
        const QImage picture = form.imgIcon(row)->Picture().toImage();
        EXPECT_EQ(picture.size(), QSize(32, 32));
        // Each picture is compared with all earlier ones, so the four 32 by 32 pictures must all
        // differ.
        for (const QImage& other : pictures)
            EXPECT_NE(picture, other) << "row " << row << " has a picture of its own";
        pictures.push_back(picture);
    }
    // The parent widgets pin the paragraphs to tab 1 and the cursor rows to tab 2.
    EXPECT_EQ(form.lblInstructions(0)->parentWidget(), form.SSTab1->widget(1));
    EXPECT_EQ(form.lblCursor(3)->parentWidget(), form.SSTab1->widget(2));
}

TEST_F(Instructions, OnlyCloseClosesItAndItHasNoStarfield)
{
    FrmInstructions& form = *frmInstructions;
    EXPECT_TRUE(form.Picture().isNull()) << "the starfield is in the game folder, yet not shown";
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);

    // Inside the modal run, Esc must leave the window open; only a click on cmdClose ends the run
    // and returns from menu entry 6.
    tst::Seams().modal.Expect(QStringLiteral("frmInstructions"), [](QDialog& shown) {
        shown.show();
        QTest::keyClick(&shown, Qt::Key_Escape);
        EXPECT_FALSE(shown.isHidden()) << "Esc does not close it";
        QTest::mouseClick(frmInstructions->cmdClose, Qt::LeftButton);
    });
    frmMain->lblMenu_Click(6);
    EXPECT_TRUE(form.isHidden());
    form.show();
    form.close();
    // The window manager's close (close()) hides the form, as Close does, and the form stays
    // loaded.
    EXPECT_TRUE(form.isHidden()) << "the window manager's close acts as Close";
    EXPECT_TRUE(frmInstructions.IsLoaded());
}

TEST_F(Instructions, EveryTextStandsInsideItsTab)
{
    FrmInstructions& form = *frmInstructions;
    for (int tab = 0; tab < form.SSTab1->count(); ++tab) {
        QWidget& page = *form.SSTab1->widget(tab);
        // Each tab is made current and the form shown before measuring, and hidden again
        // afterwards.
        form.SSTab1->setCurrentIndex(tab);
        form.show();
        for (const vb::VbLabel* label : page.findChildren<vb::VbLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            // The label's rectangle is mapped into page coordinates, since a label may sit inside
            // a frame on the page.
            const QRect at(label->mapTo(&page, QPoint(0, 0)), label->size());
            EXPECT_TRUE(page.rect().contains(at));
            // A wrapping label needs the height for all its lines at its width; any other label
            // needs its whole one-line width.
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            else
                EXPECT_GE(label->width(), label->sizeHint().width());
        }
        form.hide();
    }
    // The Close button, outside the tabs, must also lie inside the form.
    EXPECT_TRUE(form.rect().contains(form.cmdClose->geometry()));
}

}  // namespace
