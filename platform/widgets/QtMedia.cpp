#include "platform/widgets/QtMedia.h"

#include "platform/ErrorModes.h"
#include "platform/MediaThread.h"
#include "platform/QtMediaWave.h"
#include "platform/VbError.h"

#include <QAudioOutput>
#include <QImage>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

namespace vb {

namespace {

// The least a playing file reads: one millisecond, the finest step Qt reports.
constexpr double kLeastPlayingPosition = 0.001;
// The length a playing file reads while Qt does not know it yet.
constexpr double kUnknownLength = 86400.0;

qint64 Milliseconds(double seconds)
{
    return static_cast<qint64>(std::llround(std::max(seconds, 0.0) * 1000.0));
}

bool IsLoaded(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        return true;
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::InvalidMedia:
        return false;
    }
    return false;
}

// A movie's picture inside its owner: each frame of its sink, stretched over the widget. Frames are painted
// here, in plain memory, rather than by a video widget: Qt's video widget renders through the graphics stack
// and swaps its sink once its window is first exposed, and a swap that comes while the file is still opening
// leaves the file stuck before its first frame.
class VideoPicture final : public QWidget {
public:
    VideoPicture(QWidget* owner, QMediaPlayer& player) : QWidget(owner), sink_(new QVideoSink(this)), player_(&player)
    {
        setObjectName(QStringLiteral("moviePicture"));
        // Clicks on the picture are clicks on its owner, as on the original's video window.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        QObject::connect(sink_, &QVideoSink::videoFrameChanged, this,
                         vb::Guarded(QStringLiteral("VideoPicture.videoFrameChanged"), [this](const QVideoFrame& frame) {
                             frame_ = frame;
                             update();
                         }));
        player.setVideoSink(sink_);
    }

    // Should the owner go first, the player must not keep showing into a sink that is gone.
    ~VideoPicture() override
    {
        if (player_ && player_->videoSink() == sink_)
            player_->setVideoSink(nullptr);
    }

    VideoPicture(const VideoPicture&) = delete;
    VideoPicture& operator=(const VideoPicture&) = delete;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QImage image = frame_.isValid() ? frame_.toImage() : QImage();
        if (image.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawImage(rect(), image);
    }

private:
    QVideoSink* sink_;
    QPointer<QMediaPlayer> player_;
    QVideoFrame frame_;
};

// A file of any kind Qt plays, through its media pipeline. The pipeline is made with the first file it is given:
// a player that only ever plays sound effects, or music that is switched off, never loads the media framework nor
// holds its threads and buffers.
class StreamPlayer final : public MediaPlayer {
public:
    explicit StreamPlayer(const QtMedia& service) : service_(service) {}

    ~StreamPlayer() override
    {
        DropVideo();
        DropPipeline();
    }

    StreamPlayer(const StreamPlayer&) = delete;
    StreamPlayer& operator=(const StreamPlayer&) = delete;

    void Open(const QString& nativePath) override
    {
        Close();
        state_ = State::Stopped;
        static const QMimeDatabase types;
        MakePipeline(types.mimeTypeForFile(nativePath, QMimeDatabase::MatchExtension)
                         .name()
                         .startsWith(QLatin1String("audio/")));
        const int file = ++file_;
        durationMs_ = 0;
        const QUrl source = QUrl::fromLocalFile(nativePath);
        Call([pipeline = pipeline_.data(), file, source](QMediaPlayer& player) {
            pipeline->file = file;
            player.setSource(source);
        });
    }

    void Close() override
    {
        state_ = State::Closed;
        atEnd_ = false;
        broken_ = false;
        loaded_ = false;
        seekPending_ = false;
        event_ = MediaEvent::None;
        position_ = 0.0;
        DropVideo();
        if (!pipeline_)
            return;
        // A cleared source makes the next file load afresh, even when it is the same track again: Qt's pipeline
        // played again after its end now and then stalls for good.
        Call([](QMediaPlayer& player) {
            player.stop();
            player.setSource(QUrl());
        });
    }

    void Play() override
    {
        if (state_ == State::Closed || state_ == State::Playing)
            return;
        Player();
        if (!pipeline_->available)
            throw VbError(kMediaError, QStringLiteral("No media back end is available to play sound"));
        const bool resume = state_ == State::Paused;
        state_ = State::Playing;
        event_ = MediaEvent::None;
        // Qt rewinds a stopped file by itself; the game's position is where playing starts.
        if (!resume)
            SeekTo(position_);
        Call([](QMediaPlayer& player) { player.play(); });
    }

