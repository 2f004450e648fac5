// The wormhole console's controls and pages, in pixels over the desk picture's screen.
#include "windows/wormhole/FrmWormhole.h"

#include "engine/wormhole/WormholeRules.h"

#include <QFont>

namespace {

using power::PageButton;
using power::PageText;

constexpr int kLeft = 60;
constexpr int kWidth = 720;
// The texts that reach down to the round buttons end left of them: a label over a button would take its clicks.
constexpr int kLogWidth = power::kDeskGreenButton.left() - 8 - kLeft;
// The boot and creation logs end above the round buttons instead, so that each step's line, dots and result stand
// on one line across the screen.
constexpr int kStepLogTop = 95;
constexpr int kStepLogHeight = power::kDeskGreenButton.top() - 8 - kStepLogTop;

// A block of colour: a code block, a palette colour, a swatch or a panel under them.
vb::LabelDescription ColourBlock(const QRect& at, uint32_t colour, const QString& caption = {})
{
    vb::LabelDescription block = PageText(at, caption, palette::kBlack);
    block.back = colour;
    return block;
}

// Where the pages' rows and columns lie on the desk's screen, in pixels.
constexpr int kPowerRowTop = 120;
constexpr int kPowerRowStep = 28;
constexpr int kBlockStep = 48;
constexpr int kBlockSize = 40;
constexpr int kCodeTop = 110;
constexpr int kPaletteTop = 185;

}  // namespace

