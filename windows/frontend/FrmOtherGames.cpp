/*
 * Lays out a screen of two entries, each a centred banner, a description, a line of text and a
 * link, in one column on the InfoScreen base, which places the texts, links and close button. The
 * banners get their places in the constructor and their pictures only in Form_Load.
 */
#include "windows/frontend/FrmOtherGames.h"

#include "engine/ModTransition.h"

namespace {

constexpr int kWidth = 600;
// Centred banners sit at x = (600 - 400) / 2 = 100; each moves the column down 80 + 10 = 90
// pixels.
constexpr QSize kBanner(400, 80);

}  // namespace

FrmOtherGames::FrmOtherGames()
    : InfoScreen(QStringLiteral("frmOtherGames"), QStringLiteral("Other Games By The Author"), kWidth, 5)
{
    using frontend::BodyFont;
    frontend::Column column{kMargin, kWidth - 2 * kMargin, 16, 8};
    const auto placeBanner = [&](int32_t index) {
        auto* banner = new vb::VbImage(this);
        banner->setObjectName(QStringLiteral("imgBanner(%1)").arg(index));
        // The banner's place is kept whether or not its picture is there.
        banner->SetStretch(true);
        banner->setGeometry(QRect(QPoint((kWidth - kBanner.width()) / 2, column.top), kBanner));
        column.top += kBanner.height() + 10;
        imgBanner(index) = banner;
    };

    placeBanner(0);
    PlaceText(column, 0,
              QStringLiteral("Ambergate is our first adventure: a lighthouse keeper on a storm-bound island finds a "
                             "gate of amber in the cellar, and on the other side the island as it was a hundred "
                             "years ago."),
              BodyFont());
    PlaceText(column, 1, QStringLiteral("Find out more about this freeware game at:"), BodyFont());
    PlaceLink(column, 4);
    // An extra 16 pixels set the second entry apart from the first.
    column.top += 16;

    placeBanner(1);
    PlaceText(column, 2,
              QStringLiteral("Warren is a maze game of a single room with four doors. Every door leads back into "
                             "the same room, yet never quite the same way twice: find the one way out."),
              BodyFont());
    PlaceText(column, 3, QStringLiteral("Find out more about this freeware game at:"), BodyFont());
    PlaceLink(column, 5);
    // The close button goes 8 pixels below the last link, the last row of the column.
    PlaceCloseButton(column.top + 8);
    SetFirstInTabOrder(cmdClose);
}

void FrmOtherGames::Form_Load()
{
    InfoScreen::Form_Load();
    // The pictures are drawn into the banner images placed in the constructor, one file each.
    modTransition.ShowDecoration(*imgBanner(0), QStringLiteral("ambergatebanner.CRJ"));
    modTransition.ShowDecoration(*imgBanner(1), QStringLiteral("warrenlogo.CRJ"));
}
