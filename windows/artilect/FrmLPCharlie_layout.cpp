// The artilect console's controls and pages, in pixels over the desk picture's screen.
#include "windows/artilect/FrmLPCharlie.h"

#include "engine/artilect/ArtilectRules.h"

#include <QFont>

namespace {

using palette::kGreen;
using palette::kWhite;

// A text of a page in the console face, hidden until its page opens. Rectangles in pixels.
vb::LabelDescription Text(const QRect& at, const QString& caption, uint32_t fore, Qt::Alignment alignment = Qt::AlignLeft)
{
    // The console font replaces whatever font PageText chose, and AlignTop is always added to the
    // caller's horizontal alignment, so Qt::AlignRight becomes AlignRight | AlignTop.
    vb::LabelDescription text = power::PageText(at, caption, fore);
    text.font = power::ConsoleFont();
    text.alignment = alignment | Qt::AlignTop;
    return text;
}

// A value of the Power Control page, or one of its buttons, centred at the top of its box.
vb::LabelDescription Value(const QRect& at, const QString& caption, double points = 11.25)
{
    // Every value uses the rest fore colour and is centred horizontally; only the point size
    // varies, 11.25 unless the caller passes another.
    return power::PageValue(at, caption, palette::kLabelRestFore, Qt::AlignHCenter | Qt::AlignTop, points);
}

// Same as Value but built through PageValueButton; the two arrow buttons pass 12 points.
vb::LabelDescription ValueButton(const QRect& at, const QString& caption, double points = 11.25)
{
    return power::PageValueButton(at, caption, palette::kLabelRestFore, Qt::AlignHCenter | Qt::AlignTop, points);
}

vb::LabelDescription MenuItem(int top, const QString& caption)
{
    // Every menu item shares the right-hand column at x 688, 245 wide and 17 tall, so only the top
    // differs: the heading sits at 68, YES at 112 and NO at 140.
    vb::LabelDescription item = power::PageMenuItem({688, top, 245, 17}, caption, Qt::AlignHCenter | Qt::AlignTop);
    item.font = power::ConsoleFont();
    return item;
}

QPlainTextEdit* LogBox(QWidget* form, const QRect& at)
{
    // The box is parented to the form, which then owns and deletes it.
    auto* box = new QPlainTextEdit(form);
    box->setGeometry(at);
    power::SetUpLogBox(*box, kWhite);
    // The console face's lines stand taller than the lines the boxes were measured for.
    power::FitToWholeLines(*box);
    return box;
}

}  // namespace

