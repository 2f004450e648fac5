#include "windows/gallery/FrmDeadPanel.h"

#include "engine/gallery/Gallery.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "platform/ErrorModes.h"
#include "platform/widgets/LabelDescription.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

// A transparent text of the panel's screen in the console's font; text that runs over one line wraps and starts at
// the top.
vb::LabelDescription ScreenText(const QRect& at, const QString& caption, uint32_t fore,
                         Qt::Alignment horizontal = Qt::AlignLeft, const QFont& font = power::ConsoleFont())
{
    return {.at = at,
            .caption = caption,
            .fore = fore,
            .alignment = horizontal | Qt::AlignTop,
            .font = font,
            .wordWrap = true};
}

}  // namespace

FrmDeadPanel::FrmDeadPanel()
    : DeskConsole(QStringLiteral("frmDeadPanel"), DeskPanelTitle(), /*closeBoxUnloads=*/true),
      lblDead(vb::MakeLabel(this, ScreenText({72, 112, 549, 181}, artilect::DeadSystemText(), palette::kGreen))),
      imgArt(new vb::VbImage(this))
{
    setFixedSize(978, 440);
    const QFont console = power::ConsoleFont();
    setFont(console);

    QFont underlined = console;
    underlined.setUnderline(true);
    const std::array<std::pair<vb::VbLabel**, vb::LabelDescription>, 5> texts = {{
        {&lblMenu(0), ScreenText({688, 68, 245, 17}, QStringLiteral("Communication Interface"), palette::kGreen,
                                 Qt::AlignHCenter, underlined)},
        {&lblDoor(0), ScreenText({72, 72, 357, 17}, QStringLiteral("Tachyon Interface: No System Found"),
                                 palette::kWhite)},
        {&lblDoor(1), ScreenText({480, 72, 141, 17}, QStringLiteral("Build 93.1478"), palette::kWhite, Qt::AlignRight)},
        {&lblGallery(0), ScreenText({68, 72, 557, 17}, QStringLiteral("The Pellam Gallery of Fine Art"),
                                    palette::kWhite, Qt::AlignHCenter)},
        {&lblGallery(1), ScreenText({688, 76, 245, 273}, artilect::PaintingDescription(artilect::kLastPainting),
                                    palette::kWhite)},
    }};
    for (const auto& [label, text] : texts)
        *label = vb::MakeLabel(this, text);
    // A stand-in for the designed font may be taller: the one-line captions grow to show it whole.
    const int lineHeight = QFontMetrics(console).height();
    for (vb::VbLabel* oneLine : {lblMenu(0), lblDoor(0), lblDoor(1), lblGallery(0)})
        oneLine->resize(oneLine->width(), std::max(oneLine->height(), lineHeight));
    imgArt->move(artilect::kWidePaintingLeft, artilect::kPaintingTop);
    for (QWidget* gallery : std::initializer_list<QWidget*>{lblGallery(0), lblGallery(1), imgArt})
        vb::SetVisible(*gallery, false);
    connect(imgArt, &vb::VbImage::Click, this, vb::Guarded(QStringLiteral("frmDeadPanel.imgArt_Click"), [this] {
                imgArt_Click();
            }));
    connect(imgArt, &vb::VbImage::DblClick, this,
            vb::Guarded(QStringLiteral("frmDeadPanel.imgArt_DblClick"), [this] { imgArt_DblClick(); }));

    // This desk's buttons are dead: it shows the three as every desk does (paintEvent), and its only control
    // there is an invisible hot spot over the red one, so that nothing tells the player it is there.
    imgRed->SetPicture(QPixmap());
    imgRed->setGeometry(800, 368, 57, 53);
    imgRed->unsetCursor();
    vb::SetVisible(*imgBlue, false);
    vb::SetVisible(*imgGreen, false);
    connect(imgRed, &vb::VbImage::DblClick, this,
            vb::Guarded(QStringLiteral("frmDeadPanel.imgRed_DblClick"), [this] { imgRed_DblClick(); }));
}

void FrmDeadPanel::paintEvent(QPaintEvent* event)
{
    DeskConsole::paintEvent(event);
    QPainter painter(this);
    power::PaintRoundButtons(painter);
}

void FrmDeadPanel::imgRed_DblClick()
{
    vb::Trap(QStringLiteral("frmDeadPanel.imgRed_DblClick"), [this] {
        int16_t& doubleClicks = deadPanelCounters.intRedDoubleClicks;
        doubleClicks = static_cast<int16_t>(doubleClicks + 1);
        if (doubleClicks <= artilect::kRedDoubleClicksBeforeTheGallery)
            return;
        doubleClicks = artilect::kRedDoubleClicksBeforeTheGallery;
        deadPanelCounters.intPaintingIndex = 0;
        for (QWidget* deadScreen : std::initializer_list<QWidget*>{lblMenu(0), lblDoor(0), lblDoor(1), lblDead})
            vb::SetVisible(*deadScreen, false);
        // The painting keeps the left edge it had: a visit that ended on the wide last painting opens the
        // gallery there.
        ShowPainting(0);
        for (QWidget* gallery : std::initializer_list<QWidget*>{lblGallery(0), lblGallery(1), imgArt})
            vb::SetVisible(*gallery, true);
    });
}

void FrmDeadPanel::imgArt_Click()
{
    vb::Trap(QStringLiteral("frmDeadPanel.imgArt_Click"), [this] {
        const int16_t next = artilect::NextPainting(deadPanelCounters.intPaintingIndex);
        deadPanelCounters.intPaintingIndex = next;
        imgArt->move(artilect::PaintingLeftEdge(next), imgArt->y());
        ShowPainting(next);
    });
}

void FrmDeadPanel::imgArt_DblClick()
{
    imgArt_Click();
}

void FrmDeadPanel::ShowPainting(int16_t index)
{
    modTransition.ShowDecoration(*imgArt, artilect::PaintingPicture(index));
    lblGallery(1)->SetCaption(artilect::PaintingDescription(index));
}

// ---- Life cycle ----

// Every visit finds the dead screen, the gallery shut and its painting back at its first place.
void FrmDeadPanel::PrepareForVisit()
{
    vb::SetVisible(*imgRed, modGlobal.blnTransporterOn);
    for (QWidget* deadScreen : std::initializer_list<QWidget*>{lblMenu(0), lblDoor(0), lblDoor(1), lblDead})
        vb::SetVisible(*deadScreen, true);
    for (QWidget* gallery : std::initializer_list<QWidget*>{lblGallery(0), lblGallery(1), imgArt})
        vb::SetVisible(*gallery, false);
    imgArt->move(vb::TwipsToPixels(2880), imgArt->y());
}
