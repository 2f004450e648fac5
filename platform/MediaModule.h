#pragma once

#include "platform/Media.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vb {

// The name under which the media module hands out its back end: a function that makes a new one, which the caller
// owns.
inline constexpr const char* kMediaModuleEntry = "tessarine_make_media";

// Loads the media module at `path` and makes its back end; throws VbError (kMediaError) naming the module and why
// when the module cannot be loaded or has no back end to give.
std::unique_ptr<MediaService> OpenMediaModule(const QString& path);

// The media back end of a module loaded with the first file a player opens. The back end is the only part of the
// game on Qt Multimedia, and Qt Multimedia brings two dozen libraries of its own, a tenth of what the whole game
// costs to start: a game that plays nothing until its menu is up starts without them. Until a player opens its
// first file it keeps what it is told and answers as a player with nothing open; the first file loads the module
// (once for every player), and a module that cannot be loaded fails that opening, as a file that cannot be played
// does. A player that is to show a picture loads the module at once, as the owner it is given may not outlive the
// wait.
class LoadedMedia final : public MediaService {
public:
    // Makes the back end: OpenMediaModule, or a stand-in for the tests.
    using Loader = std::function<std::unique_ptr<MediaService>()>;

    explicit LoadedMedia(Loader loader);
    ~LoadedMedia() override;
    LoadedMedia(const LoadedMedia&) = delete;
    LoadedMedia& operator=(const LoadedMedia&) = delete;

    std::unique_ptr<MediaPlayer> CreatePlayer() override;

    // The back end, loaded on the first call; throws VbError (kMediaError) when it cannot be, at every call.
    MediaService& BackEnd();

private:
    Loader loader_;
    std::unique_ptr<MediaService> backEnd_;
    std::optional<QString> failure_;  // why the back end could not be loaded
};

}  // namespace vb