// Sets the console's fixed 980 by 439 size and console font, then builds every page's controls and
// sorts them into page groups. The labels are built through the helpers above, which all end up
// with the console font except the speech text.
void FrmLPCharlie::LayOutPages()
{
    setFixedSize(980, 439);
    setFont(power::ConsoleFont());

    // Made apart from the label list because it lives in its own member; it joins the door page
    // through doorPage_ below.
    lblDoorCheck = vb::MakeLabel(this, ValueButton({168, 152, 94, 15}, QStringLiteral("UNLOCKED")));
    txtUnlockDoor = LogBox(this, {72, 400, 545, 33});
    cbArea = new QComboBox(this);
    txtIniMsgBox = LogBox(this, {72, 288, 545, 49});

    vb::LabelDescription menuHeading = Text({688, 68, 245, 17}, QStringLiteral("Artilect Interface"), kGreen, Qt::AlignHCenter);
    menuHeading.font.setUnderline(true);
    // The speech starts as the first comment's speech; its font is then swapped for Bauhaus at
    // 14.25 points, overriding the console font that Text set.
    vb::LabelDescription speech = Text({68, 100, 557, 245}, artilect::CommentOf(artilect::kFirstComment)->speech, kGreen);
    speech.font = QFont(QStringLiteral("Bauhaus"));
    speech.font.setPointSizeF(14.25);
    // Each pair fills a label slot with its description. The list order does not set grouping:
    // lblPower 11 and 12 sit between 4 and 5 here, yet all are grouped by index at the end.
    vb::MakeLabels(this, {
        {lblMenu(0), menuHeading},
        {lblMenu(1), MenuItem(112, QStringLiteral("YES"))},
        {lblMenu(2), MenuItem(140, QStringLiteral("NO"))},

        {lblCharlie(0), Text({68, 72, 333, 17}, QStringLiteral("Artilect Interface: Charlie Module"), kWhite)},
        {lblCharlie(1), Text({484, 72, 141, 17}, QStringLiteral("Build 73.2319.7"), kWhite, Qt::AlignRight)},
        {lblCharlie(2), speech},

        {lblLoad(0), Text({72, 72, 357, 17}, QStringLiteral("Artilect Interface: Load Balancing"), kWhite)},
        {lblLoad(1), Text({484, 72, 141, 17}, QStringLiteral("Build 63.1170"), kWhite, Qt::AlignRight)},
        // Four lines of the console face, whose lines stand taller than the 61 pixels the page once gave them.
        {lblLoad(2), Text({72, 104, 549, 72},
                          QStringLiteral("This interface is unlocked and is ready for processing. Please read the "
                                         "owner's manual before changing any settings; incorrect settings could melt "
                                         "the hardware and would void your warranty."),
                          kGreen)},

        {lblDoor(0), Text({72, 72, 357, 17}, QStringLiteral("Artilect Interface: Door Control"), kWhite)},
        {lblDoor(1), Text({480, 72, 141, 17}, QStringLiteral("Build 63.1170"), kWhite, Qt::AlignRight)},
        {lblDoor(2), Text({72, 104, 549, 33},
                          QStringLiteral("No connection could be made to the electronic security door. The current "
                                         "status could not be determined."),
                          kGreen)},
        {lblDoor(3), Text({72, 152, 94, 15}, QStringLiteral("Door Lock:"), kGreen)},

        {lblPower(0), Text({72, 72, 357, 17}, QStringLiteral("Artilect Interface: Power Control"), kWhite)},
        {lblPower(1), Text({480, 72, 141, 17}, QStringLiteral("Build 63.1170"), kWhite, Qt::AlignRight)},
        {lblPower(2), Text({72, 120, 297, 17}, QStringLiteral("Select Power Area to Configure:"), kGreen)},
        {lblPower(3), Text({72, 176, 169, 17}, QStringLiteral("Power Consumption:"), kGreen)},
        {lblPower(4), Value({240, 176, 57, 17}, QStringLiteral("-100"))},
        {lblPower(11), ValueButton({304, 176, 17, 17}, QStringLiteral("<"), 12)},
        {lblPower(12), ValueButton({328, 176, 17, 17}, QStringLiteral(">"), 12)},
        {lblPower(5), Text({400, 176, 161, 17}, QStringLiteral("Current Temp.:"), kGreen)},
        {lblPower(6), Value({560, 176, 57, 17}, QStringLiteral("-100"))},
        {lblPower(9), Text({72, 200, 113, 17}, QStringLiteral("Grid Status:"), kGreen)},
        {lblPower(10), ValueButton({216, 200, 81, 17}, QStringLiteral("OFF GRID"))},
        {lblPower(7), Text({400, 200, 161, 17}, QStringLiteral("Available Power:"), kGreen)},
        {lblPower(8), Value({584, 200, 33, 17}, QStringLiteral("100"))},
        {lblPower(13), ValueButton({72, 248, 197, 17}, QStringLiteral("INITIALIZE SETTINGS"))},
    });

    // Placed on the same row, y 120, as the "Select Power Area" prompt, to its right.
    cbArea->setGeometry(464, 120, 153, 23);
    cbArea->setEditable(false);  // an area is picked, never typed
    cbArea->setFont(power::ConsoleFont());
    // Hidden like the page labels until the power page opens.
    vb::SetVisible(*cbArea, false);

    conversation_ << lblCharlie;
    loadPage_ << lblLoad;
    doorPage_ << lblDoor << lblDoorCheck;
    doorLog_ << txtUnlockDoor;
    // The power page keeps only its heading, build line, prompt and area picker; the loop below
    // collects labels 3 through 13 (the values, arrows, grid button and INITIALIZE SETTINGS) as
    // the area's settings group.
    powerPage_ << lblPower(0) << lblPower(1) << lblPower(2) << cbArea;
    for (int index = 3; index <= 13; ++index)
        areaSettings_ << lblPower(index);
    powerLog_ << txtIniMsgBox;
}
