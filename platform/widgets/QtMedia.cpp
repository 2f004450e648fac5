#include "platform/widgets/QtMedia.h"

#include "platform/ErrorModes.h"
#include "platform/MediaFramework.h"
#include "platform/MediaThread.h"
#include "platform/QtMediaWave.h"
#include "platform/VbError.h"

#include <QAudioOutput>
#include <QCoreApplication>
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
#include <mutex>
#include <optional>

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
// holds its threads and buffers. A sound file's pipeline lives on the media thread, and nothing asked of the player
// waits for that thread, which the sound server may hold: what the player is told is posted there, in the order it
// was told, and what the pipeline reports comes back on its own.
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
        soundFile_ =
            types.mimeTypeForFile(nativePath, QMimeDatabase::MatchExtension).name().startsWith(QLatin1String("audio/"));
        MakePipeline(soundFile_);
        // Where nothing can be played, every file is one that cannot be played.
        broken_ = !WhyNothingPlays().isEmpty();
        const int file = ++file_;
        durationMs_ = 0;
        const QUrl source = QUrl::fromLocalFile(nativePath);
        Command([file, source](Pipeline& pipeline) {
            pipeline.file = file;
            pipeline.player.setSource(source);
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
        // A cleared source makes the next file load afresh, even when it is the same track again: Qt's pipeline
        // played again after its end now and then stalls for good.
        Command([](Pipeline& pipeline) {
            pipeline.player.stop();
            pipeline.player.setSource(QUrl());
        });
    }

    void Play() override
    {
        if (state_ == State::Closed || state_ == State::Playing)
            return;
        // Only a sound file says why nothing plays: the music tells it once, as no music will be played from then
        // on, and a movie is skipped as any movie that cannot be played is.
        if (const QString why = WhyNothingPlays(); soundFile_ && !why.isEmpty())
            throw VbError(kMediaError, why);
        const bool resume = state_ == State::Paused;
        state_ = State::Playing;
        event_ = MediaEvent::None;
        // Qt rewinds a stopped file by itself; the game's position is where playing starts.
        if (!resume)
            SeekTo(position_);
        Command([](Pipeline& pipeline) { pipeline.player.play(); });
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
        Command([](Pipeline& pipeline) { pipeline.player.pause(); });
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
        Command([](Pipeline& pipeline) { pipeline.player.stop(); });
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
        // Until the pipeline has loaded the file and reported a step from where it was started, playback stands
        // there.
        double position = position_;
        if (loaded_ && !seekPending_ && link_) {
            if (const std::optional<qint64> reported = link_->ReportedPositionMs(file_, start_))
                position = static_cast<double>(*reported) / 1000.0;
        }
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
            Command([](Pipeline& pipeline) { pipeline.player.play(); });
    }

    double Rate() override { return rate_; }

    void SetRate(double rate) override
    {
        rate_ = rate;
        Command([rate](Pipeline& pipeline) { pipeline.player.setPlaybackRate(rate); });
    }

    int32_t Volume() override { return volume_; }

    void SetVolume(int32_t hundredthsOfDecibel) override
    {
        volume_ = hundredthsOfDecibel;
        const float volume = LinearVolume(hundredthsOfDecibel);
        Command([volume](Pipeline& pipeline) { pipeline.output.setVolume(volume); });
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

    struct Link;

    // Qt's player with its audio output, on the thread it lives on, and reached only there.
    struct Pipeline : QObject {
        Pipeline(QObject* parent, std::shared_ptr<Link> shared) : QObject(parent), link(std::move(shared)) {}
        ~Pipeline() override
        {
            // Nothing the player says as it goes is reported.
            player.disconnect(this);
            link->pipeline = nullptr;
        }
        Pipeline(const Pipeline&) = delete;
        Pipeline& operator=(const Pipeline&) = delete;

        const std::shared_ptr<Link> link;
        // The file the player is about, and where in it playback was last moved, counted as the interface thread
        // counts them: a report that reaches the interface thread after the next file was opened (or the position
        // after playback was moved again) is about what went before, and is not heard.
        int file = 0;
        int start = 0;
        // Declared before the player, which plays into it and so must go first.
        QAudioOutput output;
        QMediaPlayer player;
    };

    // What the player and its pipeline share, so that either may go first.
    struct Link {
        // The pipeline, on its own thread only.
        Pipeline* pipeline = nullptr;
        // The player the pipeline's reports are for, on the interface thread only; none once it has let go.
        StreamPlayer* player = nullptr;

        // The position the pipeline last reported, of which file and from which start.
        std::optional<qint64> ReportedPositionMs(int file, int start)
        {
            const std::lock_guard lock(positionMutex);
            if (reported.file != file || reported.start != start)
                return std::nullopt;
            return reported.milliseconds;
        }

        void ReportPosition(int file, int start, qint64 milliseconds)
        {
            const std::lock_guard lock(positionMutex);
            reported = {file, start, milliseconds};
        }

    private:
        struct Reported {
            int file = 0;
            int start = -1;  // no start yet
            qint64 milliseconds = 0;
        };
        std::mutex positionMutex;
        Reported reported;
    };

    // A picture with no room shows nothing and gets no sink: with a sink, stopping a file that is still opening
    // holds the user-interface thread for up to a second while the back end waits for it to start its output.
    void PlaceVideo()
    {
        if (!owner_ || videoRect_.isEmpty() || (video_ && video_->parentWidget() != owner_))
            DropVideoWidget();
        if (!owner_ || videoRect_.isEmpty())
            return;
        // A sound file's player has no picture to show, and lives on the media thread.
        if (onMediaThread_)
            return;
        if (!link_)
            MakePipeline(false);
        if (!link_ || !link_->pipeline)
            return;
        if (!video_) {
            video_ = new VideoPicture(owner_, link_->pipeline->player);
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
        if (link_ && !onMediaThread_ && link_->pipeline)
            link_->pipeline->player.setVideoSink(nullptr);
        video_->hide();
        video_->deleteLater();
        video_ = nullptr;
    }

    void SeekTo(double seconds)
    {
        if (loaded_) {
            const qint64 milliseconds = Milliseconds(seconds);
            const int start = ++start_;
            Command([start, milliseconds](Pipeline& pipeline) {
                pipeline.start = start;
                pipeline.player.setPosition(milliseconds);
            });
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
        if (state_ == State::Playing && !atEnd_)
            BreakOff();
    }

    void OnDuration(qint64 duration)
    {
        durationMs_ = duration;
        if (state_ != State::Closed)
            service_.TellChange();
    }

    // Why no file can be played here; empty when files can be.
    QString WhyNothingPlays() const
    {
        if (!MediaFrameworkProblem().isEmpty())
            return MediaFrameworkProblem();
        if (unavailable_)
            return QStringLiteral("No media back end is available to play sound");
        return {};
    }

    // Qt has no media back end to play with: nothing plays from now on.
    void OnUnavailable()
    {
        unavailable_ = true;
        if (state_ == State::Playing)
            BreakOff();
    }

    // Playback of the file broke off where it stood.
    void BreakOff()
    {
        position_ = Position();
        state_ = State::Stopped;
        event_ = MediaEvent::Aborted;
        service_.TellChange();
    }

    // Has the player hear `report` on the interface thread, if it is still there and, unless the report holds for
    // any file, still holds the file it is about.
    template <class Report>
    static void Tell(const Pipeline& pipeline, const char* where, bool aboutTheFile, Report report)
    {
        const std::weak_ptr<Link> link = pipeline.link;
        const int file = pipeline.file;
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  vb::Guarded(QString::fromLatin1(where), [link, file, aboutTheFile, report] {
                                      const std::shared_ptr<Link> shared = link.lock();
                                      StreamPlayer* player = shared ? shared->player : nullptr;
                                      if (player && (!aboutTheFile || file == player->file_))
                                          report(*player);
                                  }));
    }

    // The pipeline, made with the rate and volume set so far: on the media thread for a sound file, on this
    // thread for anything else. None while the media framework lacks what a pipeline is made of.
    void MakePipeline(bool soundFile)
    {
        if (link_ && onMediaThread_ == soundFile)
            return;
        DropPipeline();
        if (!MediaFrameworkProblem().isEmpty())
            return;
        link_ = std::make_shared<Link>();
        link_->player = this;
        onMediaThread_ = soundFile;
        const double rate = rate_;
        const float volume = LinearVolume(volume_);
        if (!soundFile) {
            NewPipeline(link_, nullptr, rate, volume);
            return;
        }
        const std::shared_ptr<MediaThread> thread = service_.Thread();
        mediaThread_ = thread;
        thread->Post([link = link_, home = thread->Home(), rate, volume] { NewPipeline(link, home, rate, volume); });
    }

    // Makes the pipeline where it is to live, and has it report to the player.
    static void NewPipeline(const std::shared_ptr<Link>& link, QObject* parent, double rate, float volume)
    {
        auto* pipeline = new Pipeline(parent, link);
        link->pipeline = pipeline;
        QMediaPlayer& player = pipeline->player;
        player.setAudioOutput(&pipeline->output);
        player.setPlaybackRate(rate);
        pipeline->output.setVolume(volume);
        if (!player.isAvailable())
            Tell(*pipeline, "StreamPlayer.OnUnavailable", false, [](StreamPlayer& to) { to.OnUnavailable(); });
        // Only what the player's answers depend on is told: a report wakes the interface thread. These run where
        // the player lives and only pass the report on; what it sets off runs behind the handler barrier in Tell,
        // on the interface thread, where an error can be reported. The position is only kept, for the player to
        // read when it is asked: a playing file's moves come ten times a second.
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, pipeline,
                         [pipeline](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::InvalidMedia || IsLoaded(status))
                                 Tell(*pipeline, "StreamPlayer.OnStatus", true,
                                      [status](StreamPlayer& to) { to.OnStatus(status); });
                         });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, pipeline,
                         [pipeline](QMediaPlayer::Error error, const QString&) {
                             Tell(*pipeline, "StreamPlayer.OnError", true,
                                  [error](StreamPlayer& to) { to.OnError(error); });
                         });
        QObject::connect(&player, &QMediaPlayer::durationChanged, pipeline, [pipeline](qint64 duration) {
            Tell(*pipeline, "StreamPlayer.OnDuration", true, [duration](StreamPlayer& to) { to.OnDuration(duration); });
        });
        QObject::connect(&player, &QMediaPlayer::positionChanged, pipeline, [pipeline](qint64 position) {
            pipeline->link->ReportPosition(pipeline->file, pipeline->start, position);
        });
    }

    // The pipeline goes on the thread it lives on, after what it was told before; one the media thread has ended
    // with is gone already. Nothing it reports from now on is heard.
    void DropPipeline()
    {
        if (!link_)
            return;
        DropVideoWidget();
        link_->player = nullptr;
        Command([](Pipeline& pipeline) { delete &pipeline; });
        link_.reset();
    }

    // Has the pipeline do `action`, on the thread it lives on: at once on this thread, posted to the media thread
    // after whatever it was told before. Nothing without a pipeline. The action captures what it needs by value.
    template <class Action>
    void Command(Action action)
    {
        if (!link_)
            return;
        auto run = [link = link_, action]() mutable {
            if (Pipeline* pipeline = link->pipeline)
                action(*pipeline);
        };
        if (!onMediaThread_)
            run();
        else if (const std::shared_ptr<MediaThread> thread = mediaThread_.lock())
            thread->Post(std::move(run));
    }

    const QtMedia& service_;
    std::weak_ptr<MediaThread> mediaThread_;  // the service's, while it lasts
    std::shared_ptr<Link> link_;              // none until the first file, and while nothing can be played
    bool onMediaThread_ = false;              // where the pipeline lives
    bool unavailable_ = false;                // Qt has said it cannot play
    bool soundFile_ = false;                  // the file is a sound file rather than a movie
    int file_ = 0;                            // the file the player holds, counted
    int start_ = 0;                           // where playback was last moved, counted
    qint64 durationMs_ = 0;                   // the length of the file as the player last told it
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
