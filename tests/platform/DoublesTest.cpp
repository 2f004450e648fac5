/*
 * Checks the test doubles for message boxes and modal shows. Expectations are scripted through
 * tst::Seams(), and a box or show that nobody expected records a nonfatal gtest failure instead of
 * blocking the run.
 */
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "tests/support/TestSeams.h"

#include <QDialog>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// The doubles are what every other test leans on: a box or a modal show that nobody expected must fail.

TEST(TestDoubles, AnUnexpectedMessageBoxFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(vb::MsgBox(QStringLiteral("Surprise")), "unexpected message box");
    // A box with the expected text but a different style counts as a mismatch.
    EXPECT_NONFATAL_FAILURE(
        {
            tst::Seams().boxes.Expect(QStringLiteral("Quit?"), vb::MsgStyle::YesNo);
            vb::MsgBox(QStringLiteral("Quit?"), vb::MsgStyle::Critical);
        },
        "but got another");
}

TEST(TestDoubles, MessageBoxesAnswerFromTheScript)
{
    // Expectations are used up in order, so the first question is answered No and the second Yes.
    tst::Seams().boxes.Expect(QStringLiteral("Exit the game?"), vb::MsgStyle::YesNo, vb::MsgResult::No);
    tst::Seams().boxes.Expect(QStringLiteral("Exit the game?"), vb::MsgStyle::YesNo, vb::MsgResult::Yes);
    EXPECT_FALSE(vb::AskYesNo(QStringLiteral("Exit the game?")));
    EXPECT_TRUE(vb::AskYesNo(QStringLiteral("Exit the game?")));
}

TEST(TestDoubles, AModalShowThatIsNeverClosedFailsTheTest)
{
    QDialog form;
    form.setObjectName(QStringLiteral("frmAbout"));
    EXPECT_NONFATAL_FAILURE(vb::ShowModal(form), "unexpected modal show of frmAbout");
    // An expectation with no action leaves the form open, and the double reports this instead of
    // waiting forever.
    EXPECT_NONFATAL_FAILURE(
        {
            tst::Seams().modal.Expect(QStringLiteral("frmAbout"), nullptr);
            vb::ShowModal(form);
        },
        "the modal show would never return");
    // The action hides the form, which lets the show return.
    tst::Seams().modal.Expect(QStringLiteral("frmAbout"), [](QDialog& shown) { shown.hide(); });
    vb::ShowModal(form);
    // Shown() records all three shows, including the two that failed.
    EXPECT_EQ(tst::Seams().modal.Shown().size(), 3u);
}
