// The heater console's controls and pages, in pixels over the desk picture's screen.
#include "windows/plant/FrmHeater.h"

namespace {

using power::PageButton;
using power::PageLine;
using power::PageText;

// The damaged report of the warning page: its readable parts broken by the bytes the memory unit lost.
const char* const kWarningReport[] = {
    "\xa4\xa7\xae\xa4",
    "Warning! Bad sectors were detected in the memory unit",
    "\xe6\xa9\xb1\xe6\xa9\xb1\xe6\xa9",
    " some data may have been lost. Run a full diagnostic of the unit as soon as maintenance allows. ",
    "Warning! Network drive could not be found. Warning! Safety settings could not be loaded. ",
    "Warning! Varia",
    "\xf7\xbf\xbc\xf7\xbf\xbc\xf7\xbf\xbc\xf7",
    "eeds surge peak: the safety override has been disabled. Warning! Safety override has been disabled: invalid settings may now damage the reactor. ",
    "\xdf\xb6\xfe\xdf\xb6\xfe\xdf\xb6\xfe\xdf\xb6\xfe",
    "rning! File not found. Warning! Log",
    "\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7",
    " exceeded limits. Contact maintenance personnel. ",
    "Warning! The ventilation and air ducts have bee",
    "\xa7\xae\xa4\xa7\xae\xa4\xa7\xae\xa4\xa7",
    "maged; heat and air may no longer be safely contained in all ducts and could bleed into other systems. ",
    "Damaged pipes: kit",
    "\xa9\xb1\xe6",
    "en (9), zero-point ener",
    "\xbf\xbc",
    "y plant (11), nano",
    "\xb6\xfe\xdf\xb6\xfe\xdf\xb6\xfe\xdf\xb6\xfe\xdf",
    " system (15), drai",
    "\xd7\xf0",
    "age (17), artil",
    "\xae\xa4\xa7\xae",
    "t room (",
    "\xb1\xe6",
    "), tun",
    "\xbc\xf7\xbf",
    " system (",
    "\xfe\xdf",
    "), communicat",
    "\xf0\xd8\xd7",
    "s room (31), heat exch",
    "\xa4\xa7\xae",
    "er (34), sew",
    "\xe6\xa9",
    " system (46), worm",
    "\xf7\xbf",
    "le (72), energy sto",
    "\xdf\xb6\xfe",
    "e (87), ",
    "\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8\xd7\xf0\xd8",
    " (",
    "\xa7\xae",
    ")",
    "\xa9\xb1\xe6\xa9\xb1\xe6",};

// Joins every part of kWarningReport, in order, into the warning page's caption. Each part is read
// as Latin-1, so every byte becomes one character with the same code.
QString WarningReport()
{
    QString text;
    for (const char* part : kWarningReport)
        text += QString::fromLatin1(part);
    return text;
}

// The pipe page's description: three readable pieces with two Latin-1 byte runs between them,
// joined into one caption for lblPipes(2), which is 45 pixels tall.
QString PipeDescription()
{
    return QStringLiteral("These settings are used to manage the flow of he") + QString::fromLatin1("\xb1\xd7\xbf\xa7\xdf\xe6\xf0\xbc") +
           QStringLiteral("nd air for ") + QString::fromLatin1("\xae\xb6\xa9\xd8\xf7\xa4\xfe\xb1\xd7") +
           QStringLiteral("energy storage. The piping system has been damaged and may not work as expected.");
}

// Makes one selector or multiplier of the power page at the given rectangle, with an optional
// caption and a pointing-hand cursor to mark it as clickable. It starts hidden, so it appears only
// when the power page shows its controls.
power::DeskShape* PageShape(QWidget* form, const QRect& at, const QString& caption = {})
{
    auto* shape = new power::DeskShape(form, caption);
    shape->setGeometry(at);
    shape->setCursor(Qt::PointingHandCursor);
    vb::SetVisible(*shape, false);
    return shape;
}

// The warning page's button: black on a console button's colour, lighting up under the pointer.
vb::LabelDescription ErrorButton(const QRect& at, const QString& caption)
{
    // Starts as black page text, then takes the rest background and centred text, so it looks like
    // a console button rather than plain text.
    vb::LabelDescription button = PageText(at, caption, palette::kBlack);
    button.back = palette::kButtonRestBack;
    button.alignment = Qt::AlignCenter;
    return button;
}

// Makes one hidden token list, 90 by 24 pixels. The ConnectLine positions in LayOutPages count on
// the 90-pixel width, since each line starts at a list's right edge.
QComboBox* PagePipeList(QWidget* form, int left, int top)
{
    auto* list = new QComboBox(form);
    list->setGeometry(left, top, 90, 24);
    list->setEditable(false);  // a token is picked, never typed
    vb::SetVisible(*list, false);
    return list;
}

// Page columns and rows, in pixels, over the desk picture's screen.
constexpr int kLeft = 60;
// Full page width, so the rules and wide texts run from x 60 to 780.
constexpr int kWidth = 720;
// The 220-pixel names from kLeft end at 280, leaving 10 pixels before the values at 290.
constexpr int kValueLeft = 290;
// Rows are 25 pixels apart: RowTop(3) is 150 + 75 = 225, the Power Drain Level row, and RowTop(8)
// is 350.
constexpr int RowTop(int row) { return 150 + 25 * row; }  // row 0 "Programmed Default:"

}  // namespace

