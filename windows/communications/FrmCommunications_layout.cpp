// The communications view's controls, in pixels over its picture: the menu column, the code entry, the screen and
// the camera column.
#include "windows/communications/FrmCommunications.h"
#include "windows/communications/FrmCommunications_layout.h"

#include "engine/communications/CommCodes.h"
#include "engine/Palette.h"
#include "platform/widgets/LabelDescription.h"
#include "windows/console/DeskConsole.h"

#include <array>

namespace comm::view {

QString Name(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

vb::LabelDescription Text(const QString& name, const QRect& at, uint32_t fore, const QString& caption,
                          Qt::Alignment alignment, double points)
{
    vb::LabelDescription text = power::PageText(at, caption, fore);
    text.name = name;
    text.alignment = alignment;
    text.font = power::ConsoleFont(points);
    text.wordWrap = false;
    return text;
}

}  // namespace comm::view

namespace {

using comm::view::Name;
using comm::view::Text;
using palette::kBlack;
using palette::kCyan;
using palette::kGreen;
using palette::kRed;
using palette::kWhite;

// A plain coloured square or panel: its colour is all it shows. The code entry's squares are always there.
vb::LabelDescription Square(const QString& name, const QRect& at, uint32_t colour, bool visible = true)
{
    vb::LabelDescription square = Text(name, at, colour);
    square.back = colour;
    square.visible = visible;
    return square;
}

// Red on black, bold and centred: the code entry's button, and the place the entered coordinates name on the map.
vb::LabelDescription RedOnBlack(const QString& name, const QRect& at, const QString& caption)
{
    vb::LabelDescription label = power::PageValue(at, caption, kRed);
    label.name = name;
    return label;
}

vb::LabelDescription TryButton()
{
    vb::LabelDescription button =
        RedOnBlack(QStringLiteral("lblTryCode"), QRect(88, 432, 174, 15), QStringLiteral("ENTER COORDINATES"));
    button.cursor = Qt::PointingHandCursor;
    return button;
}

// The destination's and the logs' text, over the content area.
vb::LabelDescription DestinationText()
{
    vb::LabelDescription text = Text(QStringLiteral("lblDestination"), QRect(304, 132, 541, 313), kWhite);
    text.wordWrap = true;
    return text;
}

// The lines are given in pixels; VbLine takes twips.
vb::VbLine* Line(QWidget* form, int x1, int y1, int x2, int y2, uint32_t colour)
{
    auto* line = new vb::VbLine(form, vb::PixelsToTwips(x1), vb::PixelsToTwips(y1), vb::PixelsToTwips(x2),
                                vb::PixelsToTwips(y2));
    line->SetBorderColor(colour);
    return line;
}

}  // namespace

void FrmCommunications::LayOutPages()
{
    lblTryCode = vb::MakeLabel(this, TryButton());
    imgRed = new vb::VbImage(this);
    imgBlue = new vb::VbImage(this);
    imgGreen = new vb::VbImage(this);
    imgLeft = new vb::VbImage(this);
    imgRight = new vb::VbImage(this);
    lblDestination = vb::MakeLabel(this, DestinationText());
    lblCorrectCoord = vb::MakeLabel(this, RedOnBlack(QStringLiteral("lblCorrectCoord"), QRect(444, 328, 253, 17),
                                                     QStringLiteral("{1030} Energy Storage Room")));
    lblMessages = vb::MakeLabel(this, Text(QStringLiteral("lblMessages"), QRect(320, 440, 509, 17), kCyan,
                                           QStringLiteral("0% of target"), Qt::AlignCenter, 9.75));
    txtBootPanel = new QPlainTextEdit(this);

    setObjectName(QStringLiteral("frmCommunications"));
    setWindowTitle(QStringLiteral("Communications Panel"));
    SetFrame(vb::Frame::None);
    setFixedSize(1022, 768);
    vb::SetBackColor(*this, kBlack);
    setMouseTracking(true);  // Form_MouseMove: the hover colours go back over the bare picture

    // Behind everything else: the entry panel's frame and face, and the palette's shades, each under its colour.
    vb::MakeLabels(this, {
        {lblSecurity(4), Square(Name("lblSecurity", 4), QRect(60, 208, 221, 85), kBlack)},
        {lblSecurity(3), Square(Name("lblSecurity", 3), QRect(64, 212, 217, 85), palette::kCodePanel)},
    });
    static constexpr QPoint kPaletteAt[] = {{100, 328}, {152, 328}, {204, 328}, {100, 368}, {204, 368}, {152, 368}};
    static constexpr int kShadeLabel[] = {5, 6, 7, 8, 9, 0};  // lblSecurity(n) under palette square 0, 1 ...
    for (size_t square = 0; square < std::size(kShadeLabel); ++square) {
        const int index = kShadeLabel[square];
        lblSecurity(index) = vb::MakeLabel(this, Square(Name("lblSecurity", index),
                                                        QRect(kPaletteAt[square] + QPoint(4, 4), QSize(29, 25)),
                                                        palette::kPaletteShades.at(square)));
    }
    // The orange connectors between the code blocks, behind the blocks.
    SecureLine(0) = Line(this, 80, 228, 256, 228, comm::kOrange);
    SecureLine(1) = Line(this, 172, 268, 172, 228, comm::kOrange);
    SecureLine(4) = Line(this, 84, 268, 260, 268, comm::kOrange);

    static constexpr QPoint kBlockAt[] = {{68, 216},  {100, 216}, {208, 216}, {240, 216}, {68, 256},
                                          {100, 256}, {208, 256}, {240, 256}, {156, 236}};
    for (int index = 0; index <= 8; ++index)
        lblSecureBlock(index) = vb::MakeLabel(
            this, Square(Name("lblSecureBlock", index), QRect(kBlockAt[index], QSize(29, 25)), comm::kEmptyBlock));
    for (int index = 0; index <= 5; ++index) {
        vb::LabelDescription colour = Square(Name("lblColorBlock", index), QRect(kPaletteAt[index], QSize(29, 25)),
                                             comm::kPalette.at(static_cast<size_t>(index)));
        colour.cursor = Qt::PointingHandCursor;
        lblColorBlock(index) = vb::MakeLabel(this, colour);
    }

    // The menu column: one title for each menu, two items and the map.
    const auto menuName = [](int index, const QString& caption) {
        vb::LabelDescription name = Text(Name("lblMenuName", index), QRect(56, 56, 221, 17), kGreen, caption,
                                         Qt::AlignHCenter | Qt::AlignTop);
        name.font.setUnderline(true);
        return name;
    };
    const auto menuItem = [](int index) {
        vb::LabelDescription item =
            power::PageMenuItem(QRect(60, 96 + 32 * index, 221, 17), {}, Qt::AlignHCenter | Qt::AlignTop);
        item.name = Name("lblMenu", index);
        item.font = power::ConsoleFont();
        item.wordWrap = false;
        return item;
    };
    vb::LabelDescription map = Text(Name("lblMenu", 3), QRect(60, 176, 221, 17), kRed, QStringLiteral("Coordinate Map"),
                                    Qt::AlignHCenter | Qt::AlignTop);
    map.cursor = Qt::PointingHandCursor;
    map.visible = true;
    vb::MakeLabels(this, {
        {lblMenuName(0), menuName(0, QStringLiteral("Control System Menu"))},
        {lblMenuName(1), menuName(1, QStringLiteral("Communications Menu"))},
        {lblMenuName(2), menuName(2, QStringLiteral("Extended Log Menu"))},
        {lblMenu(0), menuItem(0)},
        {lblMenu(1), menuItem(1)},
        {lblMenu(3), map},
    });
    BorderLine(0) = Line(this, 56, 168, 288, 168, kGreen);
    BorderLine(1) = Line(this, 288, 52, 288, 456, kGreen);
    BorderLine(2) = Line(this, 860, 48, 860, 460, kGreen);
    BorderLine(3) = Line(this, 288, 276, 860, 276, kGreen);

    // The hot spots: invisible images over the picture.
    const std::pair<vb::VbImage*, QRect> hotSpots[] = {
        {imgRed, QRect(52, 484, 69, 69)},   {imgBlue, QRect(128, 484, 69, 69)},  {imgGreen, QRect(204, 484, 69, 69)},
        {imgLeft, QRect(0, 108, 53, 549)}, {imgRight, QRect(868, 450, 157, 209)},
    };
    for (const auto& [image, at] : hotSpots) {
        image->setGeometry(at);
        image->setCursor(Qt::PointingHandCursor);
    }

    // The content area, hidden until a menu item shows its part.
    vb::MakeLabels(this, {
        {lblComm(0), Text(Name("lblComm", 0), QRect(296, 60, 401, 17), kWhite)},
        {lblComm(1), Text(Name("lblComm", 1), QRect(708, 60, 141, 17), kWhite,
                          QStringLiteral("Build 16.19.230"), Qt::AlignRight | Qt::AlignTop)},
        {lblGrid(0), Text(Name("lblGrid", 0), QRect(436, 92, 281, 25), kWhite, {},
                          Qt::AlignHCenter | Qt::AlignTop, 15.75)},
    });
    for (int index = 0; index <= 47; ++index) {
        const int left = 320 + 32 * (index % 16);
        const int row = 52 * (index / 16);
        vb::MakeLabels(this, {
            {lblShift1(index),
             Square(Name("lblShift1", index), QRect(left, 296 + row, 29, 9), comm::kShiftCellColour, false)},
            {lblShift2(index),
             Square(Name("lblShift2", index), QRect(left, 316 + row, 29, 9), comm::kShiftCellColour, false)},
        });
    }
    txtBootPanel->setObjectName(QStringLiteral("txtBootPanel"));
    txtBootPanel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keys go to the view, which hands them back to the main window; the log is read by its scroll bar.
    txtBootPanel->setFocusPolicy(Qt::NoFocus);
    power::SetUpLogBox(*txtBootPanel, kWhite);

    // The camera column.
    for (int index = 0; index <= 2; ++index) {
        auto* camera = new vb::VbImage(this);
        camera->setObjectName(Name("imgCamera", index));
        camera->setGeometry(876, 60 + 136 * index, 130, 97);
        camera->setProperty("Tag", QStringLiteral("1"));
        imgCamera(index) = camera;
        vb::LabelDescription caption = Text(Name("lblCamera", index), QRect(880, 160 + 136 * index, 125, 17), kCyan,
                                            QStringLiteral("Camera %1").arg(index + 1), Qt::AlignHCenter | Qt::AlignTop, 9.75);
        caption.visible = true;
        lblCamera(index) = vb::MakeLabel(this, caption);
    }

    // In front: the code blocks and the palette over the panel and the shadows; the hot spots over everything.
    for (vb::VbLabel* block : lblSecureBlock)
        block->raise();
    for (vb::VbLabel* square : lblColorBlock)
        square->raise();
    for (vb::VbImage* spot : {imgRed, imgBlue, imgGreen, imgLeft, imgRight})
        spot->raise();
}
