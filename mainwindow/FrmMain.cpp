/*
 * Builds the game's one main window, a fixed-size black form, from constant tables. It holds the
 * title and main menu, the introduction and ending pages, the direction hot spots, the picture
 * boxes, the compass, the zip-to menu and the timers. The constructor runs one Create step per
 * group in a fixed order, because a control created later paints over one created earlier, and
 * wires the handlers last. Every Create step uses the same helpers, which name a control
 * name(index), set its twips rectangle and visibility, and style labels from a LabelStyle.
 */
#include "mainwindow/FrmMain.h"

#include "engine/Palette.h"
#include "mainwindow/ZipEntries.h"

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
// The whole-window picture boxes and the setFixedSize call below both use these two sizes.
constexpr int kFormHeight = 11520;

// QFont falls back to another installed family when a named one is missing.
const QString kBard = QStringLiteral("Bard");
const QString kBauhaus = QStringLiteral("Bauhaus");
const QString kTempus = QStringLiteral("Tempus Sans ITC");
const QString kCenturyGothic = QStringLiteral("Century Gothic");

using Twips = vb::TwipsRect;

// Sizes are in pixels: the window is a fixed 1024 x 768 picture, so text must fit it whatever the screen's dpi.
struct LabelStyle {
    // A reference, not a copy: each style must name a string that outlives it, as the
    // namespace-scope family constants above do.
    const QString& family;
    int pixelSize;
    // A palette value, passed to the label's SetForeColor.
    uint32_t colour;
    // By default the text is a single line at the top left; story paragraphs turn wordWrap on so
    // their long text breaks within the label's width.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
};

// Centres the text across the label but keeps it at the top, so a label taller than its text keeps
// the text at its upper edge.
const Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// Gives an indexed control its name, e.g. Indexed("lblMenu", 3) gives lblMenu(3), matching the
// array element that holds it.
QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Sizes the font in pixels, not points, so a 28 pixel menu caption keeps its size whatever the
// screen's dpi.
QFont GameFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

// Shared by every control here: object name, then the twips rectangle relative to the parent, then
// visibility.
void Place(QWidget& control, const QString& name, const Twips& at, bool visible)
{
    control.setObjectName(name);
    vb::SetTwipsGeometry(control, at.left, at.top, at.width, at.height);
    vb::SetVisible(control, visible);
}

// Applies every LabelStyle field, then names, places and shows or hides the label through Place;
// the parent may be the form or one of its frames, and the rectangle is relative to that parent.
vb::VbLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, const Twips& at,
                      const LabelStyle& style, bool visible)
{
    // An empty caption leaves the label blank, as with lblEnding and the final-quote labels.
    auto* label = new vb::VbLabel(parent, caption);
    label->setFont(GameFont(style.family, style.pixelSize));
    label->SetForeColor(style.colour);
    label->setAlignment(style.alignment);
    label->setWordWrap(style.wordWrap);
    Place(*label, name, at, visible);
    return label;
}

// Images start hidden with no picture; only their name and rectangle are set here.
vb::VbImage* NewImage(QWidget* parent, const QString& name, const Twips& at)
{
    auto* image = new vb::VbImage(parent);
    Place(*image, name, at, false);
    return image;
}

// Picture boxes likewise start hidden.
vb::VbPictureBox* NewPictureBox(QWidget* parent, const QString& name, const Twips& at)
{
    auto* box = new vb::VbPictureBox(parent);
    Place(*box, name, at, false);
    return box;
}

// ---- Main menu ----

struct MenuItem {
    // Caption, then the item's left and top in twips; every item shares one width and one height.
    const char* caption;
    int left;
    int top;
};

// Listed by index, which becomes the label's lblMenu(index) name; screen order comes from the tops
// alone, so index 8, Save Game at 3900, stands between Load at 3300 and Return at 4500.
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
// From a left edge of 2340, an item reaches 8985 across the 15360 twip window.
constexpr int kMenuItemWidth = 6645;
// With items 570 high and tops 600 apart, neighbours such as Start at 2700 and Load at 3300 leave
// 30 twips between them.
constexpr int kMenuItemHeight = 570;

