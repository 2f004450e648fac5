// Story pages, endings and what follows a movie: the continuation timer tmrVideo, the page buttons "Next >>" and
// "Start the Game >>", the endings' return label and their hover colours.
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "engine/StoryTexts.h"
#include "platform/ErrorModes.h"
#include "platform/MessageBoxes.h"
#include "platform/VbError.h"
#include "platform/widgets/Controls.h"
#include "windows/mainwindow/FrmMain.h"

#include <array>
#include <functional>

namespace {

using engine::Node;

using palette::kPageButton;
using palette::kPageButtonUnderTheMouse;
using palette::kReturnLabelUnderTheMouse;

constexpr int16_t kReturnLabel = 1;  // lblTheEnd(1), "(click here to return to the menu)"

using Twips = vb::TwipsRect;

void LayOut(QWidget& control, const Twips& at)
{
    vb::SetTwipsGeometry(control, at);
}

void ShowAt(QWidget& control, const Twips& at)
{
    LayOut(control, at);
    vb::SetVisible(control, true);
}

// The continuation's failures have their own report, and the rest of the continuation still runs: a movie that
// cannot be played must not keep the player from the page or the menu that follows it.
void ReportAnimationError(const vb::VbError& error)
{
    vb::MsgBox(QStringLiteral("frmMain.tmrVideo: Error %1: %2\nThere has been an error playing an animation file; "
                              "you may not have DirectX installed on this machine. If installing DirectX does not "
                              "solve the problem, please reinstall the game or visit %3 for assistance.")
                   .arg(error.number())
                   .arg(error.description(), QString::fromLatin1(vb::kSupportAddress)),
               vb::MsgStyle::Critical);
}

// One statement of the continuation.
void Step(const std::function<void()>& statement)
{
    vb::ReportAndGoOn(ReportAnimationError, statement);
}

// The text good ending's first page: paragraphs 4 to 10 under the title.
constexpr std::array<Twips, 7> kGoodEndingFirstPage = {{
    {233, 840, 14865, 1170},
    {233, 1980, 14865, 1470},
    {233, 3420, 14865, 1470},
    {233, 4860, 14865, 1470},
    {233, 6360, 14865, 1110},
    {233, 7680, 14865, 1110},
    {233, 8880, 14865, 1110},
}};
// Its second page: paragraphs 11 to 13.
constexpr std::array<Twips, 3> kGoodEndingSecondPage = {{
    {240, 1320, 14865, 2190},
    {240, 3600, 14865, 2145},
    {240, 5820, 14865, 765},
}};
constexpr int kFirstGoodEndingParagraph = 4;
constexpr int kFirstParagraphOfSecondPage = kFirstGoodEndingParagraph + static_cast<int>(kGoodEndingFirstPage.size());

// The introduction's page after its movie (lblIntro 1 to 3) and the page after that (lblIntro 4 to 6).
constexpr std::array<Twips, 3> kIntroFirstPage = {{
    {2940, 2220, 9465, 1110},
    {2940, 3420, 9465, 2130},
    {2940, 5700, 9465, 3270},
}};
constexpr std::array<Twips, 3> kIntroSecondPage = {{
    {2940, 2280, 9465, 1770},
    {2940, 4200, 9465, 1410},
    {2940, 5820, 9465, 1830},
}};

constexpr Twips kReturnLabelPlace{5685, 11100, 3975, 330};
constexpr Twips kShipEndingText{2153, 1395, 11025, 8730};
// Ending 3's text is longer: it starts higher and runs further down.
constexpr Twips kLongShipEndingText{2160, 735, 11025, 10350};
constexpr int16_t kLongShipEnding = 3;

constexpr Node kBeforeTheTransporter{12, 3, 1};
constexpr Node kAtTheShip{1, 1, 3};

bool BeforeTheWorkingTransporter()
{
    return modGlobal.CurrentNode() == kBeforeTheTransporter && modGlobal.blnTransporterOn;
}

}  // namespace

void FrmMain::ContinueAfterMovie(Continuation what)
{
    pendingContinuation_ = what;
    tmrVideo->SetEnabled(true);
}