// Creates every control of the three pages, then hands each page its controls; the controls must
// exist before the page lists take them.
void FrmHeater::LayOutPages()
{
    // The rule under the power page's description, which ends at 75 + 60 = 135, and above row 0 at
    // 150.
    PowerLine = PageLine(this, kLeft, 140, kLeft + kWidth, 140);
    setFont(power::ConsoleFont(10));
    // Left of the round buttons, which share the bottom row.
    constexpr int kRightOfTheButtons = power::kDeskGreenButton.left() - 8;
    // The value column of rows 0 to 6. The level button and the override text get 120 pixels; the
    // numeric values get 100.
    vb::MakeLabels(this, {
        {lblPowerCheck, PageButton({kValueLeft, RowTop(0), 120, 20})},
        {lblFrequency, PageText({kValueLeft, RowTop(1), 100, 20})},
        {lblPort, PageText({kValueLeft, RowTop(2), 100, 20})},
        {lblPowerDrainLevel, PageText({kValueLeft, RowTop(3), 100, 20})},
        {lblSurgePeak, PageText({kValueLeft, RowTop(4), 100, 20})},
        {lblVariance, PageText({kValueLeft, RowTop(5), 100, 20})},
        {lblOverride, PageText({kValueLeft, RowTop(6), 120, 20})},
    });
    // Selectors sit at x 400, just right of the 100-wide values (290 to 390), one beside each of
    // rows 3 to 5: drain, surge and variance.
    shpPowerDrain = PageShape(this, {kValueLeft + 110, RowTop(3), 18, 18});
    shpSurge = PageShape(this, {kValueLeft + 110, RowTop(4), 18, 18});
    shpVariance = PageShape(this, {kValueLeft + 110, RowTop(5), 18, 18});
    // Multipliers at x 460, 60 by 20 each, sit on rows 3 to 5 beside the selectors.
    shp2x = PageShape(this, {kValueLeft + 170, RowTop(3), 60, 20}, QStringLiteral("x2"));
    shp5x = PageShape(this, {kValueLeft + 170, RowTop(4), 60, 20}, QStringLiteral("x5"));
    shpHalfx = PageShape(this, {kValueLeft + 170, RowTop(5), 60, 20}, QStringLiteral("x0.5"));
    // ENGAGE sits at RowTop(7) + 5 = 330 and the status line at RowTop(8) + 10 = 360, with its
    // width stopping short of the round buttons. The warning and pipe page labels are made in the
    // same call and cover the same screen area as the power page's rows.
    vb::MakeLabels(this, {
        {lblEngage, PageButton({kValueLeft, RowTop(7) + 5, 120, 20}, QStringLiteral("ENGAGE"))},
        {lblStatus, PageText({kLeft, RowTop(8) + 10, kRightOfTheButtons - kLeft, 70})},
        {lblWarning, PageText({kLeft, 25, kWidth, 290}, WarningReport())},
        {lblEngagePipes, PageButton({kLeft, 330, 100, 20}, QStringLiteral("ENGAGE"))},
        {lblPower(0), PageText({kLeft, 25, kWidth, 20}, QStringLiteral("Energy Storage Room: Power Settings"))},
        {lblPower(1), PageText({kLeft, 50, kWidth, 20}, QStringLiteral("Build 63.1170"))},
        {lblPower(2), PageText({kLeft, 75, kWidth, 60},
                               QStringLiteral("These settings specify the type of power delivered by the zero-point "
                                              "energy plant. Use with caution: incorrect settings may damage the "
                                              "plant."))},
        {lblPower(3), PageText({kLeft, RowTop(0), 220, 20}, QStringLiteral("Programmed Default:"))},
        {lblPower(4), PageText({kLeft, RowTop(1), 220, 20}, QStringLiteral("Frequency:"))},
        {lblPower(5), PageText({kLeft, RowTop(2), 220, 20}, QStringLiteral("Port:"))},
        {lblPower(6), PageText({kLeft, RowTop(3), 220, 20}, QStringLiteral("Power Drain Level:"))},
        {lblPower(7), PageText({kLeft, RowTop(4), 220, 20}, QStringLiteral("Surge Peak:"))},
        {lblPower(8), PageText({kLeft, RowTop(5), 220, 20}, QStringLiteral("Acceptable Variance:"))},
        {lblPower(9), PageText({kLeft, RowTop(6), 220, 20}, QStringLiteral("Safety Override:"))},
        {lblMenu(0), PageText({kLeft, 325, kWidth, 40},
                              QStringLiteral("There has been an error and the menu system could not be loaded. "
                                             "Please contact maintenance personnel for assistance."))},
        {lblMenu(1), ErrorButton({kLeft, 375, 130, 20}, QStringLiteral("Error #2158"))},
        // Pipe page: each row reads from the right, list 4 holding the first token, the "<" at its left end.
        {lblPipes(0), PageText({kLeft, 25, kWidth, 20}, QStringLiteral("Energy Storage Room: Pipe Settings"))},
        {lblPipes(1), PageText({kLeft, 50, kWidth, 20}, QStringLiteral("Build 63.1170"))},
        {lblPipes(2), PageText({kLeft, 75, kWidth, 45}, PipeDescription())},
        {lblPipes(5), PageText({kLeft, 135, kWidth, 20},
                               QStringLiteral("Cooling System (piping heat out of the base)"))},
        {lblPipes(3), PageText({kLeft, 165, 120, 20}, QStringLiteral("Pipe Route:"))},
        {lblPipes(8), PageText({kLeft + 130, 167, 20, 20}, QStringLiteral("<"))},
        {lblPipes(6), PageText({kLeft, 225, kWidth, 20},
                               QStringLiteral("Atmosphere System (air circulation control)"))},
        {lblPipes(7), PageText({kLeft, 255, 120, 20}, QStringLiteral("Pipe Route:"))},
        {lblPipes(9), PageText({kLeft + 130, 257, 20, 20}, QStringLiteral("<"))},
        {lblPipes(4), PageText({kLeft + 120, 330, kRightOfTheButtons - kLeft - 120, 40})},
    });
    // Lists start at x 215 and step 110, so list 0 spans 215 to 305 and list 4 starts at 655. The
    // "<" at kLeft + 130 ends at 210, just left of list 0.
    constexpr int kFirstList = kLeft + 155;
    constexpr int kListStep = 110;
    for (int slot = 0; slot <= 4; ++slot) {
        // The cooling row's lists at y 163 line up with its Pipe Route label at 165; the air row's
        // lists at 253 line up with its label at 255.
        cboCoolPipe(slot) = PagePipeList(this, kFirstList + kListStep * slot, 163);
        cboAirPipe(slot) = PagePipeList(this, kFirstList + kListStep * slot, 253);
    }
    // Four lines join the five cooling lists. Gap 0 runs from 305, list 0's right edge, to 325,
    // list 1's left edge, at y 175, the middle of a list (163 + 12). The air row gets no
    // connecting lines.
    for (int gap = 0; gap <= 3; ++gap) {
        const int x = kFirstList + kListStep * gap + 90;
        ConnectLine(gap) = PageLine(this, x, 175, x + kListStep - 90, 175);
    }
    // Section rules: 128 under the description (75 + 45 = 120), 212 between the cooling row and
    // the Atmosphere heading at 225, and 300 between the air lists (ending at 277) and ENGAGE at
    // 330.
    PipeLine(0) = PageLine(this, kLeft, 128, kLeft + kWidth, 128);
    PipeLine(1) = PageLine(this, kLeft, 212, kLeft + kWidth, 212);
    PipeLine(2) = PageLine(this, kLeft, 300, kLeft + kWidth, 300);

    // Every control made above goes to exactly one page; whole arrays such as lblPower or
    // cboCoolPipe are added at once.
    powerPage_ << lblPower << PowerLine << lblPowerCheck << lblFrequency << lblPort << lblPowerDrainLevel
               << lblSurgePeak << lblVariance << lblOverride << shpPowerDrain << shpSurge << shpVariance << shp2x
               << shp5x << shpHalfx << lblEngage << lblStatus;
    warningPage_ << lblWarning << lblMenu;
    pipePage_ << lblPipes << lblEngagePipes << ConnectLine << PipeLine << cboCoolPipe << cboAirPipe;
}
