/*
 * Sends addresses to the seam's current service; the desktop one asks QDesktopServices.
 */
#include "platform/UrlOpening.h"

#include <QDesktopServices>

namespace vb {

bool OpenUrl(const QUrl& url)
{
    return UrlOpenings::Get().OpenUrl(url);
}

bool DesktopUrlOpening::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

}  // namespace vb
