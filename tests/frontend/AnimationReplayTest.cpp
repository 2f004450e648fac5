/*
 * Drives the replay dialog and checks each label: which movie it plays, that the movie is repaired
 * before it plays, the movie window's size, the two-column layout of the labels, their hover
 * colours and the ways the dialog is hidden. Every play goes through Play. Play queues a scripted
 * handler for the movie window's modal show and then clicks a label. The handler runs its checks
 * while the window is up, ticks the play timer once and presses Esc. The media seam records every
 * opened path, and tests read only the first, so it is reset after each play.
 */
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "platform/GamePaths.h"
#include "platform/Tvx.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmViewAnimations.h"
#include "windows/mainwindow/FrmSequence.h"

#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// These are in the byte order vb::BgrFromColor returns, so Colour's result can be compared with
// them directly. A hovered label takes kBlue and every other label kLightBlue.
constexpr uint32_t kLightBlue = 0xFFC0C0;  // &HBBGGRR
constexpr uint32_t kBlue = 0xFF8080;

struct Row {
    const char* caption;
    const char* movie;
    int16_t number;
};

// Each label of the replay dialog, in label order: the caption it shows, the movie it plays and the number that
// movie is repaired with. The tests check that a click on each label plays that movie, repaired with that number.
const std::array<Row, 14> kRows = {{
    {"#2 - Introduction", "movies\\revintro.CRM", 15},
    {"#3 - Melted Door Sequence", "movies\\recap1.CRM", 9},
    {"#6 - Holographic Door Sequence", "movies\\recap2.CRM", 10},
    {"#7 - Lights Off Sequence", "movies\\recap3.CRM", 11},
    {"#10 - Drained Water Sequence", "movies\\recap4.CRM", 12},
    {"#11 - Engaged Transporter Sequence", "movies\\recap5.CRM", 13},
    {"#12 - Ending Flyby", "movies\\ending.CRM", 5},
    {"#13 - Epilogue", "movies\\finale.CRM", 8},
    {"#4 - Watch the Security Door Melt", "movies\\doormelt.CRM", 16},
    {"#8 - Watch the Ice Melt", "movies\\icewater.CRM", 17},
    {"#9 - Watch the Water Drain", "movies\\waterdrain.CRM", 19},
    {"#5 - Watch the Holographic Door Appear", "movies\\holo_normal.CRM", 20},
    {"#14 - Credits", "movies\\credits.CRM", 18},
    {"#1 - Velmorin Logo", "movies\\logo.CRM", 24},
}};

// Reads the WindowText entry of the label's palette and converts it to the same BGR form as the
// constants above.
uint32_t Colour(const QWidget& label)
{
    return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
}

