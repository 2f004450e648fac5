#pragma once

#include "platform/Media.h"
#include "platform/VbError.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tst {

class MediaDouble;

// A player that plays nothing: it keeps what it is told, stands still unless the test moves it, and records
// every command. Tests read and set its state directly.
class FakeMediaPlayer final : public vb::MediaPlayer {
public:
    enum class State { Closed, Stopped, Paused, Playing };

    explicit FakeMediaPlayer(MediaDouble& media) : media_(media) {}
    ~FakeMediaPlayer() override;

    // Plays to the end: the position reads the duration and a wait for the end brings Completed. The media's
    // change listener is told, as a real back end tells it.
    void ReachEnd();
    // Playback breaks off: the player stops and a wait for the end brings Aborted. The listener is told.
    void Abort();

    QString file;  // native path of the open file; empty when nothing is open
    State state = State::Closed;
    double position = 0.0;
    double duration = 0.0;
    double rate = 1.0;
    int32_t volume = 0;
    int32_t balance = 0;
    vb::MediaEvent event = vb::MediaEvent::None;
    QPointer<QWidget> videoOwner;  // where a movie's picture is shown; cleared when the file is closed
    QRect videoRect;
    // Every command and wait, oldest first: "Open <path>", "Play", "SetPosition 0", "WaitForEnd 10", ...
    // Queries are not listed.
    std::vector<std::string> calls;
    // How often the player was told to bring its output up; apart from the calls, as it comes in the background of
    // whatever a test does with the player.
    int outputsPrepared = 0;

    void Open(const QString& nativePath) override;
    void Close() override;
    void PrepareOutput() override { ++outputsPrepared; }
    void Play() override;
    void Pause() override;
    void Stop() override;
    double Duration() override;
    double Position() override;
    void SetPosition(double seconds) override;
    double Rate() override { return Read("Rate", rate); }
    void SetRate(double value) override { Write("SetRate", rate, value); }
    int32_t Volume() override { return Read("Volume", volume); }
    void SetVolume(int32_t hundredthsOfDecibel) override { Write("SetVolume", volume, hundredthsOfDecibel); }
    int32_t Balance() override { return Read("Balance", balance); }
    void SetBalance(int32_t value) override { Write("SetBalance", balance, value); }
    vb::MediaEvent WaitForEnd(int32_t timeoutMs) override;
    void SetVideoOwner(QWidget* owner) override;
    void SetVideoRect(const QRect& rect) override;

private:
    // Raises the failure the test has set for `operation`, if any.
    void Check(const char* operation);
    void Record(const char* operation, const QString& argument = {});

    template <class T>
    T Read(const char* operation, const T& field)
    {
        Check(operation);
        return field;
    }

    template <class T>
    void Write(const char* operation, T& field, T value)
    {
        Record(operation, QString::number(value));
        field = value;
    }

    MediaDouble& media_;
};

// Hands out fake players and remembers every file they open. Fresh for every test.
class MediaDouble final : public vb::MediaService {
public:
    std::unique_ptr<vb::MediaPlayer> CreatePlayer() override;

    // Every later call of `operation` ("Open", "Play", "Position", "WaitForEnd", ... as the method is named) on
    // any player raises `error`.
    void Fail(const std::string& operation, const vb::VbError& error);

    // The length of every file opened from now on, in seconds; 0 stands for a file that cannot be played.
    double fileDuration = 60.0;

    // Files opened on any player, oldest first.
    const std::vector<QString>& Opened() const { return opened_; }
    // The player that opened the latest file; throws when none has.
    FakeMediaPlayer& LastOpened();
    // The players alive, oldest first.
    const std::vector<FakeMediaPlayer*>& Players() const { return players_; }

    void Reset();

private:
    friend class FakeMediaPlayer;
    std::map<std::string, vb::VbError> failures_;
    std::vector<QString> opened_;
    std::vector<FakeMediaPlayer*> players_;
    FakeMediaPlayer* lastOpened_ = nullptr;
};

}  // namespace tst
