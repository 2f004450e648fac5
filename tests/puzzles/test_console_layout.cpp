/*
 * Checks the desk consoles' layout with the game's fonts installed. A shared helper walks a
 * console's direct children to keep everything except the three round buttons off the button area.
 * It then walks every label, shown or hidden, to keep it inside the window and to make sure its
 * wrapped caption is not cut off at the bottom. The fixture installs the fonts before each test
 * and removes them after, so every measurement uses the faces the player sees. The wormhole test
 * fills the status label with whole logs and then runs the same helper.
 */
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "puzzles/artilect/FrmDeadPanel.h"
#include "puzzles/artilect/FrmLPCharlie.h"
#include "puzzles/power/FrmHeater.h"
#include "puzzles/power/FrmLPPlant.h"
#include "puzzles/power/FrmWormhole.h"
#include "puzzles/power/WormholeRules.h"
#include "tests/support/GameFixture.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// The consoles drawn with the game's own fonts, as the player sees them.
class ConsoleLayout : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The fonts come from the suite's demo folder and stay installed until tear-down, so each
        // test in between measures text with them rather than with system faces.
        vb::InstallGameFonts(Folder().file(QStringLiteral("fonts")));
        vb::SubstituteFreeFonts();
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        vb::RemoveGameFonts();
    }

    // Every text of the console, shown or not, fits its label, and no label lies over the round buttons (a label
    // over a button takes its clicks).
    static void ExpectTextsClearAndWhole(const power::DeskConsole& console)
    {
        // The three round buttons sit side by side, each 57 pixels wide and 53 tall, so the area
        // runs from x 688 to 858 and from y 368 to 420.
        const QRect buttons(688, 368, 3 * 57, 53);
        const QRect window(0, 0, console.width(), console.height());
        // Only direct children are checked against the button area here, so the buttons themselves
        // can be excepted; labels at any depth are checked by the loop below.
        for (const QWidget* control : console.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool roundButton =
                control == console.imgBlue || control == console.imgGreen || control == console.imgRed;
            EXPECT_TRUE(roundButton || !control->geometry().intersects(buttons))
                << console.objectName().toStdString() << " " << control->metaObject()->className() << " at "
                << control->x() << "," << control->y() << " " << control->width() << "x" << control->height();
        }
        // findChildren searches recursively and ignores visibility, so hidden labels are checked
        // as well, ready for when they are shown.
        for (const vb::VbLabel* label : console.findChildren<vb::VbLabel*>()) {
            const QRect at = label->geometry();
            const QString where = QStringLiteral("%1 label at %2,%3 %4x%5: \"%6\"")
                                      .arg(console.objectName())
                                      .arg(at.x())
                                      .arg(at.y())
                                      .arg(at.width())
                                      .arg(at.height())
                                      .arg(label->Caption().left(40));
            EXPECT_FALSE(at.intersects(buttons)) << where.toStdString();
            EXPECT_TRUE(window.contains(at)) << where.toStdString();
            // Only a wrapping label with text can lose lines; the others have been checked for
            // place only.
            if (!label->wordWrap() || label->Caption().isEmpty())
                continue;
            // Lines of text fit whole: a line cut off at the bottom is a lost line.
            const QFontMetrics metrics(label->font());
            // The height of 100000 lets the bounding rectangle grow to whatever the wrapped
            // caption needs, instead of being clipped to the label.
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, at.width(), 100000), Qt::TextWordWrap, label->Caption());
            // Integer division counts the full lines: a needed height of 95 with a line spacing of
            // 19 gives 5 lines.
            const int lines = needed.height() / metrics.lineSpacing();
            // The leading after the last line is not needed, and the descent may hang below the
            // label's bottom. With 5 lines, a spacing of 19, a leading of 1 and a descent of 4,
            // the text needs 94, which fits a label 90 tall.
            EXPECT_LE(lines * metrics.lineSpacing() - metrics.leading(), at.height() + metrics.descent())
                << where.toStdString() << " needs " << needed.height();
        }
    }
};

// Each console is checked as the fixture leaves it, with the captions it starts with.
TEST_F(ConsoleLayout, EveryDeskConsolesTextsStayWholeAndClearOfTheRoundButtons)
{
    ExpectTextsClearAndWhole(*frmLPPlant);
    ExpectTextsClearAndWhole(*frmHeater);
    ExpectTextsClearAndWhole(*frmWormhole);
    ExpectTextsClearAndWhole(*frmLPCharlie);
    ExpectTextsClearAndWhole(*frmDeadPanel);
}

TEST_F(ConsoleLayout, TheWormholeLogsFitTheirLabelLeftOfTheRoundButtons)
{
    QString boot;
    // The boot log runs from step 1 to the cancel step, and the cancelled text is added to it
    // below; the creation log starts after its start step.
    for (int16_t step = 1; step <= power::kBootCancelLastStep; ++step)
        boot += power::WormholeStep(step).text;
    QString creation;
    for (int16_t step = power::kCreationStartStep + 1; step <= power::kCreationLastStep; ++step)
        creation += power::WormholeStep(step).text;
    // Each log becomes the status caption before the whole console is checked again, so the wrap
    // check measures the log itself.
    for (const QString& log : {boot + power::BootCancelledText(), creation}) {
        frmWormhole->lblBootStatus->SetCaption(log);
        ExpectTextsClearAndWhole(*frmWormhole);
    }
}

}  // namespace