// ---- Story pages ----

const QString kIntroTitlePage = QStringLiteral(
    "On January 16, 3118 you set out for a planet known as Kessenmoor...and discovered rubble where a planet once "
    "had been. It was the ultimate disaster.");

// The introduction's six paragraphs: three on the first page, three on the second.
const std::array<QString, 6> kIntroParagraphs = {
    QStringLiteral(
        "     In 2818 a fierce civil war erupted in the galaxy, and for three centuries the worlds of the ancient "
        "alliance were cut off from each other. Records were lost, routes forgotten, and many far colonies faded "
        "into legend."),
    QStringLiteral(
        "     On January 16, 3118 you set out for a planet known as Kessenmoor. Before the war it had been the home "
        "of a small but brilliant research colony, famous for its work on the nature of space itself. Its last "
        "messages spoke of a laboratory built to outlast any disaster. Then the messages stopped, and in the chaos "
        "of the war nobody ever went to find out why. For most, Kessenmoor became little more than a name on old "
        "charts."),
    QStringLiteral(
        "     Five years ago, however, a breakthrough was made in the old archives of the capital. A team of "
        "historians recovered a damaged data crystal that held the final reports of the Kessenmoor colony. Most of "
        "the files were corrupt beyond repair, but a few fragments could still be read. They told of a star close "
        "to the planet that had grown unstable, of frantic research into means to move people across great "
        "distances at once, and of a secret base hidden deep beneath the surface. The fragments ended in the middle "
        "of a sentence. The find caused a sensation, and the Council decided that one scout ship should be sent to "
        "learn what had become of the colonists."),
    QStringLiteral(
        "     Your mission was to visit Kessenmoor and discover if anyone was still alive. You were chosen because "
        "you had flown alone into the old frontier regions more than once and had always come back. Your orders "
        "were quite simple: find the colony, record all you could, and bring home safely any survivors or, failing "
        "that, the truth about what had happened to them."),
    QStringLiteral(
        "     Some time over the past 300 years a nearby star had erupted, and when you reached the system there was "
        "no planet left to land on. Where Kessenmoor should have been, you found only a wide ring of drifting "
        "rocks, ice and dust circling a dying sun."),
    QStringLiteral(
        "     After a long search, however, you made a discovery. On one of the largest fragments, a slab of rock "
        "hundreds of miles across, your scanners picked up the faint outline of buildings and a trickle of power. "
        "The secret base had survived. You set your ship down in a crater beside it, sealed your suit, and stepped "
        "out onto what was left of Kessenmoor."),
};

// Where the introduction's paragraphs stand: the first page's three, then the second page's.
const std::array<Twips, 6> kIntroParagraphPlaces = {{
    {2940, 2220, 9465, 1110},
    {2940, 3420, 9465, 2130},
    {2940, 5700, 9465, 3270},
    {2940, 2280, 9465, 1770},
    {2940, 4200, 9465, 1410},
    {2940, 5820, 9465, 1830},
}};

