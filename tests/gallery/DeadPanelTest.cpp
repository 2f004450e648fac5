/*
 * Tests the dead communications panel and its hidden gallery: the dead screen's texts and layout,
 * and round buttons that match the artilect desk. They also cover the double-click count on the
 * red button that opens the gallery, the cycle of eleven paintings with their places and
 * descriptions, and the painting-index helpers. The fixture starts a game with transitions off,
 * places the player, loads images and turns the transporter on. Visit opens the panel through the
 * main window's hot spot, where the modal seam runs the visit's checks before leaving by Escape or
 * the close box. deadPanelCounters outlives each visit, so rows in a table build on one another in
 * order.
 */
#include "engine/gallery/Gallery.h"
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/Fonts.h"
#include "platform/GamePaths.h"
#include "platform/widgets/Controls.h"
#include "tests/support/FormTable.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Mouse.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestSeams.h"
#include "windows/artilect/FrmLPCharlie.h"
#include "windows/gallery/FrmDeadPanel.h"
#include "windows/mainwindow/FrmMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace {

// Loads a painting through the same decoration loader the game uses, from camera\<stem>.CRJ, so
// tests compare the panel's picture with an image decoded the same way.
QImage Painting(const char* stem)
{
    return modTransition.LoadDecoration(QStringLiteral("camera\\%1.CRJ").arg(QLatin1String(stem))).toImage();
}

// True only when all four dead-screen controls are visible; a single hidden control makes it
// false.
bool DeadScreenShown(const FrmDeadPanel& panel)
{
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{panel.lblMenu(0), panel.lblDoor(0), panel.lblDoor(1), panel.lblDead}) {
        if (!vb::IsVisible(*control))
            return false;
    }
    return true;
}

// Same check for the gallery's two labels and its painting.
bool GalleryShown(const FrmDeadPanel& panel)
{
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{panel.lblGallery(0), panel.lblGallery(1), panel.imgArt}) {
        if (!vb::IsVisible(*control))
            return false;
    }
    return true;
}

// Text wrapped into a label's width fits its height.
bool FitsItsLabel(const vb::VbLabel& label)
{
    // A box as wide as the label and very tall limits the word wrap by width alone; the text fits
    // when the wrapped height is no more than the label's height.
    const QRect room(0, 0, label.width(), 100000);
    return QFontMetrics(label.font()).boundingRect(room, Qt::TextWordWrap, label.text()).height() <= label.height();
}

class DeadPanel : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        vb::SubstituteFreeFonts();  // as the game starts: texts must fit in the fonts it really draws
        modGlobal.blnUseTransitions = false;
        ResetForNewGame();
        modGlobal.StartTheGame();
        // The transporter is on by default; rows that need it off set blnTransporterOn themselves
        // before calling Visit.
        modGlobal.blnTransporterOn = true;
        PlacePlayer(9, 1, 2);
        modTransition.LoadImage();
        modGlobal.SpecialRequests();
    }

    enum class Leave { Esc, CloseBox };

    // Opens the panel from its hot spot in the communications room; `whileShown` plays the visit, which ends
    // with Esc or the window's close box.
    static void Visit(const std::function<void(FrmDeadPanel&)>& whileShown, Leave leave = Leave::Esc)
    {
        // The callback captures whileShown and leave by reference, and runs while the panel is
        // modal, before imgPanel_Click returns.
        tst::Seams().modal.Expect(QStringLiteral("frmDeadPanel"), [&](QDialog&) {
            FrmDeadPanel& panel = *frmDeadPanel;
            EXPECT_TRUE(DeadScreenShown(panel)) << "every visit starts on the dead screen";
            EXPECT_FALSE(GalleryShown(panel));
            whileShown(panel);
            if (leave == Leave::Esc) {
                QTest::keyClick(&panel, Qt::Key_Escape);
            } else {
                // The close event is sent directly to take the close-box path; the counters test
                // expects this to unload the panel, while Escape leaves it loaded.
                QCloseEvent close;
                QCoreApplication::sendEvent(&panel, &close);
            }
        });
        frmMain->imgPanel_Click();
        // Deferred deletes are flushed so a panel unloaded by the close box is really gone before
        // the next check or visit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void OpenGallery(FrmDeadPanel& panel)
    {
        // Seven double-clicks open the gallery from a count of zero; with a count already at six,
        // the first one opens it and the rest only reopen it.
        for (int i = 0; i < 7; ++i)
            tst::DoubleClickOn(*panel.imgRed);
        ASSERT_TRUE(GalleryShown(panel));
    }
};

