// The yardstick of the whole-process benchmarks: the least a Qt Widgets program does to show the main menu's
// backdrop, a 1024 x 768 picture of the game folder, and, given a track, to play it with Qt Multimedia as well.
// It ends itself once the picture has been painted (and the track has played for a second).
//   tessarine-minimal-window <picture> [<track>]
#include "platform/PictureOpening.h"

#include <QApplication>
#include <QAudioOutput>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace {

constexpr qint64 kPlayedMs = 1000;

class Window final : public QLabel {
public:
    explicit Window(bool waitForMusic) : musicDone_(!waitForMusic) {}

    void MusicPlayed()
    {
        musicDone_ = true;
        QuitWhenDone();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        painted_ = true;
        QTimer::singleShot(0, this, [this] { QuitWhenDone(); });
    }

private:
    void QuitWhenDone()
    {
        if (painted_ && musicDone_)
            QCoreApplication::exit(0);
    }

    bool painted_ = false;
    bool musicDone_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <picture> [<track>]\n", argv[0]);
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

    const bool music = argc > 2;
    Window window(music);
    window.setPixmap(picture);
    window.resize(1024, 768);
    window.show();

    // Made only for a track: without one the program loads nothing of Qt Multimedia.
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
    if (music) {
        output = std::make_unique<QAudioOutput>();
        player = std::make_unique<QMediaPlayer>();
        player->setAudioOutput(output.get());
        QObject::connect(player.get(), &QMediaPlayer::positionChanged, &window, [&](qint64 position) {
            if (position >= kPlayedMs)
                window.MusicPlayed();
        });
        player->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
        player->play();
    }
    return QApplication::exec();
}
