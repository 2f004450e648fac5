#include "platform/widgets/QtMedia.h"

#include "platform/ErrorModes.h"
#include "platform/MediaFramework.h"
#include "platform/MediaThread.h"
#include "platform/QtMediaWave.h"
#include "platform/WaveOutput.h"
#include "platform/VbError.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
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
// How long a movie that is playing may go without a new picture, the first one or the next: far longer than any movie
// of the game takes to load or between two frames on a busy machine, short enough that a player kept from the game by
// a sound server that does not answer (a movie's pipeline stands still with its sound) does not wait long.
constexpr int kMoviePicturePatienceMs = 5000;
// How long after its output broke off a sound file is taken up by a new pipeline; twice as long after each failure
// in a row, up to the most.
constexpr int kReconnectAfterMs = 1000;
constexpr int kReconnectAfterAtMostMs = 8000;
// How long a playing sound file's position may stand still before its output counts as held: a playing pipeline reports
// a step ten times a second, and one held by a sound server that hangs reports none until the server answers.
constexpr int kOutputHeldAfterMs = 2000;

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

// A movie's picture inside its owner: the newest frame its pipeline has decoded, stretched over the widget. Frames
// are painted here, in plain memory, rather than by a video widget: the pipeline lives on the media thread, and only
// its frames come to the interface thread.
class VideoPicture final : public QWidget {
public:
    explicit VideoPicture(QWidget* owner) : QWidget(owner)
    {
        setObjectName(QStringLiteral("moviePicture"));
        // Clicks on the picture are clicks on its owner, as on the original's video window.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void Show(const QVideoFrame& frame)
    {
        frame_ = frame;
        update();
    }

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
    QVideoFrame frame_;
};

// A file of any kind Qt plays, through its media pipeline. The pipeline is made with the first file it is given:
// a player that only ever plays sound effects, or music that is switched off, never loads the media framework nor
// holds its threads and buffers. The pipeline lives on the media thread, and nothing asked of the player waits for
// that thread, which the sound server may hold: what the player is told is posted there, in the order it was told,
// and what the pipeline reports (a movie's frames among it) comes back on its own. A movie that shows no new picture
// for a few seconds while it plays, none yet or none since the last (the sound server holds its pipeline, or stopped
// with its sound under way), breaks off, as one that cannot be played.
class StreamPlayer final : public MediaPlayer {
public:
    explicit StreamPlayer(const QtMedia& service) : service_(service)
    {
        picturePatience_.setSingleShot(true);
        picturePatience_.setInterval(kMoviePicturePatienceMs);
        picturePatience_.callOnTimeout(vb::Guarded(QStringLiteral("StreamPlayer.PicturePatienceOver"), [this](auto&&...) {
            if (state_ == State::Playing && !atEnd_ && !broken_) {
                broken_ = true;
                BreakOff();
            }
        }));
        reconnect_.setSingleShot(true);
        reconnect_.setInterval(kReconnectAfterMs);
        reconnect_.callOnTimeout(vb::Guarded(QStringLiteral("StreamPlayer.Reconnect"), [this](auto&&...) { Reconnect(); }));
    }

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
        MakePipeline(!soundFile_);
        // Where nothing can be played, every file is one that cannot be played.
        broken_ = !WhyNothingPlays().isEmpty();
        durationMs_ = 0;
        source_ = QUrl::fromLocalFile(nativePath);
        LoadSource();
    }