TEST_F(DeadPanel, TheDeadScreenSaysTheDoorWasTakenOffTheGrid)
{
    FrmDeadPanel& panel = *frmDeadPanel;
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Click the X to close the panel >>>>"));
    EXPECT_EQ(panel.size(), QSize(978, 440));
    EXPECT_FALSE(panel.Picture().isNull()) << "the desk picture";
    EXPECT_EQ(panel.lblMenu(0)->text(), QStringLiteral("Communication Interface"));
    EXPECT_EQ(panel.lblDoor(0)->text(), QStringLiteral("Tachyon Interface: No System Found"));
    EXPECT_EQ(panel.lblDoor(1)->text(), QStringLiteral("Build 93.1478"));
    EXPECT_EQ(panel.lblGallery(0)->text(), QStringLiteral("The Pellam Gallery of Fine Art"));
    EXPECT_EQ(panel.imgRed->geometry(), QRect(800, 368, 57, 53));
    EXPECT_EQ(panel.imgRed->cursor().shape(), Qt::ArrowCursor);

    const QString text = panel.lblDead->text();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "The door has been removed from the communications electrical grid to prevent unauthorized access to the "
        "secure portion of this laboratory.")));
    EXPECT_TRUE(text.contains(QStringLiteral("holographic door")));
    // A character from the no-break space up to the top of Latin-1 counts as damaged.
    const auto damaged = [](QChar c) { return c.unicode() >= 0xA0 && c.unicode() <= 0xFF; };
    // "This panel, an" breaks off into 19 damaged characters, then the text goes on.
    const qsizetype breaks = text.indexOf(QStringLiteral("This panel, an")) + 14;
    ASSERT_GE(breaks, 14);
    EXPECT_TRUE(damaged(text[breaks]));
    // Damaged characters run from breaks to breaks + 18, which makes 19, and breaks + 19 is whole
    // again.
    EXPECT_TRUE(damaged(text[breaks + 18]));
    EXPECT_FALSE(damaged(text[breaks + 19]));
    // The text ends in a single I and 14 damaged characters.
    ASSERT_GE(text.size(), 16);
    EXPECT_EQ(text.right(16).left(2), QStringLiteral(" I"));
    EXPECT_TRUE(damaged(text[text.size() - 14]));
    EXPECT_TRUE(damaged(text.back()));
    EXPECT_FALSE(damaged(text[text.size() - 15])) << "the I is whole";

    // Each fixed text must wrap within its label in the fonts substituted in SetUp.
    for (const vb::VbLabel* label :
         {panel.lblMenu(0), panel.lblDoor(0), panel.lblDoor(1), panel.lblDead, panel.lblGallery(0)})
        EXPECT_TRUE(FitsItsLabel(*label)) << label->text().toStdString();
}

// The dead desk is the artilect's desk: its three round buttons look the same whether the gallery's hot spot is
// there or not, so nothing gives the hot spot away.
TEST_F(DeadPanel, TheDeskShowsTheSameRoundButtonsAsTheArtilectsDeskWithOrWithoutTheHiddenButton)
{
    // A strip three buttons wide (3 × 57 = 171 pixels) from x 688 to 858, which covers imgRed's
    // place from 800 to 856.
    const QRect buttonRow(688, 368, 3 * 57, 53);
    const auto buttonsOf = [&](QWidget& desk) { return desk.grab(buttonRow).toImage(); };
    frmLPCharlie->SetPanelSettings();
    const QImage artilectDesk = buttonsOf(*frmLPCharlie);
    for (const bool transporter : {false, true}) {
        SCOPED_TRACE(transporter ? "transporter on" : "transporter off");
        modGlobal.blnTransporterOn = transporter;
        // The grabs must be pixel-identical with the transporter off and on.
        Visit([&](FrmDeadPanel& panel) { EXPECT_TRUE(buttonsOf(panel) == artilectDesk); });
    }
}

