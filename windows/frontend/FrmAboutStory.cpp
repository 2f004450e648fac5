/*
 * Builds the window with the story of how the game came about. A single full-width column gets a
 * centred heading and four paragraphs in turn, each placed under the last with a 12-pixel gap. The
 * Close button goes 8 pixels below the last paragraph and starts the tab order, so Enter or Space
 * closes the window straight away.
 */
#include "windows/frontend/FrmAboutStory.h"

namespace {

constexpr int kWidth = 600;

}  // namespace

FrmAboutStory::FrmAboutStory()
    : InfoScreen(QStringLiteral("frmAboutStory"), QStringLiteral("The Story Behind The Story"), kWidth, 4)
{
    using frontend::BodyFont;
    // The column spans the window between the margins and starts 16 pixels down. The 12-pixel gap
    // separates the paragraphs.
    frontend::Column column{kMargin, kWidth - 2 * kMargin, 16, 12};
    PlaceText(column, 1, QStringLiteral("The Story Behind The Story"), frontend::Bauhaus(20), palette::kWhite,
              Qt::AlignHCenter | Qt::AlignTop);
    // The numbers given to PlaceText do not follow the top-to-bottom order: the heading takes 1
    // and this first paragraph takes 0.
    PlaceText(column, 0,
              QStringLiteral("Tessarine began as a single picture: an empty corridor under a red sky, with a door at "
                             "its end that nobody had opened in years. We wanted to know what lay behind it."),
              BodyFont());
    PlaceText(column, 2,
              QStringLiteral("The planet Kessenmoor came from the pages of a book we loved, and the abandoned base "
                             "grew room by room around the machines we imagined its scientists leaving behind."),
              BodyFont());
    PlaceText(column, 3,
              QStringLiteral("Building the base took far longer than we ever planned. Every node was rendered, "
                             "thrown away and rendered again, until the halls felt cold and lived in at once."),
              BodyFont());
    PlaceText(column, 4,
              QStringLiteral("We hope you enjoy exploring it as much as we enjoyed making it. Thank you for "
                             "playing!"),
              BodyFont());
    // The column's top now sits under the last paragraph, so Close follows the text whatever its
    // height.
    PlaceCloseButton(column.top + 8);
    SetFirstInTabOrder(cmdClose);
}