    void Pause() override
    {
        if (state_ == State::Closed)
            return;
        position_ = Position();
        atEnd_ = false;
        event_ = MediaEvent::None;
        const bool wasStopped = state_ == State::Stopped;
        state_ = State::Paused;
        Call([](QMediaPlayer& player) { player.pause(); });
        if (wasStopped)
            SeekTo(position_);
    }

    void Stop() override
    {
        if (state_ == State::Closed)
            return;
        position_ = Position();
        state_ = State::Stopped;
        atEnd_ = false;
        event_ = MediaEvent::None;
        Call([](QMediaPlayer& player) { player.stop(); });
    }

    double Duration() override
    {
        if (state_ == State::Closed || broken_)
            return 0.0;
        const qint64 known = durationMs_;
        if (known <= 0 && state_ == State::Playing)
            return kUnknownLength;
        return static_cast<double>(known) / 1000.0;
    }

    double Position() override
    {
        switch (state_) {
        case State::Closed:
            return 0.0;
        case State::Stopped:
        case State::Paused:
            return position_;
        case State::Playing:
            break;
        }
        if (atEnd_)
            return Duration();
        if (broken_)
            return 0.0;
        // Until Qt has loaded the file and made its first step, playback stands where it was started.
        double position = position_;
        if (loaded_ && !seekPending_)
            position = static_cast<double>(Call([](QMediaPlayer& player) { return player.position(); })) / 1000.0;
        position = std::max(position, kLeastPlayingPosition);
        const double duration = Duration();
        if (duration > 2 * kLeastPlayingPosition)
            position = std::min(position, duration - kLeastPlayingPosition);
        return position;
    }

    void SetPosition(double seconds) override
    {
        if (state_ == State::Closed)
            return;
        position_ = seconds;
        event_ = MediaEvent::None;
        const bool wasAtEnd = atEnd_;
        atEnd_ = false;
        if (state_ == State::Stopped)
            return;
        SeekTo(seconds);
        // A file that played to its end is still playing in the game's eyes: moving it plays on from there.
        if (wasAtEnd)
            Call([](QMediaPlayer& player) { player.play(); });
    }

    double Rate() override { return rate_; }

    void SetRate(double rate) override
    {
        rate_ = rate;
        if (pipeline_)
            Call([rate](QMediaPlayer& player) { player.setPlaybackRate(rate); });
    }

    int32_t Volume() override { return volume_; }

    void SetVolume(int32_t hundredthsOfDecibel) override
    {
        volume_ = hundredthsOfDecibel;
        if (pipeline_) {
            const float volume = LinearVolume(hundredthsOfDecibel);
            Call([volume](QMediaPlayer& player) { player.audioOutput()->setVolume(volume); });
        }
    }

    int32_t Balance() override { return balance_; }
    void SetBalance(int32_t balance) override { balance_ = balance; }

    MediaEvent WaitForEnd(int32_t) override { return state_ == State::Closed ? MediaEvent::None : event_; }

    void SetVideoOwner(QWidget* owner) override
    {
        owner_ = owner;
        PlaceVideo();
    }

    void SetVideoRect(const QRect& rect) override
    {
        videoRect_ = rect;
        PlaceVideo();
    }

private:
    enum class State { Closed, Stopped, Paused, Playing };

    // A picture with no room shows nothing and gets no sink: with a sink, stopping a file that is still opening
    // holds the user-interface thread for up to a second while the back end waits for it to start its output.
    void PlaceVideo()
    {
        if (!owner_ || videoRect_.isEmpty() || (video_ && video_->parentWidget() != owner_))
            DropVideoWidget();
        if (!owner_ || videoRect_.isEmpty())
            return;
        // A sound file's player has no picture to show, and lives on the media thread.
        if (pipeline_ && pipeline_->thread() != QThread::currentThread())
            return;
        if (!video_) {
            video_ = new VideoPicture(owner_, Player());
            video_->show();
        }
        video_->setGeometry(videoRect_);
    }

    // The picture leaves its owner with the file.
    void DropVideo()
    {
        owner_ = nullptr;
        DropVideoWidget();
    }

    // The widget goes once the event that led here is done with.
    void DropVideoWidget()
    {
        if (!video_)
            return;
        if (pipeline_ && pipeline_->thread() == QThread::currentThread())
            pipeline_->player.setVideoSink(nullptr);
        video_->hide();
        video_->deleteLater();
        video_ = nullptr;
    }