// The double-clicks count over visits, whatever ended them; single clicks count for nothing.
TEST_F(DeadPanel, TheSeventhDoubleClickOnTheRedButtonOpensTheGalleryAndEveryLaterOneReopensIt)
{
    struct Row {
        const char* visit;
        bool transporter;
        int singleClicks;
        int doubleClicks;
        Leave leave;
        bool galleryOpens;
        int16_t countAfter;
    };
    // Rows run in order and share the counter. Five single clicks leave it at 0. Four
    // double-clicks make 4. A visit with the transporter off hides imgRed and keeps 4. Two more
    // make 6. The seventh opens the gallery while the stored count stays at 6, and every later
    // double-click reopens it without raising the count.
    const Row rows[] = {
        {"clicks only", true, 5, 0, Leave::Esc, false, 0},
        {"four", true, 0, 4, Leave::Esc, false, 4},
        {"no transporter", false, 0, 0, Leave::Esc, false, 4},
        {"two more, closed by the close box", true, 0, 2, Leave::CloseBox, false, 6},
        {"the seventh", true, 0, 1, Leave::Esc, true, 6},
        {"one reopens", true, 0, 1, Leave::CloseBox, true, 6},
        {"one reopens after the close box", true, 0, 1, Leave::Esc, true, 6},
        {"three more stay at six", true, 0, 3, Leave::Esc, true, 6},
    };
    const QImage castle = Painting("castlerm");
    ASSERT_FALSE(castle.isNull());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.visit);
        modGlobal.blnTransporterOn = row.transporter;
        Visit([&](FrmDeadPanel& panel) {
            EXPECT_EQ(vb::IsVisible(*panel.imgRed), row.transporter);
            for (int i = 0; i < row.singleClicks; ++i)
                tst::ClickOn(*panel.imgRed);
            for (int i = 0; i < row.doubleClicks; ++i)
                tst::DoubleClickOn(*panel.imgRed);
            EXPECT_EQ(GalleryShown(panel), row.galleryOpens);
            EXPECT_EQ(DeadScreenShown(panel), !row.galleryOpens);
            if (row.galleryOpens) {
                EXPECT_EQ(panel.imgArt->Picture().toImage(), castle);
                EXPECT_TRUE(panel.lblGallery(1)->text().contains(QStringLiteral("viking period")));
            }
        }, row.leave);
        // Read after the visit has ended, so this checks the value kept across visits.
        EXPECT_EQ(deadPanelCounters.intRedDoubleClicks, row.countAfter);
        EXPECT_EQ(frmDeadPanel.IsLoaded(), row.leave == Leave::Esc) << "the close box unloads the panel";
    }
}

