#include "windows/mainwindow/FrmMain.h"

#include "engine/Palette.h"
#include "engine/StoryTexts.h"
#include "engine/ZipEntries.h"
#include "platform/widgets/LabelDescription.h"

#include <QFont>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using palette::kBlack;
using palette::kCompassCross;
using palette::kCompassDot;
using palette::kPageButton;
using palette::kWhite;

// The window: 15360 x 11520 twips.
constexpr int kFormWidth = 15360;
constexpr int kFormHeight = 11520;

const QString kBard = QStringLiteral("Bard");
const QString kBauhaus = QStringLiteral("Bauhaus");
const QString kTempus = QStringLiteral("Tempus Sans ITC");
const QString kCenturyGothic = QStringLiteral("Century Gothic");

using Twips = vb::TwipsRect;

const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
const Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QFont GameFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

void Place(QWidget& control, const QString& name, const Twips& at, bool visible)
{
    control.setObjectName(name);
    vb::SetTwipsGeometry(control, at.left, at.top, at.width, at.height);
    vb::SetVisible(control, visible);
}

// How a kind of label of the window looks. Font sizes are in pixels: the window is a fixed 1024 x 768 picture, so
// text must fit it whatever the screen's dpi.
vb::LabelDescription Style(const QString& family, int pixelSize, uint32_t colour, Qt::Alignment alignment = kTopLeft,
                    bool wordWrap = false)
{
    return {.units = vb::Units::Twips,
            .fore = colour,
            .alignment = alignment,
            .font = GameFont(family, pixelSize),
            .wordWrap = wordWrap};
}

// A label of `style`, as the window was drawn in twips.
vb::LabelDescription Row(vb::LabelDescription style, const QString& name, const QString& caption, const Twips& at, bool visible)
{
    style.name = name;
    style.at = QRect(at.left, at.top, at.width, at.height);
    style.caption = caption;
    style.visible = visible;
    return style;
}

vb::VbImage* NewImage(QWidget* parent, const QString& name, const Twips& at)
{
    auto* image = new vb::VbImage(parent);
    Place(*image, name, at, false);
    return image;
}

vb::VbPictureBox* NewPictureBox(QWidget* parent, const QString& name, const Twips& at)
{
    auto* box = new vb::VbPictureBox(parent);
    Place(*box, name, at, false);
    return box;
}

// ---- Main menu ----

struct MenuItem {
    const char* caption;
    int left;
    int top;
};

const std::array<MenuItem, 11> kMenuItems = {{
    {"Start a New Game", 2340, 2700},
    {"Return to Game", 2340, 4500},
    {"Load a Saved Game", 2340, 3300},
    {"Settings", 2280, 5580},
    {"Walkthrough", 2340, 8760},
    {"Exit", 2340, 10440},
    {"Instructions and Controls", 2280, 6180},
    {"About the Game", 2340, 8040},
    {"Save Game", 2340, 3900},
    {"Bonus Material", 2340, 9360},
    {"View Animations", 2280, 6840},
}};
constexpr int kMenuItemWidth = 6645;
constexpr int kMenuItemHeight = 570;

// ---- Zip-to menu ----

constexpr int kZipEntryLeft = 60;
constexpr int kZipEntryHeight = 255;

}  // namespace

FrmMain::FrmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessarine v1.0"));
    setFixedSize(vb::TwipsToPixels(kFormWidth), vb::TwipsToPixels(kFormHeight));
    vb::SetBackColor(*this, kBlack);

    // Creation order is stacking order: pictures under the texts laid over them, hot spots over both, and the
    // picture boxes and frames on top, as the original's windowed controls stand above its drawn ones.
    CreateStoryPages();
    CreateMainMenu();
    CreateHotSpots();
    CreatePictureBoxes();
    CreateCompass();
    CreateZipMenu();
    CreateTimers();
    ConnectHandlers();
}

void FrmMain::CreateMainMenu()
{
    const vb::LabelDescription subtitle = Style(kBauhaus, 34, kWhite, kCentred);
    const std::array<vb::LabelDescription, 3> texts = {
        Row(Style(kBauhaus, 64, kWhite, kCentred), Indexed("lblText", 0), QStringLiteral("TESSARINE"),
            {3690, 540, 7965, 1155}, true),
        Row(subtitle, Indexed("lblText", 1), QStringLiteral("The  Secret  of  Kessenmoor"), {3915, 1620, 7515, 720},
            true),
        // Only a font probe for the start-up check.
        Row(subtitle, Indexed("lblText", 2), QString(), {3915, 2400, 7515, 720}, false),
    };
    for (int i = lblText.LBound(); i <= lblText.UBound(); ++i)
        lblText[i] = vb::MakeLabel(this, texts.at(static_cast<size_t>(i)));

    const vb::LabelDescription menuItem = Style(kBard, 28, kWhite);
    for (int i = lblMenu.LBound(); i <= lblMenu.UBound(); ++i) {
        const MenuItem& item = kMenuItems[i];
        lblMenu[i] = vb::MakeLabel(this, Row(menuItem, Indexed("lblMenu", i), QString::fromLatin1(item.caption),
                                             {item.left, item.top, kMenuItemWidth, kMenuItemHeight}, true));
    }
}