    void SeekTo(double seconds)
    {
        if (loaded_) {
            const qint64 milliseconds = Milliseconds(seconds);
            Call([milliseconds](QMediaPlayer& player) { player.setPosition(milliseconds); });
            seekPending_ = false;
        } else {
            // Qt drops a seek before the file is loaded: it is made once the file is.
            seekPending_ = seconds > 0.0;
        }
    }

    void OnStatus(QMediaPlayer::MediaStatus status)
    {
        if (state_ == State::Closed)
            return;
        if (status == QMediaPlayer::InvalidMedia) {
            broken_ = true;
            service_.TellChange();
            return;
        }
        if (IsLoaded(status) && !loaded_) {
            loaded_ = true;
            if (seekPending_)
                SeekTo(position_);
            service_.TellChange();
        }
        if (status == QMediaPlayer::EndOfMedia && state_ == State::Playing) {
            atEnd_ = true;
            event_ = MediaEvent::Completed;
            service_.TellChange();
        }
    }

    void OnError(QMediaPlayer::Error error)
    {
        if (state_ == State::Closed || error == QMediaPlayer::NoError)
            return;
        if (!loaded_) {
            // The file never opened: a player with nothing to play.
            broken_ = true;
            service_.TellChange();
            return;
        }
        if (state_ == State::Playing && !atEnd_) {
            position_ = Position();
            state_ = State::Stopped;
            event_ = MediaEvent::Aborted;
            service_.TellChange();
        }
    }

    struct Pipeline : QObject {
        explicit Pipeline(QObject* parent) : QObject(parent) {}
        // Declared before the player, which plays into it and so must go first.
        QAudioOutput output;
        QMediaPlayer player;
        // The file the player's reports are about, counted by the player: a report that reaches the interface
        // thread after the next file was opened is about the one before, and is not heard.
        int file = 0;
        bool available = false;  // Qt has a media back end to play with
    };

    // Tells the interface thread what the pipeline reported, with the file it was about.
    template <class Report>
    void Tell(Pipeline& pipeline, const char* where, Report report)
    {
        const int file = pipeline.file;
        QMetaObject::invokeMethod(&reports_, vb::Guarded(QString::fromLatin1(where), [this, file, report] {
                                      if (file == file_)
                                          report();
                                  }));
    }

    // The pipeline, made with the rate and volume set so far: on the media thread for a sound file, on this
    // thread for anything else.
    void MakePipeline(bool soundFile)
    {
        if (pipeline_ && (pipeline_->thread() != QThread::currentThread()) == soundFile)
            return;
        DropPipeline();
        if (!soundFile) {
            pipeline_ = NewPipeline(nullptr);
            return;
        }
        const std::shared_ptr<MediaThread> thread = service_.Thread();
        mediaThread_ = thread;
        thread->Run([&] { pipeline_ = NewPipeline(thread->Home()); });
    }

