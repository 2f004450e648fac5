/*
 * Tests the bonus reader's two pages. The introduction page shows the Open button and text labels;
 * the reading page shows the chapter list, its label and the text box. The tests cover chapter
 * files loaded from the game folder, opening the reader from the main and bonus menus, closing it,
 * and its series link. OnReadingPage checks that each control's visibility matches the page shown
 * and returns which page that is. Menu opens go through the modal seam, so each test queues its
 * handler with Expect before the click that shows the form.
 */
#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmBonus.h"
#include "windows/frontend/FrmOrrindel.h"
#include "windows/mainwindow/FrmMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Returns whether the reading page is up, and on the way expects each control to agree. The text
// box, chapter list and chapter label must be visible with it, and the Open button and every text
// label without it.
bool OnReadingPage()
{
    FrmOrrindel& reader = *frmOrrindel;
    const bool reading = vb::IsVisible(*reader.txtBox);
    EXPECT_EQ(vb::IsVisible(*reader.cboChapter), reading);
    EXPECT_EQ(vb::IsVisible(*reader.lblChapter), reading);
    EXPECT_EQ(vb::IsVisible(*reader.cmdOpen), !reading);
    for (vb::VbLabel* label : reader.lblText)
        EXPECT_EQ(vb::IsVisible(*label), !reading);
    return reading;
}

class BonusReader : public GameFixture {};

