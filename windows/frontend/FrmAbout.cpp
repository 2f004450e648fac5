/*
 * Builds the about window and routes its buttons. A centred title block runs across the full
 * width. Two credit columns start at the same height under it, each advanced by the texts placed
 * in it. Below the taller column sits a row of four equal buttons: three open the other-games or
 * contact window modally, or show the disclaimer in a message box, and Close ends the window.
 */
#include "windows/frontend/FrmAbout.h"

#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "windows/frontend/FrmAboutStory.h"
#include "windows/frontend/FrmContact.h"
#include "windows/frontend/FrmOtherGames.h"

#include <algorithm>

// Plain ASCII text, turned into a QString with fromLatin1 when the disclaimer button shows it.
const char* const kLegalDisclaimer =
    "Tessarine is provided as is, without warranty of any kind. The makers are not liable for any damage or loss "
    "that comes from its use. All names, places and events in the game are fictional.";

namespace {

constexpr int kWidth = 600;
constexpr int kColumnGap = 24;
// Two columns and a gap fill the window inside a 24-pixel margin: (600 − 48 − 24) / 2 = 264 pixels
// each.
constexpr int kColumnWidth = (kWidth - 2 * 24 - kColumnGap) / 2;
constexpr int kButtonGap = 8;

}  // namespace

FrmAbout::FrmAbout() : InfoScreen(QStringLiteral("frmAbout"), QStringLiteral("About The Game: Solo Deo Gloria!"), kWidth, 16)
{
    using frontend::Bauhaus;
    using frontend::BodyFont;
    constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    // The title block spans the width between the margins and starts 16 pixels down, with a
    // 2-pixel gap after each text.
    frontend::Column top{kMargin, kWidth - 2 * kMargin, 16, 2};
    PlaceText(top, 11, QStringLiteral("TESSARINE"), Bauhaus(30), palette::kWhite, centred);
    PlaceText(top, 10, QStringLiteral("The Secret of Kessenmoor"), Bauhaus(16), palette::kWhite, centred);
    PlaceText(top, 0, QStringLiteral("Version 1.4."), BodyFont(), palette::kWhite, centred);

    // Both credit columns start 18 pixels under the end of the title block, so they line up
    // whatever the title's height.
    const int creditsTop = top.top + 18;
    // The left column's top grows as texts and links are placed in it. Later code reads it to find
    // where the buttons go.
    frontend::Column left{kMargin, kColumnWidth, creditsTop, 2};
    PlaceText(left, 3, QStringLiteral("Program Design and Construction Team:"), Bauhaus(12));
    PlaceText(left, 4, QStringLiteral("Corwin Ashby"), BodyFont());
    PlaceText(left, 5, QStringLiteral("Della Marsh"), BodyFont());
    PlaceText(left, 12, QStringLiteral("Edwin Tarrow"), BodyFont());
    PlaceLink(left, 6);
    // Adds extra space between the design group and the animator group.
    left.top += 14;
    PlaceText(left, 13, QStringLiteral("Animator && Beta Tester:"), Bauhaus(12));
    PlaceText(left, 14, QStringLiteral("Pim Okafor"), BodyFont());

    // The right column starts one column width and one gap right of the left margin: kMargin + 264
    // + 24.
    frontend::Column right{kMargin + kColumnWidth + kColumnGap, kColumnWidth, creditsTop, 2};
    PlaceText(right, 7, QStringLiteral("Music provided by:"), Bauhaus(12));
    PlaceText(right, 8, QStringLiteral("Lowfield Music Library"), BodyFont());
    PlaceLink(right, 9);
    right.top += 6;
    PlaceText(right, 15, QStringLiteral("Tomas Reyne"), BodyFont());
    PlaceLink(right, 16);
    right.top += 14;
    PlaceText(right, 1, QStringLiteral("Copyright 2026 Ashgrove Software."), BodyFont());
    PlaceText(right, 2, QStringLiteral("Tessarine is freeware: share it with your friends!"), BodyFont());

    // Three buttons share the row with Close, which ends the window.
    const int buttonTop = std::max(left.top, right.top) + 20;
    // Four equal slots and three 8-pixel gaps share the width between the margins.
    const int buttonWidth = (kWidth - 2 * kMargin - 3 * kButtonGap) / 4;
    // Slot n starts at kMargin + n × (width + 8). Slot 0 is the left edge and slot 3 the right.
    const auto button = [&](int slot, const QString& name, const QString& caption, std::function<void()> click) {
        return frontend::AddButton(*this, name, caption,
                                   QRect(kMargin + slot * (buttonWidth + kButtonGap), buttonTop, buttonWidth,
                                         kButtonHeight),
                                   std::move(click));
    };
    cmdOtherGames = button(0, QStringLiteral("cmdOtherGames"), QStringLiteral("Our &Other Games..."),
                           [this] { cmdOtherGames_Click(); });
    cmdContact = button(1, QStringLiteral("cmdContact"), QStringLiteral("Contact &Us"), [this] { cmdContact_Click(); });
    cmdDisclaimer = button(2, QStringLiteral("cmdDisclaimer"), QStringLiteral("&Legal Disclaimer"),
                           [this] { cmdDisclaimer_Click(); });
    // Close is made first by the base, then moved into the fourth slot so that all four buttons
    // share one row.
    PlaceCloseButton(buttonTop);
    cmdClose->setGeometry(kMargin + 3 * (buttonWidth + kButtonGap), buttonTop, buttonWidth, kButtonHeight);
    // Tab order starts at Other Games, the leftmost button.
    SetFirstInTabOrder(cmdOtherGames);
}

void FrmAbout::cmdOtherGames_Click()
{
    // Shows the shared other-games window modally.
    vb::ShowModal(*frmOtherGames);
}

void FrmAbout::cmdContact_Click()
{
    // Shows the shared contact window modally.
    vb::ShowModal(*frmContact);
}

void FrmAbout::cmdDisclaimer_Click()
{
    // Shows the disclaimer text as an information message box.
    vb::MsgBox(QString::fromLatin1(kLegalDisclaimer), vb::MsgStyle::Information);
}

// Shows the shared story window modally. No button in this window calls it.
void FrmAbout::ShowAboutStory()
{
    vb::ShowModal(*frmAboutStory);
}
