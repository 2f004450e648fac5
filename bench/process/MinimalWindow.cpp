// The yardsticks of the whole-process benchmarks: the least a Qt Widgets program does to show the main menu's
// backdrop, a 1024 x 768 picture of the game folder, and (built with TESSARINE_MINIMAL_MUSIC, against Qt
// Multimedia as well) to play a track beside it.
//   tessarine-minimal-window <picture> [painted|idle]
//   tessarine-minimal-music <picture> <track> [painted|played|idle]
// painted: ends once the picture has been painted (and the track asked to play);
// played:  ends once the picture has been painted and the track has played for a second (the default with a
//          track);
// idle:    prints "ready" once the picture has been painted (and the track has started), then plays the track over
//          and over and never ends.
#include "platform/PictureOpening.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#ifdef TESSARINE_MINIMAL_MUSIC
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#endif

#include <cstdio>
#include <cstring>

namespace {

enum class End { Painted, Played, Idle };

class Window final : public QLabel {
public:
    Window(End end, bool waitForMusic) : end_(end), musicDone_(!waitForMusic) {}

    // The track has played as far as the end asks.
    void MusicPlayed()
    {
        if (musicDone_)
            return;
        musicDone_ = true;
        Done();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (painted_)
            return;
        painted_ = true;
        QTimer::singleShot(0, this, [this] { Done(); });
    }

private:
    void Done()
    {
        if (!painted_ || !musicDone_)
            return;
        if (end_ != End::Idle) {
            QCoreApplication::exit(0);
            return;
        }
        std::puts("ready");
        std::fflush(stdout);
    }

    End end_;
    bool painted_ = false;
    bool musicDone_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#ifdef TESSARINE_MINIMAL_MUSIC
    constexpr int kArguments = 3;
    const End defaultEnd = End::Played;
#else
    constexpr int kArguments = 2;
    const End defaultEnd = End::Painted;
#endif
    if (argc < kArguments) {
        std::fprintf(stderr, "usage: %s <picture>%s [painted|played|idle]\n", argv[0],
                     kArguments == 3 ? " <track>" : "");
        return 2;
    }
    End end = defaultEnd;
    if (argc > kArguments) {
        if (std::strcmp(argv[kArguments], "painted") == 0)
            end = End::Painted;
        else if (std::strcmp(argv[kArguments], "played") == 0 && kArguments == 3)
            end = End::Played;
        else if (std::strcmp(argv[kArguments], "idle") == 0)
            end = End::Idle;
        else
            return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    // The picture lies on disk with its opening blanked, as the game keeps it; the game puts it back to load it.
    QByteArray bytes = file.readAll();
    for (size_t i = 0; i < kPictureOpening.size() && i < static_cast<size_t>(bytes.size()); ++i)
        bytes[static_cast<qsizetype>(i)] = static_cast<char>(kPictureOpening[i]);
    QPixmap picture;
    picture.loadFromData(bytes);

    // Ending once painted, the track is only asked to play, as the game's start-up asks for it; idle waits for it to
    // start, and the benchmark listens for it.
    const bool music = kArguments == 3;
    Window window(end, music && end != End::Painted);
    window.setPixmap(picture);
    window.resize(1024, 768);
    window.show();

#ifdef TESSARINE_MINIMAL_MUSIC
    QAudioOutput output;
    QMediaPlayer player;
    player.setAudioOutput(&output);
    const qint64 playedMs = end == End::Played ? 1000 : 1;
    QObject::connect(&player, &QMediaPlayer::positionChanged, &window, [&](qint64 position) {
        if (position >= playedMs)
            window.MusicPlayed();
    });
    const QUrl track = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2]));
    // Idle, the track plays on as the game's menu track does: opened again and played at each end. The player's own
    // loop is no yardstick: a rewound track here falls silent after a few rounds, and silence costs nothing.
    if (end == End::Idle) {
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &window, [&](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::EndOfMedia)
                return;
            player.setSource(QUrl());
            player.setSource(track);
            player.play();
        });
    }
    player.setSource(track);
    player.play();
#endif
    return QApplication::exec();
}