void FrmMain::CreateStoryPages()
{
    // The story code lays out each page's labels as it shows them; the pages keep the window's picture between
    // their texts, so every label but the page buttons starts without a rectangle of its own.
    const Twips laidOutWhenShown{0, 0, 0, 0};
    imgIntro = NewImage(this, QStringLiteral("imgIntro"), {2835, 2130, 9660, 7260});
    imgIntro->SetStretch(true);

    const vb::LabelDescription story = Style(kTempus, 15, kWhite, kTopLeft, true);
    lblIntro[0] = vb::MakeLabel(this, Row(Style(kBard, 22, kWhite, kTopLeft, true), Indexed("lblIntro", 0),
                                          story::IntroTitlePage(), laidOutWhenShown, false));
    for (int i = 1; i <= lblIntro.UBound(); ++i)
        lblIntro[i] = vb::MakeLabel(this, Row(story, Indexed("lblIntro", i),
                                              story::IntroParagraphs().at(static_cast<size_t>(i - 1)),
                                              laidOutWhenShown, false));

    const vb::LabelDescription pageButton = Style(kBauhaus, 18, kPageButton);
    lblNext = vb::MakeLabel(this, Row(pageButton, QStringLiteral("lblNext"), QStringLiteral("Next >>"),
                                      {11220, 8940, 1200, 375}, false));
    lblStart = vb::MakeLabel(this, Row(pageButton, QStringLiteral("lblStart"), QStringLiteral("Start the Game >>"),
                                       {9720, 8940, 2700, 375}, false));

    // The endings' titles and return label; their paragraphs follow.
    const vb::LabelDescription endingTitle = Style(kBauhaus, 30, kWhite, kCentred);
    const std::array<vb::LabelDescription, 4> endings = {
        Row(endingTitle, Indexed("lblTheEnd", 0), QStringLiteral("And So You Returned Home..."), laidOutWhenShown,
            false),
        Row(Style(kBauhaus, 15, kPageButton, kCentred), Indexed("lblTheEnd", 1),
            QStringLiteral("(click here to return to the menu)"), {5685, 11100, 3975, 330}, false),
        Row(endingTitle, Indexed("lblTheEnd", 2), QStringLiteral("And So You Stepped Through the Transporter..."),
            laidOutWhenShown, false),
        Row(endingTitle, Indexed("lblTheEnd", 3), QStringLiteral("The End"), laidOutWhenShown, false),
    };
    for (size_t i = 0; i < endings.size(); ++i)
        lblTheEnd[static_cast<int>(i)] = vb::MakeLabel(this, endings.at(i));
    for (int i = static_cast<int>(endings.size()); i <= lblTheEnd.UBound(); ++i)
        lblTheEnd[i] = vb::MakeLabel(this, Row(story, Indexed("lblTheEnd", i),
                                               story::GoodEndingParagraphs().at(static_cast<size_t>(i - 4)),
                                               laidOutWhenShown, false));

    lblEnding = vb::MakeLabel(this, Row(story, QStringLiteral("lblEnding"), QString(), laidOutWhenShown, false));
}

void FrmMain::CreateHotSpots()
{
    // The arrows at the rectangles a new game gives them; the ahead arrow is moved per node.
    imgLeft = NewImage(this, QStringLiteral("imgLeft"), kLeftArrow);
    imgRight = NewImage(this, QStringLiteral("imgRight"), kRightArrow);
    imgAhead = NewImage(this, QStringLiteral("imgAhead"), kAheadArrow);
    // Placed per node before it is ever shown; over the arrows, since it marks the more particular thing.
    imgPanel = NewImage(this, QStringLiteral("imgPanel"), {0, 0, 975, 975});
    imgRed = NewImage(this, QStringLiteral("imgRed"), {780, 7260, 1035, 1035});
    imgBlue = NewImage(this, QStringLiteral("imgBlue"), {1920, 7260, 1035, 1035});
    imgGreen = NewImage(this, QStringLiteral("imgGreen"), {3060, 7260, 1035, 1035});
}

void FrmMain::CreatePictureBoxes()
{
    const Twips wholeWindow{0, 0, kFormWidth, kFormHeight};
    picOldImage = NewPictureBox(this, QStringLiteral("picOldImage"), wholeWindow);
    picNewImage = NewPictureBox(this, QStringLiteral("picNewImage"), wholeWindow);
    // The slide copies from these two at the size of the picture each holds.
    picOldImage->SetAutoSize(true);
    picNewImage->SetAutoSize(true);
    picHolder = NewPictureBox(this, QStringLiteral("picHolder"), wholeWindow);
    picTarget = NewPictureBox(this, QStringLiteral("picTarget"), {0, 0, 480, 480});
    Picture1 = NewPictureBox(this, QStringLiteral("Picture1"), {0, 0, 480, 480});
}