    Pipeline* NewPipeline(QObject* parent)
    {
        auto* pipeline = new Pipeline(parent);
        QMediaPlayer& player = pipeline->player;
        pipeline->available = player.isAvailable();
        player.setAudioOutput(&pipeline->output);
        player.setPlaybackRate(rate_);
        pipeline->output.setVolume(LinearVolume(volume_));
        // Only what the player's answers depend on is told: a report wakes the interface thread. These three run
        // where the player lives and only pass the report on; what it sets off runs behind the handler barrier
        // in Tell, on the interface thread, where an error can be reported.
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, pipeline,
                         [this, pipeline](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::InvalidMedia || IsLoaded(status))
                                 Tell(*pipeline, "StreamPlayer.OnStatus", [this, status] { OnStatus(status); });
                         });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, pipeline,
                         [this, pipeline](QMediaPlayer::Error error, const QString&) {
                             Tell(*pipeline, "StreamPlayer.OnError", [this, error] { OnError(error); });
                         });
        // A playing file's length stands for a day until it is known.
        QObject::connect(&player, &QMediaPlayer::durationChanged, pipeline, [this, pipeline](qint64 duration) {
            Tell(*pipeline, "StreamPlayer.OnDuration", [this, duration] {
                durationMs_ = duration;
                if (state_ != State::Closed)
                    service_.TellChange();
            });
        });
        return pipeline;
    }

    // The pipeline goes on the thread it lives on; one the media thread has ended with is gone already.
    void DropPipeline()
    {
        if (!pipeline_)
            return;
        DropVideoWidget();
        if (pipeline_->thread() == QThread::currentThread())
            delete pipeline_;
        else if (const std::shared_ptr<MediaThread> thread = mediaThread_.lock())
            thread->Run([pipeline = pipeline_.data()] { delete pipeline; });
        pipeline_ = nullptr;
    }

    // The player, made on this thread when nothing has made it yet.
    QMediaPlayer& Player()
    {
        if (!pipeline_)
            MakePipeline(false);
        return pipeline_->player;
    }

    // Does `action` with the player on the thread it lives on. A question is waited for; a command is only
    // queued, as every wait on that thread would wake this one too: the commands are done in the order they were
    // given, each before any later question is answered, and the player is not let go before they are done.
    // A command captures what it needs by value.
    template <class Action, class Result = std::invoke_result_t<Action&, QMediaPlayer&>>
    Result Call(Action action)
    {
        QMediaPlayer& player = Player();
        const std::shared_ptr<MediaThread> thread = mediaThread_.lock();
        if (player.thread() == QThread::currentThread() || !thread)
            return action(player);
        if constexpr (std::is_void_v<Result>) {
            thread->Post([action, player = &player]() mutable { action(*player); });
        } else {
            Result result{};
            thread->Run([&] { result = action(player); });
            return result;
        }
    }

    const QtMedia& service_;
    std::weak_ptr<MediaThread> mediaThread_;  // the service's, while it lasts
    QPointer<Pipeline> pipeline_;
    QObject reports_;  // where the pipeline's reports are heard, on this thread
    int file_ = 0;     // the file the player holds, counted
    qint64 durationMs_ = 0;  // the length of the file as the player last told it
    State state_ = State::Closed;
    double position_ = 0.0;  // where a stopped or paused file stands, and where a starting one starts
    bool loaded_ = false;
    bool seekPending_ = false;
    bool atEnd_ = false;
    bool broken_ = false;
    MediaEvent event_ = MediaEvent::None;
    double rate_ = 1.0;
    int32_t volume_ = 0;
    int32_t balance_ = 0;
    QPointer<QWidget> owner_;
    QRect videoRect_;
    QPointer<VideoPicture> video_;
};

// Uncompressed WAV files play from memory, everything else through the media pipeline. The two keep the same
// volume, balance and rate, so that a player reads the same whichever of them holds its file.
class QtMediaPlayer final : public MediaPlayer {
public:
    explicit QtMediaPlayer(const QtMedia& service) : wave_(service.Thread()), stream_(service) {}

    void Open(const QString& nativePath) override
    {
        if (current_ == &wave_)
            wave_.Close();
        else
            stream_.Close();
        if (wave_.TryOpen(nativePath)) {
            current_ = &wave_;
        } else {
            current_ = &stream_;
            stream_.Open(nativePath);
        }
    }

    void Close() override { current_->Close(); }
    void Play() override { current_->Play(); }
    void Pause() override { current_->Pause(); }
    void Stop() override { current_->Stop(); }
    double Duration() override { return current_->Duration(); }
    double Position() override { return current_->Position(); }
    void SetPosition(double seconds) override { current_->SetPosition(seconds); }
    double Rate() override { return current_->Rate(); }
    int32_t Volume() override { return current_->Volume(); }
    int32_t Balance() override { return current_->Balance(); }
    MediaEvent WaitForEnd(int32_t timeoutMs) override { return current_->WaitForEnd(timeoutMs); }
    void SetVideoOwner(QWidget* owner) override { current_->SetVideoOwner(owner); }
    void SetVideoRect(const QRect& rect) override { current_->SetVideoRect(rect); }

    void SetRate(double rate) override
    {
        wave_.SetRate(rate);
        stream_.SetRate(rate);
    }

    void SetVolume(int32_t hundredthsOfDecibel) override
    {
        wave_.SetVolume(hundredthsOfDecibel);
        stream_.SetVolume(hundredthsOfDecibel);
    }

    void SetBalance(int32_t balance) override
    {
        wave_.SetBalance(balance);
        stream_.SetBalance(balance);
    }

private:
    WavePlayer wave_;
    StreamPlayer stream_;
    MediaPlayer* current_ = &stream_;
};

}  // namespace

QtMedia::QtMedia() = default;

// The pipelines on the media thread go with it, before the players that held them.
QtMedia::~QtMedia() = default;

std::shared_ptr<MediaThread> QtMedia::Thread() const
{
    if (!thread_)
        thread_ = std::make_shared<MediaThread>();
    return thread_;
}

std::unique_ptr<MediaPlayer> QtMedia::CreatePlayer()
{
    return std::make_unique<QtMediaPlayer>(*this);
}

}  // namespace vb