TEST_F(DeadPanel, ClickingThePaintingCyclesThroughTheElevenAndBackToTheFirst)
{
    struct Step {
        const char* stem;
        int left;
    };
    // The gallery opens on castlerm, and each click steps on. Eleven clicks end back on castlerm
    // and the twelfth shows dartbrd2 again. Only authors sits at left 96; every other painting
    // sits at 192.
    const Step cycle[] = {{"dartbrd2", 192}, {"dungeon", 192},  {"fusb3", 192},   {"homescne", 192},
                          {"jailcell", 192}, {"nifty", 192},    {"orismeno", 192}, {"ruinsx2", 192},
                          {"scenexz", 192},  {"authors", 96},   {"castlerm", 192}, {"dartbrd2", 192}};
    QString authorsCaption;
    Visit([&](FrmDeadPanel& panel) {
        authorsCaption = panel.lblGallery(1)->text();  // the description the panel is built with
        OpenGallery(panel);
        QStringList seen;
        for (const Step& step : cycle) {
            SCOPED_TRACE(step.stem);
            tst::ClickOn(*panel.imgArt);
            EXPECT_EQ(panel.imgArt->x(), step.left);
            EXPECT_EQ(panel.imgArt->y(), 104);
            const QImage painting = Painting(step.stem);
            ASSERT_FALSE(painting.isNull()) << "the game folder has every painting";
            EXPECT_EQ(panel.imgArt->Picture().toImage(), painting);
            // The painting stands on the desk's screen, clear of its description.
            EXPECT_LT(panel.imgArt->geometry().right(), panel.lblGallery(1)->x());
            EXPECT_LE(panel.imgArt->geometry().bottom(), 440);
            EXPECT_TRUE(FitsItsLabel(*panel.lblGallery(1)));
            seen << panel.lblGallery(1)->text();
        }
        EXPECT_TRUE(seen[0].endsWith(QStringLiteral("the symbolic white Q.U.I.L.")));
        EXPECT_TRUE(seen[8].contains(QStringLiteral("does not depict the plains of Outer Mongolia")));
        // Index 9 is authors, whose description is the one the panel is built with.
        EXPECT_EQ(seen[9], authorsCaption);
        EXPECT_TRUE(seen[10].contains(QStringLiteral("viking period")));
        EXPECT_EQ(seen.size(), 12);
        // Twelve entries whose last repeats the first give eleven distinct descriptions.
        EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 11) << "eleven descriptions of their own";

        // A quick pair of presses advances twice: the second press arrives as a double-click.
        tst::DoubleClickOn(*panel.imgArt);
        // From dartbrd2 two steps pass dungeon and land on fusb3.
        EXPECT_EQ(panel.imgArt->Picture().toImage(), Painting("fusb3"));
    });
}

TEST_F(DeadPanel, AfterTheWidePaintingTheGalleryReopensAtItsEdgeUntilThePanelIsOpenedAgain)
{
    Visit([](FrmDeadPanel& panel) {
        OpenGallery(panel);
        // Ten clicks from castlerm reach authors, the wide painting at left 96.
        for (int i = 0; i < 10; ++i)
            tst::ClickOn(*panel.imgArt);
        ASSERT_EQ(panel.imgArt->x(), 96);
        tst::DoubleClickOn(*panel.imgRed);
        EXPECT_EQ(panel.imgArt->Picture().toImage(), Painting("castlerm"));
        EXPECT_EQ(panel.imgArt->x(), 96) << "opening the gallery leaves the edge alone";
    });
    // A new visit puts the painting back at 192 and the index back at 0, even though the gallery
    // opens on the first double-click.
    Visit([](FrmDeadPanel& panel) {
        EXPECT_EQ(panel.imgArt->x(), 192);
        tst::DoubleClickOn(*panel.imgRed);
        EXPECT_TRUE(GalleryShown(panel));
        EXPECT_EQ(panel.imgArt->x(), 192);
        EXPECT_EQ(deadPanelCounters.intPaintingIndex, 0);
    });
}

TEST_F(DeadPanel, AMissingPaintingLeavesThePreviousOneUnderTheNewDescription)
{
    // A separate folder, so deleting a painting leaves the suite's folder untouched.
    const TempGameFolder own;
    ASSERT_TRUE(QFile::remove(own.file(QStringLiteral("camera\\dartbrd2.CRJ"))));
    vb::SetGameFolder(own.path());
    modGlobal.strAppPath = vb::AppPath();
    Visit([](FrmDeadPanel& panel) {
        OpenGallery(panel);
        const QImage castle = panel.imgArt->Picture().toImage();
        ASSERT_FALSE(castle.isNull());
        // The first click moves to dartbrd2, whose file was deleted: the description changes while
        // the castle picture stays.
        tst::ClickOn(*panel.imgArt);
        EXPECT_EQ(panel.imgArt->Picture().toImage(), castle);
        EXPECT_TRUE(panel.lblGallery(1)->text().endsWith(QStringLiteral("the symbolic white Q.U.I.L.")));
        // The next click loads dungeon as usual.
        tst::ClickOn(*panel.imgArt);
        EXPECT_EQ(panel.imgArt->Picture().toImage(), Painting("dungeon"));
    });
    EXPECT_TRUE(tst::Seams().boxes.Shown().empty()) << "a missing painting is not reported";
}