// Gives the whole file at the resolved game path, or an empty array if it cannot be opened, so a
// missing movie simply fails the RIFF check.
QByteArray ReadAll(const QString& gamePath)
{
    QFile file(vb::ResolveGamePath(gamePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends one mouse move with no buttons, at (2, 2) inside the widget, straight to it; sendEvent is
// synchronous, so hover handling has run when this returns.
void MoveOver(QWidget& widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

// Index i is the label whose caption, movie and number are kRows[i].
vb::VbLabel& Label(int index)
{
    return *frmViewAnimations->lblAnimation(index);
}

// Each label's "#", in label order, from the captions above.
constexpr std::array<int, 14> kPlaces = {2, 3, 6, 7, 10, 11, 12, 13, 4, 8, 9, 5, 14, 1};

class AnimationReplay : public GameFixture {
protected:
    // Plays label `index` from the dialog; `whileShown` runs while the movie window is up, which the player then
    // leaves with Esc once the movie has started.
    static void Play(int index, const std::function<void()>& whileShown = {})
    {
        // The handler is registered before the click, because the click is what shows frmSequence,
        // and the seam runs this handler at that show. whileShown runs first, so its checks see
        // the state before the timer tick.
        tst::Seams().modal.Expect(QStringLiteral("frmSequence"), [&](QDialog&) {
            if (whileShown)
                whileShown();
            frmSequence->tmrPlay->Tick();
            frmSequence->Form_KeyDown(27, 0);
        });
        QTest::mouseClick(&Label(index), Qt::LeftButton, {}, QPoint(3, 3));
    }
};

// Every label is made visible first so each one can be clicked, and full screen is fixed on for
// all fourteen plays.
TEST_F(AnimationReplay, EachLabelPlaysItsOwnMovieRepairedWithItsNumber)
{
    modGlobal.blnFullScreen = true;
    for (vb::VbLabel* label : frmViewAnimations->lblAnimation)
        vb::SetVisible(*label, true);
    frmViewAnimations->show();
    for (int index = 0; index < 14; ++index) {
        const Row& row = kRows.at(static_cast<size_t>(index));
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(Label(index).text(), QString::fromLatin1(row.caption));
        // The expected path is the application path followed by the table's relative movie path.
        // It is compared as set in strMovieFile and, after resolving, as opened by the media seam.
        const QString path = modGlobal.strAppPath + QString::fromLatin1(row.movie);
        // A movie repaired with another number's companion stays damaged and brings the animation error box,
        // which no test expects.
        Play(index, [&] {
            EXPECT_EQ(modMovies.strMovieFile, path);
            EXPECT_TRUE(ReadAll(path).startsWith("RIFF")) << "repaired before it plays";
        });
        // Only the front of the opened list is checked, so the reset below keeps the next label's
        // movie at the front.
        EXPECT_EQ(tst::Seams().media.Opened().front(), vb::ResolveGamePath(path));
        tst::Seams().media.Reset();
        EXPECT_TRUE(frmSequence->isHidden());
        EXPECT_FALSE(frmViewAnimations->isHidden()) << "the dialog is there again after the movie";
    }
}

// The introduction is played twice, first with full screen on and then off. The theater size is
// checked inside the handler, before Esc: 1024×768 with full screen on, 640×480 with it off.
TEST_F(AnimationReplay, TheIntroductionPlaysAtTheFullScreenSettingsSize)
{
    vb::SetVisible(Label(0), true);
    frmViewAnimations->show();
    for (const bool fullScreen : {true, false}) {
        modGlobal.blnFullScreen = fullScreen;
        Play(0, [&] { EXPECT_EQ(frmSequence->pctTheater->size(), fullScreen ? QSize(1024, 768) : QSize(640, 480)); });
    }
    frmViewAnimations->hide();
}

TEST_F(AnimationReplay, LabelsStandInTheOrderOfTheirNumbersInTwoColumns)
{
    // Slot 0 stays unused because places run from 1 to 14.
    std::array<int, 15> byPlace{};
    // byPlace inverts kPlaces. For example, kPlaces[8] is 4, so byPlace[4] = 8 and rect(4) is
    // label 8's geometry.
    for (int index = 0; index < 14; ++index)
        byPlace.at(static_cast<size_t>(kPlaces.at(static_cast<size_t>(index)))) = index;
    const auto rect = [&](int place) { return Label(byPlace.at(static_cast<size_t>(place))).geometry(); };
    const int middle = frmViewAnimations->width() / 2;

    EXPECT_LT(rect(1).bottom(), rect(2).top()) << "#1 on top";
    // #1 must be centred within 3 pixels of the dialog's middle; #14 is checked the same way
    // below.
    EXPECT_LT(std::abs(rect(1).center().x() - middle), 3);
    // Places 2 to 7 form the left column and places 8 to 13 the right. Each right label stands
    // level with the left label six places before it, so place 2 pairs with place 8. Each left row
    // must start below the bottom of the row above.
    for (int place = 2; place <= 7; ++place) {
        SCOPED_TRACE(place);
        EXPECT_LT(rect(place).right(), middle) << "left column";
        EXPECT_EQ(rect(place).left(), rect(2).left());
        EXPECT_GE(rect(place + 6).left(), middle) << "right column";
        EXPECT_EQ(rect(place + 6).top(), rect(place).top()) << "side by side";
        if (place > 2) {
            EXPECT_GT(rect(place).top(), rect(place - 1).bottom());
        }
    }
    EXPECT_GT(rect(14).top(), rect(7).bottom()) << "#14 below";
    EXPECT_LT(std::abs(rect(14).center().x() - middle), 3);
    EXPECT_GT(frmViewAnimations->cmdClose->y(), rect(14).bottom());
    EXPECT_LE(frmViewAnimations->cmdClose->geometry().bottom(), frmViewAnimations->height());
}

// Labels 3 and 7 are hovered in turn and both are expected lit, so hovering one label does not
// restore the one lit before. Only a move over the dialog's own background returns every label to
// light blue.
TEST_F(AnimationReplay, HoverLightsALabelUntilThePointerIsOverTheBackground)
{
    frmViewAnimations->show();
    MoveOver(Label(3));
    MoveOver(Label(7));
    for (int index = 0; index < 14; ++index)
        EXPECT_EQ(Colour(Label(index)), index == 3 || index == 7 ? kBlue : kLightBlue) << index;
    MoveOver(*frmViewAnimations);
    for (int index = 0; index < 14; ++index)
        EXPECT_EQ(Colour(Label(index)), kLightBlue) << index;
    frmViewAnimations->hide();
}

TEST_F(AnimationReplay, CloseEscAndTheWindowsCloseHideItAndAnIndexOutsideTheTableDoesNothing)
{
    // Indices -1 and 14 lie outside the 14-label table and must leave no movie file set.
    frmViewAnimations->lblAnimation_Click(-1);
    frmViewAnimations->lblAnimation_Click(14);
    EXPECT_TRUE(modMovies.strMovieFile.isEmpty());

    // Esc, the Close button and close() each hide the dialog, and it stays loaded afterwards.
    frmViewAnimations->show();
    QTest::keyClick(&*frmViewAnimations, Qt::Key_Escape);
    EXPECT_TRUE(frmViewAnimations->isHidden());
    frmViewAnimations->show();
    QTest::mouseClick(frmViewAnimations->cmdClose, Qt::LeftButton);
    EXPECT_TRUE(frmViewAnimations->isHidden());
    frmViewAnimations->show();
    frmViewAnimations->close();
    EXPECT_TRUE(frmViewAnimations->isHidden());
    EXPECT_TRUE(frmViewAnimations.IsLoaded());
}

}  // namespace