FrmMain::Continuation FrmMain::ContinuationByNode() const
{
    if (BeforeTheWorkingTransporter())
        return Continuation::TransportEnding;
    if (modGlobal.CurrentNode() == kAtTheShip)
        return Continuation::ShipDeparture;
    if (modGlobal.intElevatorTrip == 0)
        return Continuation::Intro;
    return Continuation::ElevatorArrival;
}

void FrmMain::tmrVideo_Timer()
{
    Step([this] { vb::SetVisible(*Picture1, false); });
    // Only the first continuation of a run waits 400 ms.
    Step([this] { tmrVideo->SetInterval(100); });
    Step([this] { tmrVideo->SetEnabled(false); });

    // The node alone is not enough: it is stale before a new game puts the player at the crater, so the text
    // introduction of a game started after a departure by ship would show that ship's ending. The node decides
    // only where the caller did not say.
    Continuation what = pendingContinuation_;
    pendingContinuation_ = Continuation::None;
    if (what == Continuation::None)
        what = ContinuationByNode();

    switch (what) {
    case Continuation::TransportEnding: ShowTransportEnding(); break;
    case Continuation::ShipDeparture: ShowShipEnding(); break;
    case Continuation::Intro: ShowIntroAfterMovie(); break;
    case Continuation::ElevatorArrival: ArriveByElevator(); break;
    case Continuation::None: break;
    }
}

void FrmMain::ShowTransportEnding()
{
    Step([] { modGlobal.blnGameFinished = true; });
    Step([] { modGlobal.blnGameInProgress = false; });

    if (modGlobal.blnOldGoodEnding) {
        // The text good ending, page 1.
        Step([this] { ShowAt(*lblTheEnd(2), {2333, 60, 10665, 630}); });
        Step([this] { ShowPageButton(*lblNext, {7020, 10080, 1200, 375}); });
        for (size_t i = 0; i < kGoodEndingFirstPage.size(); ++i)
            Step([this, i] {
                ShowAt(*lblTheEnd(kFirstGoodEndingParagraph + static_cast<int>(i)), kGoodEndingFirstPage.at(i));
            });
        return;
    }

    // The epilogue, the credits and the two movies without a label of their own count as seen.
    Step([] {
        for (int index : {7, 11, 12, 13})
            modGlobal.blnAnimationSeen(index) = true;
    });
    Step([] { modMovies.ShowMovie(engine::kFinaleMovie); });
    Step([] { modMovies.ShowMovie(engine::kCreditsMovie); });
    Step([] { frmMain->ShowMainMenuWithItsMusic(); });
}

void FrmMain::ShowShipEnding()
{
    Step([this] { LayOut(*lblEnding, kShipEndingText); });
    Step([this] { ShowAt(*lblTheEnd(0), {4320, 60, 6690, 630}); });
    Step([this] { ShowPageButton(*lblTheEnd(kReturnLabel), kReturnLabelPlace); });
    Step([this] {
        const QString text = story::ShipEndingText(modText.intEnding);
        if (text.isEmpty())
            return;
        if (modText.intEnding == kLongShipEnding)
            LayOut(*lblEnding, kLongShipEndingText);
        lblEnding->SetCaption(text);
        vb::SetVisible(*lblEnding, true);
    });
}

void FrmMain::ShowIntroAfterMovie()
{
    // Without the picture imgIntro keeps the one it had.
    Step([this] { modTransition.ShowDecoration(*imgIntro, QStringLiteral("greyland.CRJ")); });
    Step([this] { vb::SetVisible(*imgIntro, true); });
    for (size_t i = 0; i < kIntroFirstPage.size(); ++i)
        Step([this, i] { ShowAt(*lblIntro(1 + static_cast<int>(i)), kIntroFirstPage.at(i)); });
    Step([this] { ShowPageButton(*lblNext, kIntroNextButton); });
}

