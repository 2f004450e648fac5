#include "engine/ModMovies.h"

#include "engine/ModGlobal.h"
#include "engine/Views.h"
#include "platform/CheckedInt.h"
#include "platform/DisplayModes.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/Tvx.h"
#include "platform/VbError.h"

#include <QCoreApplication>

#include <array>

namespace engine {

namespace {

constexpr std::array<MovieFile, kLastMovie> kMovies = {{
    {"movies\\elevOffDown", ".CRA", false, "vending\\cocoa.crc"},
    {"movies\\elevOffUp", ".CRA", false, "vending\\cider.crc"},
    {"movies\\elevOnDown", ".CRA", false, "vending\\coffee.crc"},
    {"movies\\elevOnUp", ".CRA", false, "vending\\cola.crc"},
    {"movies\\ending", ".CRM", false, "vending\\crisps.crc"},
    {"movies\\intro", ".CRA", false, "vending\\fizz.crc"},
    {"movies\\liftoff", ".CRA", false, "vending\\ginger.crc"},
    {"movies\\finale", ".CRM", true, "vending\\gum.crc"},
    {"movies\\recap1", ".CRM", true, "vending\\juice.crc"},
    {"movies\\recap2", ".CRM", true, "vending\\latte.crc"},
    {"movies\\recap3", ".CRM", true, "vending\\lemon.crc"},
    {"movies\\recap4", ".CRM", true, "vending\\lime.crc"},
    {"movies\\recap5", ".CRM", true, "vending\\malt.crc"},
    {nullptr, nullptr, false, "vending\\mint.crc"},
    {"movies\\revintro", ".CRM", false, "vending\\mocha.crc"},
    {"movies\\doormelt", ".CRM", false, "vending\\nougat.crc"},
    {"movies\\icewater", ".CRM", false, "vending\\orange.crc"},
    {"movies\\credits", ".CRM", true, "vending\\peanut.crc"},
    {"movies\\waterdrain", ".CRM", false, "vending\\pretzel.crc"},
    {"movies\\holo_normal", ".CRM", false, "vending\\punch.crc"},
    {"movies\\holo_normal_rever", ".CRM", false, "vending\\soda.crc"},
    {"movies\\holo_lights_off", ".CRM", false, "vending\\tea.crc"},
    {"movies\\holo_lights_off_rever", ".CRM", false, "vending\\toffee.crc"},
    {"movies\\logo", ".CRM", true, "vending\\tonic.crc"},
    {"movies\\radivu", ".CRM", true, "vending\\wafer.crc"},
}};

}  // namespace

const MovieFile* FindMovie(int16_t number)
{
    if (number < kFirstMovie || number > kLastMovie)
        return nullptr;
    return &kMovies.at(static_cast<size_t>(number - kFirstMovie));
}

QString MovieRelativePath(int16_t number)
{
    const MovieFile* movie = FindMovie(number);
    if (!movie || !movie->stem)
        vb::Raise(vb::kSubscriptOutOfRange);
    return QString::fromLatin1(movie->stem) + QString::fromLatin1(movie->extension);
}

QSize TheaterSize(bool fullScreen, bool wide)
{
    if (fullScreen)
        return wide ? QSize(1024, 683) : QSize(1024, 768);
    return wide ? QSize(720, 480) : QSize(640, 480);
}

}  // namespace engine

namespace {

// The movie's file is named the way the game's error reports name files: its native path in brackets.
QString AnimationError(const QString& moviePath)
{
    return QStringLiteral("There has been an error playing the animation (%1). If this problem persists, please "
                          "reinstall Tessarine or contact technical support at %2.")
        .arg(vb::ResolveGamePath(moviePath), QString::fromLatin1(vb::kSupportAddress));
}

// A path as the maker's library takes it: "/" for every separator, in the system's single-byte encoding. The
// program folder is a native path of its own and is left as it stands.
QByteArray ForLibrary(const QString& path)
{
    const QString root = vb::AppPath();
    const bool inFolder = path.startsWith(root);
    QString rest = inFolder ? path.mid(root.size()) : path;
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return ((inFolder ? root : QString()) + rest).toLocal8Bit();
}

// Raised where the original called on a player that was never made.
vb::MediaPlayer& Player(const std::unique_ptr<vb::MediaPlayer>& player)
{
    if (!player)
        vb::Raise(vb::kObjectNotSet);
    return *player;
}

}  // namespace

ModMovies::~ModMovies()
{
    // A program that ends by leaving its event loop destroys this after the application object, and Qt's
    // objects must not be destroyed then: the last player is left to the end of the process.
    if (!QCoreApplication::instance())
        (void)objMediaControl.release();
}

void ModMovies::RestoreMovie(int16_t number, const QString& path)
{
    vb::Trap(QStringLiteral("modMovies.RestoreMovie"), [&] {
        engine::MovieWindowView& window = engine::MovieWindow::Get();
        window.SetTheaterSize(engine::TheaterSize(modGlobal.blnFullScreen, false));
        QString companion;
        if (const engine::MovieFile* movie = engine::FindMovie(number)) {
            companion = modGlobal.strAppPath + QString::fromLatin1(movie->companion);
            if (movie->wide)
                window.SetTheaterSize(engine::TheaterSize(modGlobal.blnFullScreen, true));
        }
        DropLinkedMovieCopy();
        QString repaired = path;
        if (vb::IsLink(path)) {
            linkedMovie_ = path;
            linkedMovieCopy_ = vb::TemporaryCopy(vb::ResolveGamePath(path), vb::GameFolder());
            repaired = linkedMovieCopy_.Path();
        }
        const QByteArray companionArgument = ForLibrary(companion);
        const QByteArray movieArgument = ForLibrary(repaired);
        if (repaired.isEmpty() || tvx::blnFixMovie(companionArgument.constData(), movieArgument.constData()) != 0)
            vb::MsgBox(AnimationError(path));
    });
}