void FrmMain::CreateCompass()
{
    fCompass = new vb::VbFrame(this, QStringLiteral("Compass"));
    fCompass->setFont(GameFont(kCenturyGothic, 11));
    fCompass->SetForeColor(kWhite);
    fCompass->SetBackColor(kBlack);
    Place(*fCompass, QStringLiteral("fCompass"), {120, 9900, 1560, 1560}, false);

    // Inside the frame, in twips from its corner: a cross, a dot per heading on a ring round its centre, and
    // the four letters just outside the cross.
    constexpr int kCentreX = 780;
    constexpr int kCentreY = 870;
    constexpr int kArm = 450;
    LineNorthSouth = new vb::VbLine(fCompass, kCentreX, kCentreY - kArm, kCentreX, kCentreY + kArm);
    LineNorthSouth->setObjectName(QStringLiteral("LineNorthSouth"));
    LineEastWest = new vb::VbLine(fCompass, kCentreX - kArm, kCentreY, kCentreX + kArm, kCentreY);
    LineEastWest->setObjectName(QStringLiteral("LineEastWest"));
    for (vb::VbLine* line : {LineNorthSouth, LineEastWest})
        line->SetBorderColor(kCompassCross);

    // Clockwise from north, in degrees, by index (heading - 1): N, E, S, W, NE, SE, SW, NW.
    constexpr std::array<int, 8> kBearings = {0, 90, 180, 270, 45, 135, 225, 315};
    constexpr int kRing = 345;
    constexpr int kDot = 120;
    for (int i = sLocation.LBound(); i <= sLocation.UBound(); ++i) {
        const double bearing = kBearings[i] * std::numbers::pi / 180;
        const int x = kCentreX + static_cast<int>(std::lround(kRing * std::sin(bearing)));
        const int y = kCentreY - static_cast<int>(std::lround(kRing * std::cos(bearing)));
        auto* dot = new vb::VbShape(fCompass, vb::ShapeKind::Circle);
        dot->SetFillColor(kCompassDot);
        dot->SetBorderColor(kCompassDot);
        dot->SetFilled(true);
        // Only the current heading's dot is shown, once a game has a heading.
        Place(*dot, Indexed("sLocation", i), {x - kDot / 2, y - kDot / 2, kDot, kDot}, false);
        sLocation[i] = dot;
    }

    const std::array<Twips, 4> kLetterPlaces = {{
        {kCentreX - 90, 225, 180, 180},
        {1245, kCentreY - 90, 180, 180},
        {kCentreX - 90, 1335, 180, 180},
        {135, kCentreY - 90, 180, 180},
    }};
    const QStringList kLetters = {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("W")};
    for (int i = lblCompass.LBound(); i <= lblCompass.UBound(); ++i)
        lblCompass[i] = vb::MakeLabel(fCompass, Row(Style(kCenturyGothic, 10, kWhite, Qt::AlignCenter),
                                                    Indexed("lblCompass", i), kLetters[i], kLetterPlaces[i], true));
}

void FrmMain::CreateZipMenu()
{
    frmZip = new vb::VbFrame(this, QStringLiteral("Zip-To Menu"));
    frmZip->setFont(GameFont(kCenturyGothic, 11));
    frmZip->SetForeColor(kWhite);
    frmZip->SetBackColor(kBlack);
    // Docked in the lower right with the first places only, as a game starts.
    Place(*frmZip, QStringLiteral("frmZip"), {11820, 9780, 3495, 1695}, false);

    for (int i = lblZip.LBound(); i <= lblZip.UBound(); ++i) {
        const mainwindow::ZipEntry& entry = mainwindow::kZipEntries.at(static_cast<size_t>(i));
        lblZip[i] = vb::MakeLabel(frmZip, Row(Style(kCenturyGothic, 11, mainwindow::RestColour(entry)),
                                              Indexed("lblZip", i), QString::fromLatin1(entry.caption),
                                              {kZipEntryLeft, entry.top, entry.width, kZipEntryHeight}, true));
    }
}

void FrmMain::CreateTimers()
{
    tmrSlide = new vb::VbTimer(this, QStringLiteral("frmMain.tmrSlide_Timer"), 40);
    tmrTurn = new vb::VbTimer(this, QStringLiteral("frmMain.tmrTurn_Timer"), 300);
    // Designed at 5000 ms; the form's load sets 10 ms.
    tmrMusicLoop = new vb::VbTimer(this, QStringLiteral("frmMain.tmrMusicLoop_Timer"), 5000);
    // 400 ms for the first continuation of a run; each tick sets 100 ms for the next.
    tmrVideo = new vb::VbTimer(this, QStringLiteral("frmMain.tmrVideo_Timer"), 400);
}
