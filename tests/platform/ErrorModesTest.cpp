/*
 * Checks how errors are reported and contained. ErrorReportText builds the text "procedure: Error
 * N: description" followed by a support line. Trap shows that text in a Critical box and abandons
 * the procedure. SkipOnError drops the error without a word. ReportEachStep reports a failing step
 * and moves on to the next one. RunHandler and Guarded stop every exception at the handler's edge.
 * Boxes are scripted in advance through tst::Seams(), so any box the script did not expect fails
 * the test.
 */
#include "platform/ErrorModes.h"
#include "platform/ProcessEnd.h"
#include "tests/support/TestSeams.h"

#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

using vb::MsgStyle;

TEST(ErrorReport, ReadsAsTheGameWritesIt)
{
    // Error 53 has the description "File not found", and the support text follows on a new line.
    const QString text = vb::ErrorReportText(QStringLiteral("modGlobal.LoadLocationFile"), vb::VbError(53));
    EXPECT_EQ(text, QStringLiteral("modGlobal.LoadLocationFile: Error 53: File not found\n"
                                   " There has been an error. If this error persists, please reinstall the game "
                                   "or visit ") +
                        QString::fromLatin1(vb::kSupportAddress) + QStringLiteral(" for assistance."));
}

TEST(ErrorReport, KnowsEveryErrorTheGameRaises)
{
    // One row for each error number the game raises, paired with the description that must come
    // back for it.
    const std::pair<int, const char*> descriptions[] = {
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {13, "Type mismatch"},
        {53, "File not found"},
        {62, "Input past end of file"},
        {70, "Permission denied"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {481, "Invalid picture"},
    };
    for (const auto& [number, description] : descriptions)
        EXPECT_EQ(vb::VbError(number).description(), QString::fromLatin1(description)) << number;
}

TEST(ErrorModes, TrapReportsOnceAndEndsTheProcedure)
{
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmHeater.Load: Error 9: Subscript out of range\n"),
                                          MsgStyle::Critical);
    bool reachedEnd = false;
    // Trap returns false and skips the rest of the lambda once Raise throws; the second call
    // succeeds and shows no box, since only one was scripted.
    const bool completed = vb::Trap(QStringLiteral("frmHeater.Load"), [&] {
        vb::Raise(vb::kSubscriptOutOfRange);
        reachedEnd = true;
    });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(reachedEnd);
    EXPECT_TRUE(vb::Trap(QStringLiteral("frmHeater.Load"), [] {}));
}

TEST(ErrorModes, SkipOnErrorIsSilent)
{
    // SkipOnError tells success from failure only by its return value.
    EXPECT_FALSE(vb::SkipOnError([] { vb::Raise(vb::kFileNotFound); }));
    EXPECT_TRUE(vb::SkipOnError([] {}));
    EXPECT_TRUE(tst::Seams().boxes.Shown().empty());
}

TEST(ErrorModes, ReportEachStepGoesOnWithTheNextStatement)
{
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modScreen.Restore: Error 6:"), MsgStyle::Critical);
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modScreen.Restore: Error 76:"), MsgStyle::Critical);
    int stepsRun = 0;
    // All four steps run, and the two that raise each produce one box, in step order.
    vb::ReportEachStep(QStringLiteral("modScreen.Restore"), {
                                                              [&] { ++stepsRun; vb::Raise(vb::kOverflow); },
                                                              [&] { ++stepsRun; },
                                                              [&] { ++stepsRun; vb::Raise(vb::kPathNotFound); },
                                                              [&] { ++stepsRun; },
                                                          });
    EXPECT_EQ(stepsRun, 4);
}

TEST(ErrorModes, NoHandlerLetsTheErrorReachTheCaller)
{
    // With no handler around it, Raise throws a vb::VbError that carries the number.
    try {
        vb::Raise(vb::kInvalidPicture);
        FAIL() << "Raise returned";
    } catch (const vb::VbError& error) {
        EXPECT_EQ(error.number(), 481);
    }
}

TEST(HandlerBarrier, NothingEscapesIntoTheEventLoop)
{
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmMain.tmrSlide_Timer: Error 91:"), MsgStyle::Critical);
    // An exception that is not a vb::VbError is reported as error 51, with its what() text in
    // parentheses.
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmMain.imgAhead_Click: Error 51: Internal error (boom)"),
                                          MsgStyle::Critical);
    vb::RunHandler(QStringLiteral("frmMain.tmrSlide_Timer"), [] { vb::Raise(vb::kObjectNotSet); });
    vb::RunHandler(QStringLiteral("frmMain.imgAhead_Click"), [] { throw std::runtime_error("boom"); });
    // Ending the process is not an error: a test double's end passes quietly.
    vb::RunHandler(QStringLiteral("frmMain.Form_Load"), [] { vb::End(); });
    // The process seam records the end code, which is 0 here, instead of ending the run.
    EXPECT_EQ(tst::Seams().process.EndedWith(), 0);
}

TEST(HandlerBarrier, GuardedSlotsForwardTheirArguments)
{
    int received = 0;
    // Guarded wraps the handler in a callable that passes its arguments straight through.
    auto slot = vb::Guarded(QStringLiteral("frmMain.lblZip_Click"), [&](int index) { received = index; });
    slot(7);
    EXPECT_EQ(received, 7);
}

TEST(HandlerBarrier, AConnectedHandlerThatFailsReportsOnceAndTheSignalGoesOn)
{
    tst::Seams().boxes.ExpectStartingWith(QStringLiteral("frmMain.imgAhead_Click: Error 91:"), MsgStyle::Critical);
    const size_t shownBefore = tst::Seams().boxes.Shown().size();
    QObject sender;
    // The generic lambda takes the signal's QString argument and ignores it.
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     vb::Guarded(QStringLiteral("frmMain.imgAhead_Click"),
                                 [](auto&&...) { vb::Raise(vb::kObjectNotSet); }));
    bool nextSlotRan = false;
    QObject::connect(&sender, &QObject::objectNameChanged, &sender, [&] { nextSlotRan = true; });

    // The failure is caught inside the first slot, so no exception reaches setObjectName, the
    // second slot still runs, and exactly one box is added.
    EXPECT_NO_THROW(sender.setObjectName(QStringLiteral("imgAhead")));
    EXPECT_TRUE(nextSlotRan);
    EXPECT_EQ(tst::Seams().boxes.Shown().size(), shownBefore + 1);
}
