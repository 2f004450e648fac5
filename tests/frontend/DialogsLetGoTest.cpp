/*
 * Checks that front-end dialogs can be left. Esc hides each listed dialog, and the animation
 * viewer, with every label shown, fits each caption inside the dialog without overlap and hides on
 * its Close button.
 */
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "windows/frontend/FrmAbout.h"
#include "windows/frontend/FrmInstructions.h"
#include "windows/frontend/FrmSettings.h"
#include "windows/frontend/FrmViewAnimations.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class DialogsLetGo : public GameFixture {};

// The instructions window is the one that ignores Esc; its Close button lets go of it.
TEST_F(DialogsLetGo, EachFrontEndDialogClosesOnEsc)
{
    struct Case {
        const char* what;
        std::function<vb::VbForm&()> form;
    };
    // Each form is reached through an accessor, so it is fetched only when its case runs.
    const Case cases[] = {
        {"View Animations", [] () -> vb::VbForm& { return *frmViewAnimations; }},
        {"Settings", [] () -> vb::VbForm& { return *frmSettings; }},
        {"About", [] () -> vb::VbForm& { return *frmAbout; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vb::VbForm& form = c.form();
        form.show();
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isHidden());
    }
}

TEST_F(DialogsLetGo, ViewAnimationsListsEachSeenMovieReadablyAndClosesOnItsButton)
{
    FrmViewAnimations& form = *frmViewAnimations;
    for (int32_t i = form.lblAnimation.LBound(); i <= form.lblAnimation.UBound(); ++i)
        vb::SetVisible(*form.lblAnimation(i), true);
    form.show();
    // Pending events run before any geometry is read.
    QApplication::processEvents();

    // Each label is compared with every label before it, so 14 labels give 91 pair checks.
    std::vector<QRect> taken;
    for (int32_t i = form.lblAnimation.LBound(); i <= form.lblAnimation.UBound(); ++i) {
        const vb::VbLabel& label = *form.lblAnimation(i);
        SCOPED_TRACE(label.text().toStdString());
        EXPECT_GE(label.width(), label.sizeHint().width()) << "the whole caption fits";
        EXPECT_GE(label.height(), label.fontMetrics().height());
        EXPECT_TRUE(form.rect().contains(label.geometry())) << "inside the dialog";
        for (const QRect& other : taken)
            EXPECT_FALSE(label.geometry().intersects(other)) << "no label over another";
        taken.push_back(label.geometry());
    }

    // The button is found by object name, so the test also fixes that name.
    auto* close = form.findChild<QPushButton*>(QStringLiteral("cmdClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("&Close"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(form.isHidden());
}

}  // namespace