    void Close() override
    {
        picturePatience_.stop();
        reconnect_.stop();
        reconnecting_ = false;
        playable_ = false;
        probing_ = false;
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
        PlayPipeline();
        if (!soundFile_)
            picturePatience_.start();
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

    // Qt's player with its audio output and, for a movie, the sink of its pictures, on the media thread and reached
    // only there.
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
        // A sound file's last step while it played, and whether its output was found held: from then on until the
        // file is loaded or moved again, the steps it reports are of what was never heard.
        QElapsedTimer sinceStep;
        bool held = false;
        // Declared before the player, which plays into them and so must go first. The sink lives on the pictures'
        // thread and goes there, after everything it was handed before.
        struct DeleteLater {
            void operator()(QObject* object) const { object->deleteLater(); }
        };
        QAudioOutput output;
        std::unique_ptr<QVideoSink, DeleteLater> picture;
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

        // A movie's newest frame, from the thread that decoded it: the interface thread is told once, and shows the
        // newest frame when it comes to it, however many came meanwhile.
        static void DeliverFrame(const std::shared_ptr<Link>& link, const QVideoFrame& frame)
        {
            {
                const std::lock_guard lock(link->frameMutex);
                link->newestFrame = frame;
                if (link->frameTold)
                    return;
                link->frameTold = true;
            }
            QMetaObject::invokeMethod(QCoreApplication::instance(),
                                      vb::Guarded(QStringLiteral("StreamPlayer.ShowFrame"),
                                                  [weak = std::weak_ptr<Link>(link)] {
                                                      if (const std::shared_ptr<Link> shared = weak.lock())
                                                          shared->ShowNewestFrame();
                                                  }));
        }

    private:
        // On the interface thread.
        void ShowNewestFrame()
        {
            QVideoFrame frame;
            {
                const std::lock_guard lock(frameMutex);
                frame = std::move(newestFrame);
                newestFrame = QVideoFrame();
                frameTold = false;
            }
            if (player)
                player->ShowFrame(frame);
        }

        std::mutex frameMutex;
        QVideoFrame newestFrame;
        bool frameTold = false;

        struct Reported {
            int file = 0;
            int start = -1;  // no start yet
            qint64 milliseconds = 0;
        };
        std::mutex positionMutex;
        Reported reported;
    };

    // A picture with no room shows nothing.
    void PlaceVideo()
    {
        if (!owner_ || videoRect_.isEmpty() || (video_ && video_->parentWidget() != owner_))
            DropVideoWidget();
        // A sound file has no picture to show.
        if (!owner_ || videoRect_.isEmpty() || !link_ || !withPicture_)
            return;
        if (!video_) {
            video_ = new VideoPicture(owner_);
            video_->show();
        }
        video_->setGeometry(videoRect_);
    }