// The text good ending's ten paragraphs (lblTheEnd 4 to 13): seven on its first page, three on its second.
const std::array<QString, 10> kGoodEndingParagraphs = {
    QStringLiteral(
        "    After stepping through the wormhole transporter on Kessenmoor you found yourself on another world, "
        "standing in a quiet hall under a pale green sky. The air was warm and smelled of rain. For a time you "
        "could not move: the transporter had worked, and you were still alive."),
    QStringLiteral(
        "    The hall around you was old but well kept. Its walls bore the same markings you had seen everywhere in "
        "the base on Kessenmoor, and a row of dusty consoles stood beside the platform you had arrived on. Through "
        "a wide window you saw fields, low white houses and a river winding towards distant hills. Smoke rose from "
        "a few chimneys. Somebody lived here, and from the look of the consoles, somebody had been waiting a long "
        "time for that platform to come to life again."),
    QStringLiteral(
        "    Before long the doors at the end of the hall opened and a small group of people walked in. They "
        "stopped when they saw you, and then an elderly woman stepped forward and spoke to you in an accent you had "
        "never heard, though the words were clear enough. She asked whether you had come from Kessenmoor. When you "
        "said that you had, and that the planet was gone, she closed her eyes and nodded slowly, as if she had "
        "known it all her life and had only needed someone to say it aloud."),
    QStringLiteral(
        "    Over the next days you learned the whole story. In the last months before the shockwave struck, the "
        "colonists of Kessenmoor had been evacuated by a rescue ship to this quiet world, far from the dying star. "
        "They took only what they could carry, but they had never forgotten where they came from. The transporter "
        "hall had been built by the first settlers in the hope that one day the link to the old laboratory could "
        "be opened again."),
    QStringLiteral(
        "    Their descendants had kept the hall ready for nearly three hundred years. Each generation had trained a "
        "keeper to watch over the consoles, and every generation had been told that the day might come when "
        "someone would step through from the other side."),
    QStringLiteral(
        "    You spent weeks among them. You told them about the ruined base, the frozen tunnels, the faithful "
        "artilect that had guarded its halls alone for so long, and the long silence of the galaxy after the civil "
        "war. They listened to every word, and the oldest of them wept openly."),
    QStringLiteral(
        "    In return, they showed you their records, their farms and their schools, and the museum where the few "
        "things saved from Kessenmoor lay behind glass. There you found the names of people whose notes you had "
        "read on the dusty panels of the base, and you learned what had become of a few of them. Not every story "
        "had a happy ending, but many of them had lived long lives here."),
    QStringLiteral(
        "    In time, it became clear that you could not stay. Your own people were waiting for news, and the "
        "keepers of the hall were eager to send a message back with you. They had never had the means to cross the "
        "distance between the stars on their own: the rescue ship that had brought their ancestors had been too "
        "badly worn to fly again, and the knowledge to build another had been lost. With the wormhole link open "
        "once more, however, the old laboratory on Kessenmoor could become a bridge between the two worlds. A young "
        "keeper named Tavin asked to come with you, to be the first of his people to see the home of his ancestors "
        "and to carry their greetings to the rest of the galaxy. You agreed gladly, and the elders gave their "
        "blessing."),
    QStringLiteral(
        "    On your last evening the whole settlement gathered in the transporter hall. There were speeches and "
        "songs, and the children brought flowers from the meadow and laid them on the platform. The old woman who "
        "had first greeted you gave you a small silver pendant that had belonged to her great-grandmother, one of "
        "the last colonists to leave Kessenmoor before the shockwave came. She asked you to leave it in the base, "
        "so that a piece of their family would return to the place where it had all begun. Then Tavin took his "
        "place beside you, the consoles hummed to life, and the air above the platform began to shimmer and fold."),
    QStringLiteral(
        "    After taking a last look around the two of you returned home, carrying the news that the people of "
        "Kessenmoor had survived, and the promise that the long silence between their world and the rest of the "
        "galaxy was ending."),
};

// Paired by index with kGoodEndingParagraphs: entries 0 to 6 are the first page's paragraphs and 7
// to 9 the second page's, whose left edge is 240 rather than 233.
const std::array<Twips, 10> kGoodEndingPlaces = {{
    {233, 840, 14865, 1170},
    {233, 1980, 14865, 1470},
    {233, 3420, 14865, 1470},
    {233, 4860, 14865, 1470},
    {233, 6360, 14865, 1110},
    {233, 7680, 14865, 1110},
    {233, 8880, 14865, 1110},
    {240, 1320, 14865, 2190},
    {240, 3600, 14865, 2145},
    {240, 5820, 14865, 765},
}};

// ---- Zip-to menu ----

constexpr int kZipEntryLeft = 60;
// Each zip entry gets this height and kZipEntryLeft; its top, width and caption come from
// mainwindow::kZipEntries.
constexpr int kZipEntryHeight = 255;

}  // namespace

