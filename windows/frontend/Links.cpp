#include "windows/frontend/Links.h"

#include "platform/MessageBoxes.h"
#include "platform/UrlOpening.h"

#include <QUrl>

#include <array>

namespace frontend {

namespace {

struct Link {
    const char* form;
    int16_t index;
    const char* caption;
    const char* address;
};

// Every link of the game: the maker's site, the two music providers, the maker's other games, the book series.
constexpr std::array<Link, 7> kLinks = {{
    {"frmAbout", 6, "www.tessarine.example", "https://www.tessarine.example/"},
    {"frmAbout", 9, "www.lowfield-music.example", "https://www.lowfield-music.example/"},
    {"frmAbout", 16, "www.tomasreyne.example", "https://www.tomasreyne.example/music/"},
    {"frmContact", 5, "www.tessarine.example", "https://www.tessarine.example/"},
    {"frmOtherGames", 4, "www.tessarine.example/ambergate", "https://www.tessarine.example/ambergate/"},
    {"frmOtherGames", 5, "www.tessarine.example/warren", "https://www.tessarine.example/warren/"},
    {"frmOrrindel", 5, "orrindel.example", "https://orrindel.example/series"},
}};

const Link* FindLink(const QString& form, int16_t index)
{
    for (const Link& link : kLinks)
        if (link.index == index && form == QLatin1String(link.form))
            return &link;
    return nullptr;
}

}  // namespace

QString LinkCaption(const QString& form, int16_t index)
{
    const Link* link = FindLink(form, index);
    return link ? QString::fromLatin1(link->caption) : QString();
}

QString LinkAddress(const QString& form, int16_t index)
{
    const Link* link = FindLink(form, index);
    return link ? QString::fromLatin1(link->address) : QString();
}

void OpenLink(const QString& form, int16_t index)
{
    const QString address = LinkAddress(form, index);
    if (address.isEmpty())
        return;
    // Without a browser or an opener of the desktop's the click would otherwise seem to do nothing: the player
    // gets the address to take elsewhere.
    if (!vb::OpenUrl(QUrl(address, QUrl::StrictMode)))
        vb::MsgBox(QStringLiteral("This address could not be opened on this computer:\n\n%1\n\nType it into a web "
                                  "browser to visit it.")
                       .arg(address),
                   vb::MsgStyle::Exclamation);
}

}  // namespace frontend
