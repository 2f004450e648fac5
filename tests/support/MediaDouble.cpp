/*
 * A media double. Each fake player holds a reference to its MediaDouble, which lists the live
 * players, every file opened and the last player to open one, and keeps the failures a test has
 * set per operation. Commands are recorded before the failure check, so a failing call still
 * appears in the call log; queries only check. Open leaves a player Stopped at position 0 with the
 * double's file duration, and Close returns it to Closed. Play, Stop and SetPosition do nothing in
 * the Closed state beyond being recorded.
 */
#include "tests/support/MediaDouble.h"

#include <algorithm>
#include <stdexcept>

namespace tst {

FakeMediaPlayer::~FakeMediaPlayer()
{
    // A destroyed player leaves the live list and stops being the last opener, so LastOpened()
    // then throws instead of returning a dead player.
    auto& players = media_.players_;
    players.erase(std::remove(players.begin(), players.end(), this), players.end());
    if (media_.lastOpened_ == this)
        media_.lastOpened_ = nullptr;
}

void FakeMediaPlayer::ReachEnd()
{
    position = duration;
    event = vb::MediaEvent::Completed;
    media_.TellChange();
}

void FakeMediaPlayer::Abort()
{
    state = State::Stopped;
    event = vb::MediaEvent::Aborted;
    media_.TellChange();
}

void FakeMediaPlayer::Check(const char* operation)
{
    const auto failure = media_.failures_.find(operation);
    // Throws a copy of the stored error; the failure stays set, so every later call of that
    // operation fails too.
    if (failure != media_.failures_.end())
        throw failure->second;
}

void FakeMediaPlayer::Record(const char* operation, const QString& argument)
{
    std::string call = operation;
    // An argument is joined after a space, as in "SetPosition 0"; a call without one is logged as
    // its bare name, as in "Play".
    if (!argument.isEmpty())
        call += ' ' + argument.toStdString();
    calls.push_back(std::move(call));
    Check(operation);
}

void FakeMediaPlayer::Open(const QString& nativePath)
{
    // The call is recorded first; if Open is set to fail, the player keeps its previous file and
    // state.
    Record("Open", nativePath);
    file = nativePath;
    state = State::Stopped;
    position = 0.0;
    duration = media_.fileDuration;
    event = vb::MediaEvent::None;
    videoOwner = nullptr;
    // The file stays in the double's list after the player is destroyed.
    media_.opened_.push_back(nativePath);
    media_.lastOpened_ = this;
}

void FakeMediaPlayer::Close()
{
    Record("Close");
    file.clear();
    videoOwner = nullptr;
    state = State::Closed;
    position = 0.0;
    duration = 0.0;
    event = vb::MediaEvent::None;
}

void FakeMediaPlayer::Play()
{
    Record("Play");
    // Play on a player that is already playing is recorded but leaves the event as it was.
    if (state == State::Closed || state == State::Playing)
        return;
    state = State::Playing;
    event = vb::MediaEvent::None;
}

void FakeMediaPlayer::Pause()
{
    Record("Pause");
    // Pause works from Stopped as well as from Playing.
    if (state != State::Closed)
        state = State::Paused;
}

void FakeMediaPlayer::Stop()
{
    Record("Stop");
    if (state == State::Closed)
        return;
    state = State::Stopped;
    event = vb::MediaEvent::None;
}

double FakeMediaPlayer::Duration()
{
    Check("Duration");
    // A closed player reads 0 whatever its fields hold.
    return state == State::Closed ? 0.0 : duration;
}

double FakeMediaPlayer::Position()
{
    Check("Position");
    return state == State::Closed ? 0.0 : position;
}

void FakeMediaPlayer::SetPosition(double seconds)
{
    Record("SetPosition", QString::number(seconds));
    if (state == State::Closed)
        return;
    position = seconds;
    event = vb::MediaEvent::None;
}

vb::MediaEvent FakeMediaPlayer::WaitForEnd(int32_t timeoutMs)
{
    Record("WaitForEnd", QString::number(timeoutMs));
    // Nothing waits: the timeout is only logged, and the result is whatever event ReachEnd or
    // Abort has set.
    return state == State::Closed ? vb::MediaEvent::None : event;
}

void FakeMediaPlayer::SetVideoOwner(QWidget* owner)
{
    // A null owner is logged as "none".
    Record("SetVideoOwner", owner ? owner->objectName() : QStringLiteral("none"));
    videoOwner = owner;
}

void FakeMediaPlayer::SetVideoRect(const QRect& rect)
{
    Record("SetVideoRect",
           QStringLiteral("%1,%2 %3x%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height()));
    videoRect = rect;
}

std::unique_ptr<vb::MediaPlayer> MediaDouble::CreatePlayer()
{
    auto player = std::make_unique<FakeMediaPlayer>(*this);
    // The returned unique_ptr owns the player; the double keeps a plain pointer until the player's
    // destructor removes it.
    players_.push_back(player.get());
    return player;
}

void MediaDouble::Fail(const std::string& operation, const vb::VbError& error)
{
    // Replaces any failure already set for the same operation.
    failures_.insert_or_assign(operation, error);
}

FakeMediaPlayer& MediaDouble::LastOpened()
{
    if (!lastOpened_)
        throw std::logic_error("no media player has opened a file");
    return *lastOpened_;
}

void MediaDouble::Reset()
{
    // The list of live players is not cleared; players leave it only when they are destroyed.
    failures_.clear();
    opened_.clear();
    lastOpened_ = nullptr;
    fileDuration = 60.0;
    SetChangeListener({});
}

}  // namespace tst
