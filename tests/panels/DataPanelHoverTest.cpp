/*
 * Checks that a row or related link lit by the pointer does not stay lit after a click takes the
 * view away from it. The fixture marks panel 1 booted, shows the form and switches it on. Each
 * test then lights a label through its MouseMove handler, clicks, comes back, and reads the
 * label's text colour as a BGR number.
 */
#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "windows/panels/FrmPanel.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// Colours, &HBBGGRR.
constexpr uint32_t kRow = 0xFFFFFF;
// Lit row colour; the related links use a pale colour at rest and white when lit.
constexpr uint32_t kRowLit = 0x0040C0;
constexpr uint32_t kRelatedLink = 0x80FFFF;
constexpr uint32_t kRelatedLinkLit = 0xFFFFFF;

FrmPanel& Panel()
{
    return *frmPanel;
}

// Converts the label's WindowText palette colour to the BGR form of the constants above.
uint32_t Colour(const vb::VbLabel& label)
{
    return vb::BgrFromColor(label.palette().color(QPalette::WindowText));
}

class DataPanelHover : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        modText.intPanel = 1;
        modText.blnPanelBooted = true;
        Panel().show();
        SwitchOn();
    }

    // The red click starts a pause; FinishPowerPause ends it at once instead of waiting on its
    // timer.
    static void SwitchOn()
    {
        Panel().imgRed_Click();
        Panel().FinishPowerPause();
    }
};

TEST_F(DataPanelHover, ARowLeftByAClickIsAtRestWhenTheListComesBack)
{
    // Back from the record.
    Panel().lblLinks_MouseMove(2);
    ASSERT_EQ(Colour(*Panel().lblLinks(2)), kRowLit);
    Panel().lblLinks_Click(2);
    Panel().imgGreen_Click();
    ASSERT_TRUE(vb::IsVisible(*Panel().lblLinks(2)));
    EXPECT_EQ(Colour(*Panel().lblLinks(2)), kRow);

    // At the next opening: Esc with the pointer on a row, then the panel opened and switched on again.
    Panel().lblLinks_MouseMove(1);
    // The Esc starts the switch-off, FinishPowerPause completes it, and the form hides.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&Panel(), &esc);
    Panel().FinishPowerPause();
    ASSERT_TRUE(Panel().isHidden());
    Panel().show();
    SwitchOn();
    ASSERT_TRUE(vb::IsVisible(*Panel().lblLinks(1)));
    EXPECT_EQ(Colour(*Panel().lblLinks(1)), kRow);
}

TEST_F(DataPanelHover, ARelatedLinkLeftByAClickIsAtRestOnTheNextRecord)
{
    Panel().lblLinks_Click(1);
    ASSERT_TRUE(vb::IsVisible(*Panel().lblRelated(1))) << "the record has related links";
    Panel().lblRelated_MouseMove(1);
    ASSERT_EQ(Colour(*Panel().lblRelated(1)), kRelatedLinkLit);
    Panel().lblRelated_Click(1);
    Panel().imgGreen_Click();
    Panel().lblLinks_Click(2);
    ASSERT_TRUE(vb::IsVisible(*Panel().lblRelated(1))) << "this record has related links too";
    EXPECT_EQ(Colour(*Panel().lblRelated(1)), kRelatedLink);
}

}  // namespace
