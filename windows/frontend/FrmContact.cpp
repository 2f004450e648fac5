/*
 * Builds the contact window: a centred heading, three paragraphs, the e-mail line, and the site
 * link. These are placed down one column, 12 pixels apart. The link is then moved sideways to
 * centre it. Close goes 8 pixels below the link and takes the first focus.
 */
#include "windows/frontend/FrmContact.h"

namespace {

constexpr int kWidth = 520;

}  // namespace

FrmContact::FrmContact() : InfoScreen(QStringLiteral("frmContact"), QStringLiteral("Contact Us"), kWidth, 5)
{
    using frontend::BodyFont;
    // The column spans the window between the margins and starts 16 pixels down.
    frontend::Column column{kMargin, kWidth - 2 * kMargin, 16, 12};
    PlaceText(column, 1, QStringLiteral("Contact Us"), frontend::Bauhaus(20), palette::kWhite,
              Qt::AlignHCenter | Qt::AlignTop);
    PlaceText(column, 0,
              QStringLiteral("Have you run into a problem with the game, or are you stuck and in need of a hint? "
                             "Do you have a suggestion for us, or would you simply like to tell us what you "
                             "thought of Tessarine?"),
              BodyFont());
    PlaceText(column, 2,
              QStringLiteral("Whatever your reason is for contacting us, we'd love to hear from you! Our e-mail "
                             "address is:"),
              BodyFont());
    PlaceText(column, 3, QStringLiteral("support@tessarine.example"), BodyFont(), palette::kWhite,
              Qt::AlignHCenter | Qt::AlignTop);
    PlaceText(column, 4, QStringLiteral("Our website can be found at:"), BodyFont());
    // The link keeps its height and the column's top. Only its x position changes next.
    vb::VbLabel* site = PlaceLink(column, 5);
    // Centres the link on the 520-pixel window, using the width the link took when it was placed.
    site->move((kWidth - site->width()) / 2, site->y());
    PlaceCloseButton(column.top + 8);
    SetFirstInTabOrder(cmdClose);
}