    void ShowFrame(const QVideoFrame& frame)
    {
        if (state_ == State::Playing)
            picturePatience_.start();
        if (video_)
            video_->Show(frame);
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
                pipeline.held = false;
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
            if (soundFile_) {
                SoundFileFailed();
                return;
            }
            broken_ = true;
            service_.TellChange();
            return;
        }
        if (IsLoaded(status) && !loaded_) {
            loaded_ = true;
            playable_ = true;
            reconnecting_ = false;
            if (seekPending_) {
                SeekTo(position_);
                // A pipeline that waited for the move to play (PlayPipeline) plays from there.
                if (state_ == State::Playing)
                    Command([](Pipeline& pipeline) { pipeline.player.play(); });
            }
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
        if (soundFile_) {
            SoundFileFailed();
            return;
        }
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

    // A sound file's pipeline failed. Once the file has loaded, its output is what fails (the sound server went away,
    // or gave up on the stream while it hung), and so is that of a new pipeline that takes the file up while the server
    // is still away: the file is taken up anew (ScheduleReconnect). A file that has not loaded yet either cannot be
    // played or met a server that was away as it opened: a player with no output, which no server has a say in, tells
    // which (ProbeFile). A movie that fails breaks off instead, and is skipped.
    void SoundFileFailed()
    {
        if (broken_ || probing_)
            return;
        if (playable_) {
            ScheduleReconnect();
            return;
        }
        probing_ = true;
        Command([source = source_](Pipeline& pipeline) { ProbeFile(pipeline, source); });
    }

    // A file that decodes met a server that was away, and is taken up anew; one that does not cannot be played.
    void OnProbed(bool decodes)
    {
        if (state_ == State::Closed)
            return;
        probing_ = false;
        if (decodes) {
            playable_ = true;
            ScheduleReconnect();
        } else {
            broken_ = true;
            service_.TellChange();
        }
    }

    // The output of a playing sound file was held (the sound server hung) and has been let go: the pipeline skips what
    // it played meanwhile, which was never heard, up to its end when the hang outlasted the rest of the file. It goes
    // at once, unheard from then on, and the file is taken up where it stood when its output was held.
    void OnOutputHeld()
    {
        if (state_ != State::Playing || atEnd_)
            return;
        ScheduleReconnect();
        DropPipeline();
    }

    // Has a new pipeline, which connects anew, take the file up where it stands, a moment later; after each failure of
    // the pipelines that take it up, a new one again, less often the longer it fails. Meanwhile the file stands still
    // where it was, playing as it was: the music is heard again as soon as the server is back.
    void ScheduleReconnect()
    {
        if (!reconnecting_) {
            position_ = Position();
            reconnecting_ = true;
            reconnect_.setInterval(kReconnectAfterMs);
        } else if (!reconnect_.isActive()) {
            reconnect_.setInterval(std::min(2 * reconnect_.interval(), kReconnectAfterAtMostMs));
        }
        loaded_ = false;
        seekPending_ = position_ > 0.0;
        if (!reconnect_.isActive())
            reconnect_.start();
    }

    void Reconnect()
    {
        if (state_ == State::Closed || !reconnecting_)
            return;
        DropPipeline();
        MakePipeline(false);
        LoadSource();
        if (state_ == State::Playing)
            PlayPipeline();
        else if (state_ == State::Paused)
            Command([](Pipeline& pipeline) { pipeline.player.pause(); });
    }

    // Has the pipeline play. One that has yet to load a file which stands past its start waits paused until it is moved
    // there (OnStatus): played at once, it would be heard from the start meanwhile.
    void PlayPipeline()
    {
        if (!loaded_ && seekPending_)
            Command([](Pipeline& pipeline) { pipeline.player.pause(); });
        else
            Command([](Pipeline& pipeline) { pipeline.player.play(); });
    }

    // Has the pipeline load the file, counted anew.
    void LoadSource()
    {
        const int file = ++file_;
        Command([file, source = source_](Pipeline& pipeline) {
            pipeline.file = file;
            pipeline.held = false;
            pipeline.player.setSource(source);
        });
    }

    // On the media thread: whether the file decodes at all, asked of a player of its own with no output, which no sound
    // server has a say in: it loads a file that can be played, and fails on one that cannot. Tells the player once;
    // goes with the pipeline.
    static void ProbeFile(Pipeline& pipeline, const QUrl& source)
    {
        auto* probe = new QMediaPlayer(&pipeline);
        QObject::connect(probe, &QMediaPlayer::mediaStatusChanged, probe,
                         [probe, &pipeline](QMediaPlayer::MediaStatus status) {
                             if (status != QMediaPlayer::InvalidMedia && !IsLoaded(status))
                                 return;
                             Tell(pipeline, "StreamPlayer.OnProbed", true,
                                  [decodes = IsLoaded(status)](StreamPlayer& to) { to.OnProbed(decodes); });
                             probe->disconnect();
                             probe->deleteLater();
                         });
        probe->setSource(source);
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

    // The pipeline, made on the media thread with the rate and volume set so far, and a picture for a movie. None
    // while the media framework lacks what a pipeline is made of.
    void MakePipeline(bool withPicture)
    {
        if (link_ && withPicture_ == withPicture)
            return;
        DropPipeline();
        if (!MediaFrameworkProblem().isEmpty())
            return;
        link_ = std::make_shared<Link>();
        link_->player = this;
        withPicture_ = withPicture;
        const std::shared_ptr<MediaThread> thread = service_.Thread();
        mediaThread_ = thread;
        thread->Post([link = link_, home = thread->Home(), pictures = thread->PictureThread(), rate = rate_,
                      volume = LinearVolume(volume_), withPicture] {
            NewPipeline(link, home, pictures, rate, volume, withPicture);
        });
    }

    // Makes the pipeline on the media thread, and has it report to the player.
    static void NewPipeline(const std::shared_ptr<Link>& link, QObject* parent, QThread* pictureThread, double rate,
                            float volume, bool withPicture)
    {
        auto* pipeline = new Pipeline(parent, link);
        link->pipeline = pipeline;
        QMediaPlayer& player = pipeline->player;
        if (withPicture) {
            pipeline->picture.reset(new QVideoSink);
            // Qt's sink hands each frame over on the thread it lives on, and gives the movie's picture up when that
            // thread does not answer its start within a second: it moves to the pictures' thread, which answers at
            // once, before the player makes the part of it that frames go through.
            pipeline->picture->moveToThread(pictureThread);
            // Frames come on the thread that decodes them; the player may be gone by then.
            QObject::connect(
                pipeline->picture.get(), &QVideoSink::videoFrameChanged, pipeline->picture.get(),
                [weak = std::weak_ptr<Link>(link)](const QVideoFrame& frame) {
                    if (const std::shared_ptr<Link> shared = weak.lock())
                        Link::DeliverFrame(shared, frame);
                },
                Qt::DirectConnection);
            player.setVideoSink(pipeline->picture.get());
        }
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
        QObject::connect(&player, &QMediaPlayer::playbackStateChanged, pipeline,
                         [pipeline](QMediaPlayer::PlaybackState state) {
                             if (state != QMediaPlayer::PlayingState)
                                 pipeline->sinceStep.invalidate();
                         });
        // A sound file that stood still for long while it played was held by a sound server that hung (a movie that
        // waits for one is skipped instead); the first step after it is of what was never heard.
        QObject::connect(&player, &QMediaPlayer::positionChanged, pipeline, [pipeline, withPicture](qint64 position) {
            if (pipeline->held)
                return;
            if (!withPicture && pipeline->sinceStep.isValid() && pipeline->sinceStep.elapsed() > kOutputHeldAfterMs) {
                pipeline->held = true;
                Tell(*pipeline, "StreamPlayer.OnOutputHeld", true, [](StreamPlayer& to) { to.OnOutputHeld(); });
                return;
            }
            if (pipeline->player.playbackState() == QMediaPlayer::PlayingState)
                pipeline->sinceStep.start();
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
        // A file being tried on the pipeline's probe is never answered for: the next failure tries it again.
        probing_ = false;
        link_->player = nullptr;
        Command([](Pipeline& pipeline) { delete &pipeline; });
        link_.reset();
    }

    // Has the pipeline do `action` on the media thread, after whatever it was told before. Nothing without a
    // pipeline, or once the media thread has ended. The action captures what it needs by value.
    template <class Action>
    void Command(Action action)
    {
        if (!link_)
            return;
        if (const std::shared_ptr<MediaThread> thread = mediaThread_.lock())
            thread->Post([link = link_, action]() mutable {
                if (Pipeline* pipeline = link->pipeline)
                    action(*pipeline);
            });
    }

    const QtMedia& service_;
    std::weak_ptr<MediaThread> mediaThread_;  // the service's, while it lasts
    std::shared_ptr<Link> link_;              // none until the first file, and while nothing can be played
    bool withPicture_ = false;                // the pipeline shows a movie's pictures
    bool unavailable_ = false;                // Qt has said it cannot play
    bool soundFile_ = false;                  // the file is a sound file rather than a movie
    int file_ = 0;                            // the file the player holds, counted
    int start_ = 0;                           // where playback was last moved, counted
    qint64 durationMs_ = 0;                   // the length of the file as the player last told it
    State state_ = State::Closed;
    double position_ = 0.0;  // where a stopped or paused file stands, and where a starting one starts
    bool loaded_ = false;
    bool playable_ = false;  // the file has loaded, or decodes, since it was opened
    bool probing_ = false;   // ProbeFile tells whether it decodes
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
    QUrl source_;
    QTimer picturePatience_;     // a playing movie's wait for its next picture
    bool reconnecting_ = false;  // a sound file's output broke off, and a new pipeline takes it up
    QTimer reconnect_;
};

// Uncompressed WAV files play from memory, everything else through the media pipeline. The two keep the same
// volume, balance and rate, so that a player reads the same whichever of them holds its file.
class QtMediaPlayer final : public MediaPlayer {
public:
    explicit QtMediaPlayer(const QtMedia& service) : wave_(service.EffectsOutput()), stream_(service) {}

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
    // Only uncompressed WAV files have an output to bring up ahead of them: the sound effects'.
    void PrepareOutput() override { wave_.PrepareOutput(); }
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

std::shared_ptr<WaveOutput> QtMedia::EffectsOutput() const
{
    if (!effects_)
        effects_ = std::make_shared<WaveOutput>();
    return effects_;
}

std::unique_ptr<MediaPlayer> QtMedia::CreatePlayer()
{
    return std::make_unique<QtMediaPlayer>(*this);
}

}  // namespace vb
