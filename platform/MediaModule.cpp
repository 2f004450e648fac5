/*
 * Loads the media back end from a shared module only when a player first needs it. LoadedMedia
 * hands out DeferredPlayers that keep rate, volume and balance and answer as closed players; the
 * first Open or video call asks BackEnd, which loads the module once and remembers a failure. The
 * new real player gets the kept settings first, and changes the back end reports reach
 * LoadedMedia's own listener.
 */
#include "platform/MediaModule.h"

#include "platform/VbError.h"

#include <QFile>

#include <dlfcn.h>

namespace vb {

namespace {

// A player until its first file: what it is told is kept for the back end's player, made with that file.
class DeferredPlayer final : public MediaPlayer {
public:
    explicit DeferredPlayer(LoadedMedia& service) : service_(service) {}

    // A VbError from a back end that cannot load leaves Open with real_ still empty, so a later
    // Open asks BackEnd again and gets the remembered error.
    void Open(const QString& nativePath) override { Real().Open(nativePath); }

    void Close() override
    {
        if (real_)
            real_->Close();
    }

    void Play() override
    {
        if (real_)
            real_->Play();
    }

    void Pause() override
    {
        if (real_)
            real_->Pause();
    }

    void Stop() override
    {
        if (real_)
            real_->Stop();
    }

    double Duration() override { return real_ ? real_->Duration() : 0.0; }
    double Position() override { return real_ ? real_->Position() : 0.0; }

    void SetPosition(double seconds) override
    {
        if (real_)
            real_->SetPosition(seconds);
    }

    // Until a real player exists the kept value is read back, so a setting made before the first
    // file reads as set.
    double Rate() override { return real_ ? real_->Rate() : rate_; }

    void SetRate(double rate) override
    {
        rate_ = rate;
        if (real_)
            real_->SetRate(rate);
    }

    int32_t Volume() override { return real_ ? real_->Volume() : volume_; }

    void SetVolume(int32_t hundredthsOfDecibel) override
    {
        volume_ = hundredthsOfDecibel;
        if (real_)
            real_->SetVolume(hundredthsOfDecibel);
    }

    int32_t Balance() override { return real_ ? real_->Balance() : balance_; }

    void SetBalance(int32_t balance) override
    {
        balance_ = balance;
        if (real_)
            real_->SetBalance(balance);
    }

    MediaEvent WaitForEnd(int32_t timeoutMs) override
    {
        return real_ ? real_->WaitForEnd(timeoutMs) : MediaEvent::None;
    }

    void SetVideoOwner(QWidget* owner) override { Real().SetVideoOwner(owner); }
    void SetVideoRect(const QRect& rect) override { Real().SetVideoRect(rect); }

private:
    // The settings go over before real_ is set, so a throw from CreatePlayer or a setter leaves
    // this player as it was.
    MediaPlayer& Real()
    {
        if (!real_) {
            std::unique_ptr<MediaPlayer> real = service_.BackEnd().CreatePlayer();
            real->SetRate(rate_);
            real->SetVolume(volume_);
            real->SetBalance(balance_);
            real_ = std::move(real);
        }
        return *real_;
    }

    LoadedMedia& service_;
    std::unique_ptr<MediaPlayer> real_;
    // What a player starts with, as the back end's players do.
    double rate_ = 1.0;
    // 0 hundredths of a decibel is full volume, and 0 balance is centred.
    int32_t volume_ = 0;
    int32_t balance_ = 0;
};

[[noreturn]] void FailToLoad(const QString& why)
{
    throw VbError(kMediaError, QStringLiteral("The game's media module could not be loaded: %1").arg(why));
}

}  // namespace

std::unique_ptr<MediaService> OpenMediaModule(const QString& path)
{
    // Loaded for good: its players and threads may outlive every owner the game keeps of them.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves the module's symbols here, so a missing library fails now rather than at a
    // later call.
    if (!module)
        FailToLoad(QString::fromLocal8Bit(dlerror()));  // which names the module
    using Make = MediaService* (*)();
    const auto make = reinterpret_cast<Make>(dlsym(module, kMediaModuleEntry));
    // The entry returns a new service owned from here on; a missing entry and a null result end in
    // the same error.
    std::unique_ptr<MediaService> backEnd(make ? make() : nullptr);
    if (!backEnd)
        FailToLoad(path + QStringLiteral(" has no media back end"));
    return backEnd;
}

LoadedMedia::LoadedMedia(Loader loader) : loader_(std::move(loader)) {}

LoadedMedia::~LoadedMedia() = default;

std::unique_ptr<MediaPlayer> LoadedMedia::CreatePlayer()
{
    return std::make_unique<DeferredPlayer>(*this);
}

MediaService& LoadedMedia::BackEnd()
{
    // The loader runs once per VbError: later calls rethrow the remembered description. Another
    // exception escapes and leaves both members empty, so the next call tries again.
    if (!backEnd_ && !failure_) {
        try {
            backEnd_ = loader_();
            if (!backEnd_)
                throw VbError(kMediaError, QStringLiteral("The game's media back end could not be made"));
            // The lambda holds this, which owns the back end and so outlives it.
            backEnd_->SetChangeListener([this] { TellChange(); });
        } catch (const VbError& error) {
            failure_ = error.description();
        }
    }
    if (failure_)
        throw VbError(kMediaError, *failure_);
    return *backEnd_;
}

}  // namespace vb