FrmMain::FrmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessarine v1.0"));
    // Fixed, so the user cannot resize the window and every twips rectangle below keeps its place.
    setFixedSize(vb::TwipsToPixels(kFormWidth), vb::TwipsToPixels(kFormHeight));
    // Any area that no visible control covers shows this black.
    vb::SetBackColor(*this, kBlack);

    // Creation order is stacking order: pictures under the texts laid over them, hot spots over both, and the
    // picture boxes and frames on top, as the original's windowed controls stand above its drawn ones.
    CreateStoryPages();
    // The menu is created after the story pages, so its labels paint over the intro picture where
    // the two overlap, e.g. across 2835 to 8985.
    CreateMainMenu();
    // The hot spots are created after both text groups, so an arrow lies over, and takes the
    // clicks of, any menu or story label it covers.
    CreateHotSpots();
    CreatePictureBoxes();
    CreateCompass();
    CreateZipMenu();
    CreateTimers();
    // Called last, after every Create step, so each control it connects to already exists.
    ConnectHandlers();
}

// Builds the two title labels, the hidden font probe and one label per kMenuItems entry; all
// except the probe start visible.
void FrmMain::CreateMainMenu()
{
    // Spans 3690 to 11655, so its centre is 7672, near the middle of the 15360 twip window.
    lblText[0] = NewLabel(this, Indexed("lblText", 0), QStringLiteral("TESSARINE"), {3690, 540, 7965, 1155},
                          {kBauhaus, 64, kWhite, kCentred}, true);
    // Shares the title's centre: 3915 + 7515 / 2 = 7672.
    lblText[1] = NewLabel(this, Indexed("lblText", 1), QStringLiteral("The  Secret  of  Kessenmoor"),
                          {3915, 1620, 7515, 720}, {kBauhaus, 34, kWhite, kCentred}, true);
    // Only a font probe for the start-up check.
    lblText[2] = NewLabel(this, Indexed("lblText", 2), QString(), {3915, 2400, 7515, 720},
                          {kBauhaus, 34, kWhite, kCentred}, false);

    // kMenuItems[i] is read without a bounds check, so lblMenu's bounds must stay within the
    // table's 11 entries.
    for (int i = lblMenu.LBound(); i <= lblMenu.UBound(); ++i) {
        const MenuItem& item = kMenuItems[i];
        // Every item uses Bard at 28 pixels in white, with LabelStyle's default top-left alignment
        // and no wrapping.
        lblMenu[i] = NewLabel(this, Indexed("lblMenu", i), QString::fromLatin1(item.caption),
                              {item.left, item.top, kMenuItemWidth, kMenuItemHeight}, {kBard, 28, kWhite}, true);
    }
}

