#include "windows/gallery/FrmDeadPanel.h"

#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/ErrorModes.h"
#include "engine/gallery/Gallery.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGreen = 0x00FF00;

// A transparent label of the panel's screen; text that runs over one line wraps and starts at the top.
vb::VbLabel* ScreenLabel(QWidget* form, const QRect& at, const QString& caption, uint32_t fore,
                         Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto* label = new vb::VbLabel(form, caption);
    label->setGeometry(at);
    label->SetForeColor(fore);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

}  // namespace

FrmDeadPanel::FrmDeadPanel()
    : DeskConsole(QStringLiteral("frmDeadPanel"), DeskPanelTitle(), /*closeBoxUnloads=*/true),
      lblDead(ScreenLabel(this, {72, 112, 549, 181}, artilect::DeadSystemText(), kGreen)),
      imgArt(new vb::VbImage(this))
{
    setFixedSize(978, 440);
    const QFont console = power::ConsoleFont();
    setFont(console);

    lblMenu(0) = ScreenLabel(this, {688, 68, 245, 17}, QStringLiteral("Communication Interface"), kGreen,
                             Qt::AlignHCenter);
    QFont underlined = lblMenu(0)->font();
    underlined.setUnderline(true);
    lblMenu(0)->setFont(underlined);
    lblDoor(0) = ScreenLabel(this, {72, 72, 357, 17}, QStringLiteral("Tachyon Interface: No System Found"), kWhite);
    lblDoor(1) = ScreenLabel(this, {480, 72, 141, 17}, QStringLiteral("Build 93.1478"), kWhite, Qt::AlignRight);
    lblGallery(0) = ScreenLabel(this, {68, 72, 557, 17}, QStringLiteral("The Pellam Gallery of Fine Art"), kWhite,
                                Qt::AlignHCenter);
    lblGallery(1) = ScreenLabel(this, {688, 76, 245, 273}, artilect::PaintingDescription(artilect::kLastPainting),
                                kWhite);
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
