#pragma once

#include "platform/Seam.h"

#include <QUrl>

namespace vb {

// Hands an address (a web page, a file) to the desktop, which opens it in the player's own program for it. The
// game starts no program, shell or command line of its own.
class UrlOpeningService {
public:
    static constexpr const char* kSeamName = "opening addresses";
    virtual ~UrlOpeningService() = default;
    // True when the desktop took the address.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

using UrlOpenings = Seam<UrlOpeningService>;

bool OpenUrl(const QUrl& url);

// The real opening: the desktop's handler for the address's scheme.
class DesktopUrlOpening final : public UrlOpeningService {
public:
    bool OpenUrl(const QUrl& url) override;
};

}  // namespace vb