// Builds the introduction and ending pages, every label hidden: the intro picture, its title and
// paragraph labels, Next and Start, the ending titles and paragraphs, and the empty ending and
// final-quote labels.
void FrmMain::CreateStoryPages()
{
    imgIntro = NewImage(this, QStringLiteral("imgIntro"), {2835, 2130, 9660, 7260});
    // Stretch scales whatever picture it is given to fill this 9660 x 7260 rectangle.
    imgIntro->SetStretch(true);

    // Tempus Sans at 15 pixels with wrapping, shared by every paragraph label and by lblEnding.
    const LabelStyle story{kTempus, 15, kWhite, Qt::AlignLeft | Qt::AlignTop, true};
    // Index 0 is the title page, in its own larger Bard 22 style.
    lblIntro[0] = NewLabel(this, Indexed("lblIntro", 0), kIntroTitlePage, {3180, 7560, 8985, 1650},
                           {kBard, 22, kWhite, Qt::AlignLeft | Qt::AlignTop, true}, false);
    // Index i takes paragraph i - 1 and its place, so lblIntro(1) to (3) fill the first page and
    // (4) onward the second; lblIntro's upper bound must be at most 6.
    for (int i = 1; i <= lblIntro.UBound(); ++i)
        lblIntro[i] = NewLabel(this, Indexed("lblIntro", i), kIntroParagraphs[i - 1], kIntroParagraphPlaces[i - 1],
                               story, false);

    // Next and Start share this style, with LabelStyle's default top-left alignment and no
    // wrapping.
    const LabelStyle pageButton{kBauhaus, 18, kPageButton};
    // Next and Start both end at x 12420 (11220 + 1200 and 9720 + 2700), so whichever one is shown
    // keeps its right edge in the same place.
    lblNext = NewLabel(this, QStringLiteral("lblNext"), QStringLiteral("Next >>"), {11220, 8940, 1200, 375},
                       pageButton, false);
    lblStart = NewLabel(this, QStringLiteral("lblStart"), QStringLiteral("Start the Game >>"),
                        {9720, 8940, 2700, 375}, pageButton, false);

    // The three ending titles share this style and all centre near x 7665, e.g. 4320 + 6690 / 2 =
    // 7665.
    const LabelStyle endingTitle{kBauhaus, 30, kWhite, kCentred};
    lblTheEnd[0] = NewLabel(this, Indexed("lblTheEnd", 0), QStringLiteral("And So You Returned Home..."),
                            {4320, 60, 6690, 630}, endingTitle, false);
    // A smaller line at the foot of the window, from 11100 to 11430 of its 11520.
    lblTheEnd[1] = NewLabel(this, Indexed("lblTheEnd", 1), QStringLiteral("(click here to return to the menu)"),
                            {5685, 11100, 3975, 330}, {kBauhaus, 15, kPageButton, kCentred}, false);
    // Same top as lblTheEnd(0), 60, so the two titles take the same spot at the top of the window.
    lblTheEnd[2] = NewLabel(this, Indexed("lblTheEnd", 2),
                            QStringLiteral("And So You Stepped Through the Transporter..."), {2333, 60, 10665, 630},
                            endingTitle, false);
    lblTheEnd[3] = NewLabel(this, Indexed("lblTheEnd", 3), QStringLiteral("The End"), {6773, 10500, 1785, 630},
                            endingTitle, false);
    // Index i takes paragraph i - 4, so lblTheEnd(11), the first paragraph of the second page,
    // gets kGoodEndingParagraphs[7].
    for (int i = 4; i <= lblTheEnd.UBound(); ++i)
        lblTheEnd[i] = NewLabel(this, Indexed("lblTheEnd", i), kGoodEndingParagraphs[i - 4],
                                kGoodEndingPlaces[i - 4], story, false);

    // Starts without a caption, in the wrapping story style, and covers most of the window, from
    // 2153 to 13178 across.
    lblEnding = NewLabel(this, QStringLiteral("lblEnding"), QString(), {2153, 1395, 11025, 8730}, story, false);

    // Both final-quote labels start empty; the first is an 18 pixel block ending at 6120, the
    // second a 480 high line starting 120 below it at 6240.
    lblFinalQuote[0] = NewLabel(this, Indexed("lblFinalQuote", 0), QString(), {2160, 4320, 11040, 1800},
                                {kTempus, 18, kWhite, kCentred, true}, false);
    lblFinalQuote[1] = NewLabel(this, Indexed("lblFinalQuote", 1), QString(), {2160, 6240, 11040, 480},
                                {kTempus, 15, kWhite, kCentred, true}, false);
}

// Creates seven hot-spot images, all hidden; only their rectangles are set here, not their
// pictures.
void FrmMain::CreateHotSpots()
{
    // The arrows at the rectangles a new game gives them; the ahead arrow is moved per node.
    imgLeft = NewImage(this, QStringLiteral("imgLeft"), kLeftArrow);
    imgRight = NewImage(this, QStringLiteral("imgRight"), kRightArrow);
    imgAhead = NewImage(this, QStringLiteral("imgAhead"), kAheadArrow);
    // Placed per node before it is ever shown; over the arrows, since it marks the more particular thing.
    imgPanel = NewImage(this, QStringLiteral("imgPanel"), {0, 0, 975, 975});
    // The three coloured spots stand in a row at top 7260, their left edges 1140 apart and each
    // 1035 wide, which leaves 105 twips between neighbours.
    imgRed = NewImage(this, QStringLiteral("imgRed"), {780, 7260, 1035, 1035});
    imgBlue = NewImage(this, QStringLiteral("imgBlue"), {1920, 7260, 1035, 1035});
    imgGreen = NewImage(this, QStringLiteral("imgGreen"), {3060, 7260, 1035, 1035});
}