// As the panel is designed: transparent texts of the console's face, one line tall or more where the face drawing
// them stands taller than the designed one.
TEST_F(DeadPanel, ThePanelsLabelsHaveTheirDesignedPlacesCaptionsAndColours)
{
    FrmDeadPanel& f = *frmDeadPanel;
    EXPECT_EQ(f.size(), QSize(978, 440));
    // Lucida Console at 11.25 points, the face every text row is checked against.
    const tst::Face console{QStringLiteral("Lucida Console"), 11.25};
    const QColor white(255, 255, 255);
    const QColor green(0, 255, 0);
    const auto text = [&](const char* name, const QWidget* label, const QRect& at, std::optional<QString> caption,
                          const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft) {
        return tst::ControlRow{.name = QString::fromLatin1(name), .control = label, .at = at, .heightSlack = 6,
                               .caption = std::move(caption), .fore = colour, .back = tst::kTransparent,
                               .alignment = alignment, .face = console};
    };
    tst::ControlRow heading = text("lblMenu(0)", f.lblMenu(0), {688, 68, 245, 17},
                                   QStringLiteral("Communication Interface"), green, Qt::AlignHCenter);
    // Only the heading is expected to be underlined.
    heading.face->underline = true;
    tst::ExpectControlsAsTabled({
        heading,
        text("lblDoor(0)", f.lblDoor(0), {72, 72, 357, 17}, QStringLiteral("Tachyon Interface: No System Found"),
             white),
        text("lblDoor(1)", f.lblDoor(1), {480, 72, 141, 17}, QStringLiteral("Build 93.1478"), white, Qt::AlignRight),
        text("lblDead", f.lblDead, {72, 112, 549, 181}, std::nullopt, green),
        text("lblGallery(0)", f.lblGallery(0), {68, 72, 557, 17}, QStringLiteral("The Pellam Gallery of Fine Art"),
             white, Qt::AlignHCenter),
        text("lblGallery(1)", f.lblGallery(1), {688, 76, 245, 273}, std::nullopt, white),
        {.name = "imgArt", .control = f.imgArt, .at = QRect(96, 104, 0, 0)},
        {.name = "imgRed", .control = f.imgRed, .at = QRect(800, 368, 57, 53)},
    });
}

TEST_F(DeadPanel, ThePaintingsFollowEachOtherInACycle)
{
    struct Case {
        int16_t index;
        int16_t next;
        int16_t left;
        const char* picture;
    };
    // Worked cases: index 0 is castlerm and steps to 1; 9 is scenexz and steps to 10; 10 is
    // authors, sits at 96 and wraps back to 0.
    for (const Case c : {Case{0, 1, 192, "camera\\castlerm.CRJ"}, Case{9, 10, 192, "camera\\scenexz.CRJ"},
                         Case{10, 0, 96, "camera\\authors.CRJ"}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(artilect::NextPainting(c.index), c.next);
        EXPECT_EQ(artilect::PaintingLeftEdge(c.index), c.left);
        EXPECT_EQ(artilect::PaintingPicture(c.index), QString::fromLatin1(c.picture));
    }
    // Indexes outside 0 to 10 must raise a VbError numbered 9; reaching the next line means no
    // error was thrown.
    for (const int16_t outside : {int16_t{-1}, int16_t{11}}) {
        try {
            artilect::NextPainting(outside);
            ADD_FAILURE() << outside << " is no painting";
        } catch (const vb::VbError& error) {
            EXPECT_EQ(error.number(), 9);
        }
    }
}

}  // namespace