QString ModMovies::PlayableFile(const QString& path) const
{
    return !linkedMovie_.isEmpty() && path == linkedMovie_ && !linkedMovieCopy_.Path().isEmpty()
               ? linkedMovieCopy_.Path()
               : path;
}

void ModMovies::ShowMovie(int16_t number)
{
    ShowMovie(number, engine::MovieRelativePath(number));
}

void ModMovies::ShowMovie(int16_t number, const QString& relativePath)
{
    strMovieFile = modGlobal.strAppPath + relativePath;
    RestoreMovie(number, strMovieFile);
    engine::MovieWindow::Get().PlayModally();
}

void ModMovies::ShowMovie(int16_t number, const QString& relativePath, QSize theaterSize)
{
    strMovieFile = modGlobal.strAppPath + relativePath;
    RestoreMovie(number, strMovieFile);
    engine::MovieWindowView& window = engine::MovieWindow::Get();
    window.SetTheaterSize(theaterSize);
    window.PlayModally();
}

void ModMovies::ShowUndamagedMovie(const QString& relativePath, QSize size)
{
    strMovieFile = modGlobal.strAppPath + relativePath;
    engine::MovieWindowView& window = engine::MovieWindow::Get();
    window.SetTheaterSize(size);
    window.PlayModally();
}

void ModMovies::PlayMovie(const QString& path)
{
    strMediaFile = path;
    engine::MovieWindowView& window = engine::MovieWindow::Get();
    // Each step that fails is skipped, so a file that cannot be played leaves a player that plays nothing.
    objMediaControl.reset();
    vb::SkipOnError([&] { objMediaControl = vb::Media::Get().CreatePlayer(); });
    const auto step = [&](auto&& action) { vb::SkipOnError([&] { action(Player(objMediaControl)); }); };
    step([&](vb::MediaPlayer& player) { player.Open(vb::ResolveGamePath(PlayableFile(strMediaFile))); });
    step([](vb::MediaPlayer& player) { player.SetVolume(0); });
    // The left channel 25 dB down.
    step([](vb::MediaPlayer& player) { player.SetBalance(2500); });
    step([&](vb::MediaPlayer& player) { player.SetVideoRect(QRect(QPoint(0, 0), window.TheaterSize())); });
    step([&](vb::MediaPlayer& player) { player.SetVideoOwner(window.Theater()); });
    step([](vb::MediaPlayer& player) { player.SetRate(1.0); });
    step([](vb::MediaPlayer& player) { player.SetPosition(0.0); });
    step([](vb::MediaPlayer& player) { player.Play(); });
}

bool ModMovies::IsMoviePlaying()
{
    try {
        vb::MediaPlayer& player = Player(objMediaControl);
        const double duration = player.Duration();
        const double position = player.Position();
        // A movie whose playback broke off stands still short of its end: it is over as soon as the back end
        // says so, not left on a black window.
        const bool brokeOff = player.WaitForEnd(0) == vb::MediaEvent::Aborted;
        if (brokeOff || position + 0.01 >= duration) {
            player.Stop();
            player.SetPosition(0.0);
            return false;
        }
        return true;
    } catch (const vb::VbError& error) {
        vb::MsgBox(QStringLiteral("Error in IsMoviePlaying: %1: %2").arg(error.number()).arg(error.description()));
        return false;
    }
}

void ModMovies::CloseMovie()
{
    try {
        QCoreApplication::processEvents();
        if (objMediaControl) {
            objMediaControl->Stop();
            // Out of sight to the right. Its height stays: eight screen heights in twips is more than a window
            // can be, and the player goes right after.
            objMediaControl->SetVideoRect(
                QRect(QPoint(vb::CLng(8.0 * vb::ScreenWidth()), 0), engine::MovieWindow::Get().TheaterSize()));
        }
        objMediaControl.reset();
    } catch (const vb::VbError& error) {
        vb::MsgBox(QStringLiteral("%1: %2").arg(error.number()).arg(error.description()));
    }
}

void ModMovies::CorruptMovie(const QString& path)
{
    vb::Trap(QStringLiteral("modMovies.CorruptMovie"), [&] {
        objMediaControl = vb::Media::Get().CreatePlayer();
        vb::MediaPlayer& player = *objMediaControl;
        player.Open(vb::ResolveGamePath(PlayableFile(path)));
        player.SetVideoRect(QRect(-1000, -1000, 0, 0));
        player.SetVideoOwner(engine::MovieWindow::Get().Theater());
        player.SetRate(1.0);
        player.SetPosition(0.0);
        player.Play();
        player.Stop();
    });
    // The showing is over: the copy a linked movie played from is let go, so that only a run cut short leaves one.
    if (!linkedMovie_.isEmpty() && path == linkedMovie_)
        DropLinkedMovieCopy();
}

void ModMovies::DropLinkedMovieCopy()
{
    linkedMovieCopy_ = vb::TemporaryCopy();
    linkedMovie_.clear();
}