// Creates five hidden picture boxes: three covering the whole window and two 480 twip squares in
// its top-left corner.
void FrmMain::CreatePictureBoxes()
{
    const Twips wholeWindow{0, 0, kFormWidth, kFormHeight};
    picOldImage = NewPictureBox(this, QStringLiteral("picOldImage"), wholeWindow);
    picNewImage = NewPictureBox(this, QStringLiteral("picNewImage"), wholeWindow);
    // The slide copies from these two at the size of the picture each holds.
    picOldImage->SetAutoSize(true);
    picNewImage->SetAutoSize(true);
    // picHolder keeps its whole-window size; only the two slide boxes are auto-sized.
    picHolder = NewPictureBox(this, QStringLiteral("picHolder"), wholeWindow);
    picTarget = NewPictureBox(this, QStringLiteral("picTarget"), {0, 0, 480, 480});
    Picture1 = NewPictureBox(this, QStringLiteral("Picture1"), {0, 0, 480, 480});
}

// Builds the hidden Compass frame with its cross, eight heading dots and four letters; every
// position inside it is in twips from the frame's corner, around a centre of (780, 870).
void FrmMain::CreateCompass()
{
    fCompass = new vb::VbFrame(this, QStringLiteral("Compass"));
    fCompass->setFont(GameFont(kCenturyGothic, 11));
    fCompass->SetForeColor(kWhite);
    fCompass->SetBackColor(kBlack);
    // A 1560 twip square in the lower left; its bottom edge is at 11460, 60 twips above the foot
    // of the window.
    Place(*fCompass, QStringLiteral("fCompass"), {120, 9900, 1560, 1560}, false);

    // Inside the frame, in twips from its corner: a cross, a dot per heading on a ring round its centre, and
    // the four letters just outside the cross.
    constexpr int kCentreX = 780;
    // 870 is 90 twips below half of the frame's 1560 height, while the x centre, 780, is exactly
    // half its width.
    constexpr int kCentreY = 870;
    constexpr int kArm = 450;
    // Each arm reaches 450 from the centre, so the north-south line runs from y 420 to 1320 and
    // the east-west line from x 330 to 1230.
    LineNorthSouth = new vb::VbLine(fCompass, kCentreX, kCentreY - kArm, kCentreX, kCentreY + kArm);
    LineNorthSouth->setObjectName(QStringLiteral("LineNorthSouth"));
    LineEastWest = new vb::VbLine(fCompass, kCentreX - kArm, kCentreY, kCentreX + kArm, kCentreY);
    LineEastWest->setObjectName(QStringLiteral("LineEastWest"));
    for (vb::VbLine* line : {LineNorthSouth, LineEastWest})
        line->SetBorderColor(kCompassCross);

    // Clockwise from north, in degrees, by index (heading - 1): N, E, S, W, NE, SE, SW, NW.
    constexpr std::array<int, 8> kBearings = {0, 90, 180, 270, 45, 135, 225, 315};
    // Dots sit on a ring of radius 345 around the centre, each 120 across.
    constexpr int kRing = 345;
    constexpr int kDot = 120;
    // kBearings[i] is read without a bounds check, so sLocation's bounds must stay within 0 to 7.
    for (int i = sLocation.LBound(); i <= sLocation.UBound(); ++i) {
        // Converts degrees to the radians that std::sin and std::cos take.
        const double bearing = kBearings[i] * std::numbers::pi / 180;
        // x follows the sine, so east at 90 degrees lands at 780 + 345 = 1125, and north-east at
        // 780 + 244 = 1024, since 345 x 0.7071 rounds to 244.
        const int x = kCentreX + static_cast<int>(std::lround(kRing * std::sin(bearing)));
        // Screen y grows downward, so the cosine is subtracted: north sits at 870 - 345 = 525 and
        // south at 1215.
        const int y = kCentreY - static_cast<int>(std::lround(kRing * std::cos(bearing)));
        auto* dot = new vb::VbShape(fCompass, vb::ShapeKind::Circle);
        dot->SetFillColor(kCompassDot);
        dot->SetBorderColor(kCompassDot);
        // Filled in the same colour as its border, so each dot is a solid disc.
        dot->SetFilled(true);
        // Only the current heading's dot is shown, once a game has a heading.
        Place(*dot, Indexed("sLocation", i), {x - kDot / 2, y - kDot / 2, kDot, kDot}, false);
        sLocation[i] = dot;
    }

    // Each 180 twip letter box stands just past the end of an arm: N ends at 405 above the arm's
    // top at 420, E starts at 1245 after 1230, S starts at 1335 after 1320, and W ends at 315
    // before 330.
    const std::array<Twips, 4> kLetterPlaces = {{
        {kCentreX - 90, 225, 180, 180},
        {1245, kCentreY - 90, 180, 180},
        {kCentreX - 90, 1335, 180, 180},
        {135, kCentreY - 90, 180, 180},
    }};
    const QStringList kLetters = {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("W")};
    // kLetters and kLetterPlaces hold four entries each, so lblCompass's bounds must stay within 0
    // to 3; the letters start visible and appear whenever the frame is shown.
    for (int i = lblCompass.LBound(); i <= lblCompass.UBound(); ++i)
        lblCompass[i] = NewLabel(fCompass, Indexed("lblCompass", i), kLetters[i], kLetterPlaces[i],
                                 {kCenturyGothic, 10, kWhite, Qt::AlignCenter}, true);
}