void FrmMain::ArriveByElevator()
{
    // Ride 1 goes up to the laboratory, ride 2 down to the tunnel.
    const int16_t trip = modGlobal.intElevatorTrip;
    if (trip != 1 && trip != 2)
        return;
    const Node arrival = trip == 1 ? Node{7, 9, 1} : Node{8, 14, 1};
    Step([] { modGlobal.intElevatorTrip = 0; });
    Step([this] { vb::SetVisible(*imgRight, true); });
    Step([this] { vb::SetVisible(*imgLeft, true); });
    Step([arrival] { modGlobal.MoveTo(arrival); });
    Step([arrival] { modGlobal.LoadLocationFile(modGlobal.LocationFilePath(arrival.world)); });
    Step([] { modTransition.LoadImage(); });
    Step([] { modGlobal.SpecialRequests(); });
}

void FrmMain::lblNext_Click()
{
    vb::Trap(QStringLiteral("frmMain.lblNext_Click"), [this] {
        if (BeforeTheWorkingTransporter()) {
            // The text good ending, page 2; its title stays.
            for (int i = kFirstGoodEndingParagraph; i < kFirstParagraphOfSecondPage; ++i)
                vb::SetVisible(*lblTheEnd(i), false);
            vb::SetVisible(*lblNext, false);
            for (size_t i = 0; i < kGoodEndingSecondPage.size(); ++i)
                ShowAt(*lblTheEnd(kFirstParagraphOfSecondPage + static_cast<int>(i)), kGoodEndingSecondPage.at(i));
            ShowAt(*lblTheEnd(3), {6773, 10500, 1785, 630});
            ShowPageButton(*lblTheEnd(kReturnLabel), kReturnLabelPlace);
            return;
        }

        switch (modGlobal.intIntroPage) {
        case 0:
            // From the first page through the introduction's movie to the page after it.
            vb::SetVisible(*lblNext, false);
            vb::SetVisible(*lblIntro(0), false);
            vb::SetVisible(*imgIntro, false);
            modGlobal.intIntroPage = 1;
            modMovies.ShowMovie(engine::kOldIntroMovie);
            ContinueAfterMovie(Continuation::Intro);
            break;
        case 1:
            modGlobal.intIntroPage = 2;
            for (int i = 1; i <= 3; ++i)
                vb::SetVisible(*lblIntro(i), false);
            vb::SetVisible(*lblNext, false);
            for (size_t i = 0; i < kIntroSecondPage.size(); ++i)
                ShowAt(*lblIntro(4 + static_cast<int>(i)), kIntroSecondPage.at(i));
            ShowPageButton(*lblStart, {9720, 8940, 2700, 375});
            break;
        default:
            break;
        }
    });
}

void FrmMain::ShowPageButton(vb::VbLabel& button, const vb::TwipsRect& at)
{
    button.SetForeColor(kPageButton);
    ShowAt(button, at);
}

void FrmMain::lblStart_Click()
{
    vb::Trap(QStringLiteral("frmMain.lblStart_Click"), [this] {
        for (int i = 4; i <= 6; ++i)
            vb::SetVisible(*lblIntro(i), false);
        vb::SetVisible(*imgIntro, false);
        vb::SetVisible(*lblStart, false);
        modGlobal.StartTheGame();
    });
}

void FrmMain::lblTheEnd_Click(int16_t /*index*/)
{
    vb::Trap(QStringLiteral("frmMain.lblTheEnd_Click"), [] { frmMain->ShowMainMenuWithItsMusic(); });
}

void FrmMain::lblNext_MouseMove()
{
    lblNext->SetForeColor(kPageButtonUnderTheMouse);
}

void FrmMain::lblStart_MouseMove()
{
    lblStart->SetForeColor(kPageButtonUnderTheMouse);
}

void FrmMain::lblTheEnd_MouseMove(int16_t index)
{
    if (index == kReturnLabel)
        lblTheEnd(kReturnLabel)->SetForeColor(kReturnLabelUnderTheMouse);
}

void FrmMain::imgIntro_MouseMove()
{
    lblNext->SetForeColor(kPageButton);
    lblStart->SetForeColor(kPageButton);
}

void FrmMain::lblIntro_MouseMove(int16_t /*index*/)
{
    imgIntro_MouseMove();
}