TEST_F(BonusReader, OpenShowsChapterOneAtOnceAndListsTheTwentyOneChapters)
{
    EXPECT_EQ(frmOrrindel->windowTitle(), QStringLiteral("Orrindel #2: Halvern"));
    EXPECT_EQ(frmOrrindel->lblTitle(0)->text(), QStringLiteral("Halvern"));
    EXPECT_EQ(frmOrrindel->cmdOpen->text(), QStringLiteral("&Open The Book"));
    EXPECT_EQ(frmOrrindel->lblChapter->text(), QStringLiteral("Select a chapter:"));
    EXPECT_EQ(frmOrrindel->txtBox->geometry(), QRect(4, 144, 729, 505));

    // Chapter 1 is written with bare LF line ends into the fixture's game folder.
    QFile chapter(QDir(vb::GameFolder()).filePath(QStringLiteral("chapters/chapter1.txt")));
    ASSERT_TRUE(chapter.open(QIODevice::WriteOnly | QIODevice::Truncate));
    chapter.write("The ship is silent.\nNine days.");
    chapter.close();

    // Counting textChanged shows a single load for the Open click, even though the list is filled
    // and left at index 0 by that same click.
    QSignalSpy loads(frmOrrindel->txtBox, &QPlainTextEdit::textChanged);
    frmOrrindel->show();
    QTest::mouseClick(frmOrrindel->cmdOpen, Qt::LeftButton);

    EXPECT_TRUE(OnReadingPage());
    // The box shows each line ended with CRLF, including a trailing CRLF after the last line, so
    // the test fixes how the file's lines are read and rejoined.
    EXPECT_EQ(frmOrrindel->txtBox->Text(), QStringLiteral("The ship is silent.\r\nNine days.\r\n"));
    EXPECT_EQ(loads.count(), 1) << "chapter 1 is loaded once";
    ASSERT_EQ(frmOrrindel->cboChapter->count(), 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(frmOrrindel->cboChapter->itemText(i), QStringLiteral("Chapter %1").arg(i + 1));
    EXPECT_EQ(frmOrrindel->cboChapter->currentIndex(), 0);

    // A second Open changes nothing.
    frmOrrindel->cmdOpen_Click();
    EXPECT_EQ(frmOrrindel->cboChapter->count(), 21);
    EXPECT_EQ(loads.count(), 1);
    frmOrrindel->hide();
}

TEST_F(BonusReader, AChosenChapterLoadsItsFileAndAMissingOneLeavesTheBoxEmptyWithoutAWord)
{
    // A fresh folder holds the shipped chapters. strAppPath is set again so that chapter lookups
    // use this folder.
    const TempGameFolder folder;
    vb::SetGameFolder(folder.path());
    modGlobal.strAppPath = vb::AppPath();
    frmOrrindel->cmdOpen_Click();

    // Index 11 is chapter 12, so the box must begin the way the shipped chapter12.txt does.
    frmOrrindel->cboChapter->setCurrentIndex(11);
    QFile shipped(folder.file(QStringLiteral("chapters/chapter12.txt")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_TRUE(shipped.readAll().startsWith("Chapter 12\r\n"));
    EXPECT_TRUE(frmOrrindel->txtBox->Text().startsWith(QStringLiteral("Chapter 12\r\n")));

    // With chapter13.txt deleted, index 12 must leave the box empty. Because no message box is
    // expected by the seam, a box shown here would fail the test.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("chapters/chapter13.txt"))));
    frmOrrindel->cboChapter->setCurrentIndex(12);
    EXPECT_EQ(frmOrrindel->txtBox->Text(), QString());
}

TEST_F(BonusReader, TheMenuAlwaysOpensItOnTheIntroductionPageAndCloseOrEscHideIt)
{
    // The reader is put on its reading page first. Opening it from main menu item 9 must still
    // show the introduction page, and both Esc and Close hide it.
    frmOrrindel->cmdOpen_Click();
    tst::Seams().modal.Expect(QStringLiteral("frmOrrindel"), [](QDialog& form) {
        EXPECT_FALSE(OnReadingPage());
        QTest::mouseClick(frmOrrindel->cmdOpen, Qt::LeftButton);
        EXPECT_TRUE(OnReadingPage());
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    frmMain->lblMenu_Click(9);
    EXPECT_TRUE(frmOrrindel->isHidden());

    tst::Seams().modal.Expect(QStringLiteral("frmOrrindel"), [](QDialog&) {
        EXPECT_FALSE(OnReadingPage());
        QTest::mouseClick(frmOrrindel->cmdClose, Qt::LeftButton);
    });
    frmMain->lblMenu_Click(9);
    frmOrrindel->show();
    // The window's close() hides the reader and leaves it loaded.
    frmOrrindel->close();
    EXPECT_TRUE(frmOrrindel->isHidden());
    EXPECT_TRUE(frmOrrindel.IsLoaded());
}

TEST_F(BonusReader, TheSeriesLinkOpensTheProgramsOwnAddressWhateverItsCaption)
{
    // The link label is given an unrelated caption, to show that the address opened comes from the
    // program and not from the caption. Clicks on title labels 0 and 4 open nothing, so exactly
    // one URL is recorded.
    frmOrrindel->lblTitle(5)->SetCaption(QStringLiteral("file:///etc/passwd"));
    QTest::mouseClick(frmOrrindel->lblTitle(5), Qt::LeftButton, {}, QPoint(2, 2));
    frmOrrindel->lblTitle_Click(0);
    frmOrrindel->lblTitle_Click(4);
    ASSERT_EQ(tst::Seams().urls.Opened().size(), 1u);
    EXPECT_EQ(tst::Seams().urls.Opened().front(), QUrl(QStringLiteral("https://orrindel.example/series")));
}

TEST_F(BonusReader, TheBonusMenuOpensTheReaderLeavingItsBoxAndOpenButtonAsTheyWere)
{
    EXPECT_EQ(frmBonus->lblText(2)->text(), QStringLiteral("Bonus Material"));
    // The reader is left on its reading page before the bonus menu opens it.
    frmOrrindel->cmdOpen_Click();
    tst::Seams().modal.Expect(QStringLiteral("frmOrrindel"), [](QDialog& form) {
        // Opened from the bonus menu, only the chapter list and its label are hidden while text
        // label 3 shows. The text box and the Open button keep their earlier state.
        EXPECT_FALSE(vb::IsVisible(*frmOrrindel->cboChapter));
        EXPECT_FALSE(vb::IsVisible(*frmOrrindel->lblChapter));
        EXPECT_TRUE(vb::IsVisible(*frmOrrindel->lblText(3)));
        EXPECT_TRUE(vb::IsVisible(*frmOrrindel->txtBox)) << "left as it was";
        EXPECT_FALSE(vb::IsVisible(*frmOrrindel->cmdOpen)) << "left as it was";
        form.hide();
    });
    frmBonus->show();
    QTest::mouseClick(frmBonus->cmdOrrindel, Qt::LeftButton);
    // The concepts and sequel buttons leave the bonus dialog up; only Esc hides it.
    QTest::mouseClick(frmBonus->cmdConcepts, Qt::LeftButton);
    QTest::mouseClick(frmBonus->cmdSequel, Qt::LeftButton);
    EXPECT_FALSE(frmBonus->isHidden());
    QTest::keyClick(&*frmBonus, Qt::Key_Escape);
    EXPECT_TRUE(frmBonus->isHidden());
}

}  // namespace