// Builds the hidden zip-to frame and one label per mainwindow::kZipEntries entry, named
// lblZip(index).
void FrmMain::CreateZipMenu()
{
    frmZip = new vb::VbFrame(this, QStringLiteral("Zip-To Menu"));
    frmZip->setFont(GameFont(kCenturyGothic, 11));
    frmZip->SetForeColor(kWhite);
    // The frame spans 11820 to 15315 across and 9780 to 11475 down, 45 twips inside the window's
    // right and bottom edges.
    frmZip->SetBackColor(kBlack);
    // Docked in the lower right with the first places only, as a game starts.
    Place(*frmZip, QStringLiteral("frmZip"), {11820, 9780, 3495, 1695}, false);

    for (int i = lblZip.LBound(); i <= lblZip.UBound(); ++i) {
        // .at throws std::out_of_range for an index past the table, so lblZip's bounds must fit
        // kZipEntries.
        const mainwindow::ZipEntry& entry = mainwindow::kZipEntries.at(static_cast<size_t>(i));
        // Each label takes its resting colour from mainwindow::RestColour for its entry; all of
        // them share Century Gothic 11 and the kZipEntryLeft margin.
        lblZip[i] = NewLabel(frmZip, Indexed("lblZip", i), QString::fromLatin1(entry.caption),
                             {kZipEntryLeft, entry.top, entry.width, kZipEntryHeight},
                             {kCenturyGothic, 11, mainwindow::RestColour(entry)}, true);
    }
}

// Creates the four timers, each with a name string and an interval in milliseconds.
void FrmMain::CreateTimers()
{
    // 40 ms between slide steps, which is 25 steps a second.
    tmrSlide = new vb::VbTimer(this, QStringLiteral("frmMain.tmrSlide_Timer"), 40);
    tmrTurn = new vb::VbTimer(this, QStringLiteral("frmMain.tmrTurn_Timer"), 300);
    // Designed at 5000 ms; the form's load sets 10 ms.
    tmrMusicLoop = new vb::VbTimer(this, QStringLiteral("frmMain.tmrMusicLoop_Timer"), 5000);
    // 400 ms for the first continuation of a run; each tick sets 100 ms for the next.
    tmrVideo = new vb::VbTimer(this, QStringLiteral("frmMain.tmrVideo_Timer"), 400);
}