void FrmWormhole::LayOutPages()
{
    setFont(power::ConsoleFont(10));

    vb::MakeLabels(this, {
        {lblBootPanel, PageButton({kLeft, 60, 320, 20}, BootButtonAtRest())},
        {lblBootStatus, PageText({kLeft, kStepLogTop, kWidth, kStepLogHeight},
                                 QStringLiteral("No connection could be made to the electronic security door. The "
                                                "current status could not be determined."))},
        {lblAttempt, PageText({kLeft, 100, kWidth, 230}, power::EvacuationNotice())},
        {lblAttemptResult, PageText({kLeft, 350, kLogWidth, 40},
                                    QStringLiteral("Error 428: Invalid Wormhole Status. The door cannot be opened."))},
        {lblTryCode, PageButton({kLeft, 260, 200, 20}, QStringLiteral("ATTEMPT CODE"))},
        {lblMenu(0), PageText({kLeft, 25, kWidth, 20}, QStringLiteral("Error 3131: Panel Interface Not Available"))},
        {lblMenu(1), power::PageMenuItem({kLeft, 60, 250, 22}, QStringLiteral("OPEN SECURITY DOOR"))},
        {lblMenu(2), power::PageMenuItem({kLeft + 270, 60, 250, 22}, QStringLiteral("ENGAGE WORMHOLE"))},
        // Power settings page: two columns of a name and its value.
        {lblWormhole(0), PageText({kLeft, 25, kWidth, 20}, QStringLiteral("Wormhole Transporter: Power Settings"))},
        {lblWormhole(1), PageText({kLeft, 50, kWidth, 20}, QStringLiteral("Build 63.1170"))},
        {lblWormhole(2), PageText({kLeft, 75, kWidth, 20},
                                  QStringLiteral("The current settings for the wormhole transporter are:"))},
    });
    const struct {
        const char* name;
        const char* value;
    } rows[] = {
        {"Frequency:", "2000"},     {"Port:", "1749"},          {"Power Drain:", "1000"},  {"Surge Peak:", "1160"},
        {"Variance:", "200"},       {"Burst Rate:", "49.72"},   {"Max Diameter:", "1541.7"},
        {"Target Length:", "170"},  {"SMUV:", "1910"},          {"Quality %:", "78.91"},
    };
    for (int index = 0; index <= 9; ++index) {
        const int column = index / 5;
        const int top = kPowerRowTop + kPowerRowStep * (index % 5);
        const int left = kLeft + 370 * column;
        vb::MakeLabels(this, {
            {lblWormhole(3 + index), PageText({left, top, 160, 20}, QString::fromLatin1(rows[index].name))},
            {lblWormholeCheck(index), PageButton({left + 170, top, 120, 20}, QString::fromLatin1(rows[index].value))},
        });
    }

    // Security page. The panels under the code blocks and under the palette carry a caption the first block covers,
    // in small print.
    QFont small = font();
    small.setPointSize(7);
    vb::LabelDescription codePanel = ColourBlock({kLeft, kCodeTop, 9 * kBlockStep + 8, kBlockSize + 16}, palette::kCodePanel,
                                          QStringLiteral("Label2"));
    codePanel.font = small;
    vb::LabelDescription palettePanel = ColourBlock({kLeft, kPaletteTop, 5 * kBlockStep + 8, kBlockSize + 16},
                                             palette::kBlack, QStringLiteral("Label2"));
    palettePanel.font = small;
    vb::MakeLabels(this, {
        {lblSecurity(0), PageText({kLeft, 25, kWidth, 20}, QStringLiteral("Wormhole Transporter: Security Center"))},
        {lblSecurity(1), PageText({kLeft, 50, kWidth, 20}, QStringLiteral("Build 63.1172"))},
        {lblSecurity(2), PageText({kLeft, 75, kWidth, 20},
                                  QStringLiteral("Please enter the security code to unlock the door:"))},
        {lblSecurity(3), codePanel},
        {lblSecurity(4), palettePanel},
    });
    // The swatches: the palette's colours in their dark shades.
    for (int index = 0; index <= 4; ++index)
        lblSecurity(5 + index) =
            vb::MakeLabel(this, ColourBlock({kLeft + 5 * kBlockStep + 30 + 32 * index, kPaletteTop + 16, 24, 24},
                                            palette::kPaletteShades.at(static_cast<size_t>(index))));
    for (int block = 0; block <= 8; ++block)
        lblSecureBlock(block) = vb::MakeLabel(
            this, ColourBlock({kLeft + 8 + kBlockStep * block, kCodeTop + 8, kBlockSize, kBlockSize},
                              power::kCodeBlockEmpty));
    for (int index = 0; index <= 4; ++index) {
        vb::LabelDescription colour = ColourBlock({kLeft + 8 + kBlockStep * index, kPaletteTop + 8, kBlockSize, kBlockSize},
                                           static_cast<uint32_t>(power::kCodePalette.at(static_cast<size_t>(index))));
        colour.cursor = Qt::PointingHandCursor;
        lblColorBlock(index) = vb::MakeLabel(this, colour);
    }
    const int frameLeft = kLeft - 4;
    const int frameRight = kLeft + 9 * kBlockStep + 12;
    const int frameTop = kCodeTop - 4;
    const int frameBottom = kCodeTop + kBlockSize + 20;
    SecureLine(0) = power::PageLine(this, frameLeft, frameTop, frameRight, frameTop);
    SecureLine(1) = power::PageLine(this, frameRight, frameTop, frameRight, frameBottom);
    SecureLine(2) = power::PageLine(this, frameLeft, frameBottom, frameRight, frameBottom);
    SecureLine(3) = power::PageLine(this, frameLeft, frameTop, frameLeft, frameBottom);

    // The panels lie under what they frame, their captions under the first block.
    for (vb::VbLabel* underlay : {lblSecurity(3), lblSecurity(4)}) {
        underlay->setContentsMargins(12, 20, 0, 0);
        underlay->lower();
    }

    bootPage_ << lblBootStatus << lblBootPanel;
    menuPage_ << lblAttempt << lblMenu;
    resultLine_ << lblAttemptResult;
    powerPage_ << lblWormhole << lblWormholeCheck;
    securityPage_ << lblTryCode << lblSecurity << lblSecureBlock << lblColorBlock << SecureLine;
}
