/*
 * Implements the test doubles for the platform seams and connects them. Seams holds a single
 * static set, InstallDoubles points every vb service at it, and InstallTestSeams also adds a
 * GoogleTest listener. The listener resets every double when a test starts and, when it ends,
 * checks that each scripted message box and modal show was used. Message boxes and modal shows are
 * answered from queues, in the order the test scripted them. The other doubles record calls or
 * return values the test sets.
 */
#include "tests/support/TestSeams.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <exception>

namespace tst {

namespace {
const char* StyleName(vb::MsgStyle style)
{
    switch (style) {
    case vb::MsgStyle::Plain: return "plain";
    case vb::MsgStyle::Critical: return "critical";
    case vb::MsgStyle::Information: return "information";
    case vb::MsgStyle::Exclamation: return "exclamation";
    case vb::MsgStyle::YesNo: return "yes/no";
    }
    // Reached only for a value outside the named cases.
    return "?";
}
}  // namespace

void ScriptedMessageBoxes::Expect(const QString& text, vb::MsgStyle style, vb::MsgResult answer)
{
    expected_.push_back({text, false, style, answer});
}

void ScriptedMessageBoxes::ExpectStartingWith(const QString& prefix, vb::MsgStyle style, vb::MsgResult answer)
{
    expected_.push_back({prefix, true, style, answer});
}

vb::MsgResult ScriptedMessageBoxes::Show(const QString& text, vb::MsgStyle style)
{
    // Recorded before any check, so Shown also lists boxes that failed the test.
    shown_.push_back({text, style});
    // A box is modal: one that comes up from a destructor while an error unwinds runs the event loop in the
    // middle of the unwinding.
    if (std::uncaught_exceptions() > 0)
        ADD_FAILURE() << "message box shown while an error unwinds: \"" << text.toStdString() << "\"";
    const auto unexpected = [&](const char* why) {
        ADD_FAILURE() << why << ": " << StyleName(style) << " box \"" << text.toStdString() << "\"";
        // An unexpected box still gets a defined answer, No or Ok, so the code under test goes on
        // along one known path.
        return style == vb::MsgStyle::YesNo ? vb::MsgResult::No : vb::MsgResult::Ok;
    };
    if (expected_.empty())
        return unexpected("unexpected message box");
    const Expected next = expected_.front();
    // A mismatch still uses up the expectation, so the next box is compared with the one after it.
    expected_.pop_front();
    const bool textMatches = next.prefixOnly ? text.startsWith(next.text) : text == next.text;
    if (!textMatches || next.style != style)
        return unexpected(
            QStringLiteral("expected %1 box \"%2\" but got another").arg(StyleName(next.style), next.text).toUtf8());
    return next.answer;
}

void ScriptedMessageBoxes::Reset()
{
    expected_.clear();
    shown_.clear();
}

void ScriptedMessageBoxes::VerifyAllShown()
{
    for (const auto& missing : expected_)
        ADD_FAILURE() << "expected message box never shown: \"" << missing.text.toStdString() << "\"";
    // Cleared so that the same leftovers are not reported again.
    expected_.clear();
}

void ScriptedModalShow::Expect(const QString& formName, WhileShown whileShown)
{
    expected_.emplace_back(formName, std::move(whileShown));
}

void ScriptedModalShow::ShowModal(QDialog& form)
{
    shown_.push_back(form.objectName());
    // Unlike a box, a show of the wrong form leaves its expectation queued and never shows the
    // form; VerifyAllShown then reports the expectation as well.
    if (expected_.empty() || expected_.front().first != form.objectName()) {
        ADD_FAILURE() << "unexpected modal show of " << form.objectName().toStdString();
        return;
    }
    // Taken off the queue before the script runs, so a show that the script triggers meets the
    // next expectation.
    const WhileShown whileShown = std::move(expected_.front().second);
    expected_.pop_front();
    form.show();
    if (whileShown)
        whileShown(form);
    // A form left shown is hidden here so that it does not stay visible into later code.
    if (!form.isHidden()) {
        ADD_FAILURE() << form.objectName().toStdString() << " is still shown: the modal show would never return";
        form.hide();
    }
}

void ScriptedModalShow::Reset()
{
    expected_.clear();
    shown_.clear();
}

void ScriptedModalShow::VerifyAllShown()
{
    for (const auto& missing : expected_)
        ADD_FAILURE() << "expected modal show never happened: " << missing.first.toStdString();
    expected_.clear();
}

void RecordingProcess::EndProcess(int exitCode)
{
    endedWith_ = exitCode;
    // The exit code is stored before throwing, and the throw unwinds the caller as the real end of
    // the process would.
    throw vb::ProcessEnded{exitCode};
}

float ScriptedRandom::Next()
{
    // Once the queue is empty, numbers come from LinearRandom; Reset puts in a fresh one, so each
    // test starts that sequence from its beginning.
    if (queued_.empty())
        return fallback_.Next();
    const float next = queued_.front();
    queued_.pop_front();
    return next;
}

void ScriptedRandom::Reset()
{
    queued_.clear();
    seeds_.clear();
    fallback_ = vb::LinearRandom{};
}

void FixedClock::Reset()
{
    // Resets both values to the defaults that the member initializers set.
    date = DefaultDate();
    seconds = kDefaultSeconds;
}

bool RecordingUrlOpening::OpenUrl(const QUrl& url)
{
    opened_.push_back(url);
    return succeeds;
}

void RecordingUrlOpening::Reset()
{
    succeeds = true;
    opened_.clear();
}

TestSeams& Seams()
{
    static TestSeams seams;
    return seams;
}

namespace {
class SeamsListener final : public ::testing::EmptyTestEventListener {
    // Runs before every test, so no queued script, recorded call or set value carries over from
    // the test before.
    void OnTestStart(const ::testing::TestInfo&) override
    {
        TestSeams& seams = Seams();
        seams.boxes.Reset();
        seams.modal.Reset();
        seams.process.Reset();
        seams.random.Reset();
        seams.clock.Reset();
        seams.cursor.Reset();
        seams.display.Reset();
        seams.media.Reset();
        seams.urls.Reset();
    }

    // GoogleTest runs OnTestEnd in reverse order of registration, so this runs before the result printer
    // and a missed expectation fails the test that left it.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        Seams().boxes.VerifyAllShown();
        Seams().modal.VerifyAllShown();
    }
};
}  // namespace

void InstallDoubles()
{
    TestSeams& seams = Seams();
    seams.display.Reset();
    vb::MessageBoxes::Install(&seams.boxes);
    vb::ModalShows::Install(&seams.modal);
    vb::Process::Install(&seams.process);
    vb::RandomNumbers::Install(&seams.random);
    vb::Clocks::Install(&seams.clock);
    vb::Cursors::Install(&seams.cursor);
    vb::DisplayModes::Install(&seams.display);
    vb::Media::Install(&seams.media);
    vb::UrlOpenings::Install(&seams.urls);
}

void InstallTestSeams()
{
    // The doubles are installed before the listener is added, so they are in place before the
    // first test starts; GoogleTest takes ownership of the appended listener.
    InstallDoubles();
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeamsListener);
}

}  // namespace tst
