/*
 * Runs the data-panel screen on a wall of the base. The screen has a power button (imgRed), a back
 * button (imgGreen), label arrays for the header, record rows, body, related links and a
 * status-and-continue pair, and a text box for records. Power is delayed: a click plays a sound
 * and starts a 200 ms single-shot timer, and only FinishPowerPause then switches the screen on
 * (header and record list) or off. Every click handler first checks IsPowerPausing, so nothing
 * acts while a switch is pending. Record texts come through the LoadText_ methods and modText, and
 * modInterface places and shows each group of labels. Esc and a window close both go through
 * Form_KeyDown, which switches the panel off first and hides the window only after the pause has
 * run.
 */
#include "windows/panels/FrmPanel.h"

#include "engine/ModSounds.h"
#include "engine/ModText.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/widgets/LabelDescription.h"
#include "windows/panels/ModInterface.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>

#include <array>

namespace {

// The pause between the power button's click and the panel switching.
constexpr int kPowerPauseMs = 200;

struct Place {
    int16_t id;
    const char* name;
    bool hasPanel;  // id 10 is only a place records are filed under
};

// The ids are not consecutive and are searched one by one. An id missing from the table gives an
// empty name and no panel.
constexpr std::array<Place, 10> kPlaces = {{
    {1, "Entrance Airlock", true},
    {2, "Secured Laboratory", true},
    {4, "Base Cafeteria", true},
    {5, "Zero-Point Energy Plant", true},
    {7, "Artilect Research Center", true},
    {9, "Tachyon Communications Center", true},
    {10, "Wormhole Transporter Energy Storage Center", false},
    {11, "Wormhole Transporter Research Center", true},
    {14, "Wormhole Transporter System", true},
    {20, "Experimental Research Laboratory", true},
}};

// Where a related link leads: on `panel`, from the record `item`, link number `link` opens record `target`.
struct RelatedLink {
    int16_t panel;
    int16_t item;
    int16_t link;
    int16_t target;
};

// A row matches only when panel, item and link all match. For example, on panel 4 in record 2,
// link 2 opens record 8. A click with no matching row keeps the current record.
constexpr RelatedLink kRelatedLinks[] = {
    {1, 1, 1, 12}, {1, 1, 2, 11}, {1, 1, 3, 10},
    {1, 2, 1, 9},  {1, 2, 2, 12}, {1, 2, 3, 11},
    {1, 3, 1, 9},  {1, 4, 1, 9},
    {1, 5, 1, 12}, {1, 5, 2, 11}, {1, 6, 1, 12}, {1, 6, 2, 11},
    {2, 2, 1, 5},  {2, 2, 2, 4},
    {4, 1, 1, 7},  {4, 3, 1, 7},  {4, 4, 1, 7},  {4, 5, 1, 7},  {4, 6, 1, 7},
    {4, 2, 1, 7},  {4, 2, 2, 8},
    {11, 2, 1, 6},
};

// Sizes are in points and may be fractions, such as 11.25.
QFont ConsoleFont(qreal points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Lucida Console"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// A text of the panel's screen: hidden until the panel shows it, and placed then (modInterface).
vb::LabelDescription ScreenText(const char* array, int index, const QFont& font, uint32_t colour,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    // The name joins array and index, for example lblLinks(3). The label starts hidden and has no
    // caption unless the caller gives one.
    return {.name = QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index),
            .fore = colour,
            .alignment = alignment,
            .font = font,
            .visible = false};
}

vb::VbImage* MakeButton(QWidget* parent, const char* name, QRect at)
{
    auto* button = new vb::VbImage(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(at);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

QString FrmPanel::PlaceName(int16_t panel)
{
    for (const Place& place : kPlaces)
        if (place.id == panel)
            return QString::fromLatin1(place.name);
    return {};
}

// An unknown id, such as 3, reports no panel, just as id 10 does.
bool FrmPanel::HasPanel(int16_t panel)
{
    for (const Place& place : kPlaces)
        if (place.id == panel)
            return place.hasPanel;
    return false;
}

FrmPanel::FrmPanel()
    : txtBox(new frontend::TextBox(this, QStringLiteral("txtBox"))),
      imgRed(MakeButton(this, "imgRed", panels::kDataPanelPowerButton)),
      imgGreen(MakeButton(this, "imgGreen", panels::kDataPanelBackButton)),
      tmrNewRecord(new vb::VbTimer(this, QStringLiteral("frmPanel.tmrNewRecord_Timer"), 100, false))
{
    setObjectName(QStringLiteral("frmPanel"));
    // A screen of the base's wall, not a window: no frame; the close a window manager may still offer is Esc.
    SetFrame(vb::Frame::None);
    setFixedSize(panels::kDataPanelSize);
    // Mouse tracking delivers moves with no button held, which Form_MouseMove needs to reset the
    // hover colours.
    setMouseTracking(true);

    const QFont normal = ConsoleFont(11.25);
    // Header 0 is bold and the rest are plain; all five are centred.
    for (int index = 0; index <= 4; ++index)
        lblHeader(index) = vb::MakeLabel(this, ScreenText("lblHeader", index, ConsoleFont(11.25, index == 0),
                                                          palette::kWhite, Qt::AlignHCenter | Qt::AlignTop));
    // Row 0 is the underlined title; rows 1 to 10 hold up to ten records.
    for (int index = 0; index <= 10; ++index) {
        vb::LabelDescription row = ScreenText("lblLinks", index, ConsoleFont(11.25, false, index == 0), palette::kRecordRow);
        if (index == 0)
            row.caption = QStringLiteral("Available Data Items");
        lblLinks(index) = vb::MakeLabel(this, row);
    }
    lblBody(0) = vb::MakeLabel(this, ScreenText("lblBody", 0, normal, palette::kWhite, Qt::AlignRight | Qt::AlignTop));
    for (int index = 0; index <= 6; ++index) {
        // Link 0 is the underlined title; links 1 to 6 can be clicked. All are 9-point text.
        vb::LabelDescription link = ScreenText("lblRelated", index, ConsoleFont(9, false, index == 0), palette::kRelatedLink);
        if (index == 0)
            link.caption = QStringLiteral("Related Items:");
        lblRelated(index) = vb::MakeLabel(this, link);
    }
    vb::LabelDescription status = ScreenText("lblNewRecord", 0, normal, palette::kWhite);
    status.wordWrap = true;
    lblNewRecord(0) = vb::MakeLabel(this, status);
    vb::LabelDescription proceed = ScreenText("lblNewRecord", 1, normal, palette::kLightYellow);
    proceed.caption = QStringLiteral("PRESS HERE TO CONTINUE >>>>");
    // Only the continue text gets its place here; Form_Load places the status label.
    proceed.at = QRect(240, 624, 245, 13);
    lblNewRecord(1) = vb::MakeLabel(this, proceed);
    // The screen's picture shows through its texts.
    for (const vb::VbArray<vb::VbLabel*>* texts : {&lblHeader, &lblLinks, &lblBody, &lblRelated, &lblNewRecord})
        for (vb::VbLabel* text : *texts)
            text->setAttribute(Qt::WA_TranslucentBackground);

    // Each lambda captures its own index, so one handler serves the whole array.
    for (int16_t index = 0; index <= 10; ++index) {
        connect(lblLinks(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmPanel.lblLinks_Click"), [this, index] { lblLinks_Click(index); }));
        connect(lblLinks(index), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmPanel.lblLinks_MouseMove"),
                            [this, index](auto&&...) { lblLinks_MouseMove(index); }));
    }
    for (int16_t index = 0; index <= 6; ++index) {
        connect(lblRelated(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmPanel.lblRelated_Click"), [this, index] { lblRelated_Click(index); }));
        connect(lblRelated(index), &vb::VbLabel::MouseMove, this,
                vb::Guarded(QStringLiteral("frmPanel.lblRelated_MouseMove"),
                            [this, index](auto&&...) { lblRelated_MouseMove(index); }));
    }
    for (int16_t index = 0; index <= 1; ++index)
        connect(lblNewRecord(index), &vb::VbLabel::Click, this,
                vb::Guarded(QStringLiteral("frmPanel.lblNewRecord_Click"), [this, index] { lblNewRecord_Click(index); }));

    txtBox->setFont(ConsoleFont(12));
    QPalette text = txtBox->palette();
    text.setColor(QPalette::Base, vb::ColorFromBgr(palette::kBlack));
    text.setColor(QPalette::Text, vb::ColorFromBgr(palette::kWhite));
    txtBox->setPalette(text);
    txtBox->setFrameShape(QFrame::NoFrame);
    vb::SetVisible(*txtBox, false);
    // Esc closes the panel while the record has the keyboard too.
    txtBox->installEventFilter(this);

    connect(imgRed, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmPanel.imgRed_Click"), [this] { imgRed_Click(); }));
    connect(imgGreen, &vb::VbImage::Click, this,
            vb::Guarded(QStringLiteral("frmPanel.imgGreen_Click"), [this] { imgGreen_Click(); }));
    tmrNewRecord->SetHandler([this] { tmrNewRecord_Timer(); });

    powerPause_.setParent(this);
    powerPause_.setObjectName(QStringLiteral("powerPause"));
    // Single-shot, so each power click leads to exactly one FinishPowerPause.
    powerPause_.setSingleShot(true);
    powerPause_.setInterval(kPowerPauseMs);
    connect(&powerPause_, &QTimer::timeout, this,
            vb::Guarded(QStringLiteral("frmPanel.imgRed_Click"), [this](auto&&...) { FinishPowerPause(); }));
}

void FrmPanel::Form_Load()
{
    vb::SetBackColor(*this, palette::kBlack);
    // Without its picture the panel works over the bare black form.
    modTransition.ShowDecoration(*this, QStringLiteral("panels\\smallpanel.CRJ"));
    // The screen counts as off every time the form loads.
    blnPanelOn = false;
    lblNewRecord(0)->setGeometry(44, 292, 441, 321);
}

void FrmPanel::SetStatusText(const QString& text)
{
    // The full text is always stored as the caption; only what is drawn may be cut.
    vb::VbLabel& label = *lblNewRecord(0);
    label.SetCaption(text);
    // Once the text outgrows the label, its last lines are the ones the player needs to see: the first lines go
    // from the picture (the caption keeps them).
    const QRect room = label.contentsRect();
    // Measures the word-wrapped height at the label's width inside a very tall box, so that only
    // the height decides whether the text fits.
    const auto fits = [&](const QString& shown) {
        return label.fontMetrics()
                   .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, shown)
                   .height() <= room.height();
    };
    QString shown = vb::CaptionText(text);
    // Drops whole leading lines until the rest fits or one line is left. Five lines where three
    // fit lose the first two, while a single line that is too long stays as it is.
    while (!fits(shown) && shown.contains(u'\n'))
        shown = shown.section(u'\n', 1);
    // When nothing was dropped, the caption is drawn unchanged.
    if (shown != vb::CaptionText(text))
        label.setText(shown);
}

void FrmPanel::imgRed_Click()
{
    // While the continue link shows, the power button does nothing, and a pending switch ignores
    // further clicks.
    if (IsPowerPausing() || vb::IsVisible(*lblNewRecord(1)))
        return;
    // On an unbooted panel the click starts the boot sequence instead of switching.
    if (!modText.blnPanelBooted) {
        StartBootSequence();
        return;
    }
    // Click3 plays when switching off and Click4 when switching on. The target state is always the
    // opposite of blnPanelOn.
    if (blnPanelOn)
        modSounds.Play_Click3();
    else
        modSounds.Play_Click4();
    StartPowerPause(!blnPanelOn);
}

void FrmPanel::StartPowerPause(bool switchOn)
{
    // The target state is stored now and applied when the pause ends.
    switchingOn_ = switchOn;
    powerPausing_ = true;
    powerPause_.start();
}

void FrmPanel::FinishPowerPause()
{
    // A timeout that comes after ReturnToDark finds the flag cleared and does nothing.
    if (!powerPausing_)
        return;
    powerPausing_ = false;
    powerPause_.stop();
    if (switchingOn_)
        SwitchOn();
    else
        SwitchOff();
    // An Esc pressed during the pause runs now, so the window hides only after the switch.
    if (escPending_) {
        escPending_ = false;
        Form_KeyDown(vb::kKeyEscape, 0);
    }
}

void FrmPanel::SwitchOff()
{
    modInterface.HideHeader();
    modInterface.HideLinks();
    modInterface.HideRecord();
    blnPanelOn = false;
}

void FrmPanel::SwitchOn()
{
    // A record the continue link showed while the panel was off must not stay under the list.
    modInterface.HideRecord();
    // The controls are placed before their texts load and before they show.
    modInterface.PositionPanelControls();
    LoadText_SmallPanelHeader();
    modInterface.ShowHeader();
    LoadText_SmallPanelList();
    HoverColoursAtRest();
    modInterface.ShowLinks();
    blnPanelOn = true;
}

void FrmPanel::imgGreen_Click()
{
    // Back works only while the header shows.
    if (IsPowerPausing() || !vb::IsVisible(*lblHeader(0)))
        return;
    modSounds.Play_Click5();
    modInterface.HideRecord();
    LoadText_SmallPanelList();
    HoverColoursAtRest();
    modInterface.ShowLinks();
}

void FrmPanel::lblLinks_Click(int16_t index)
{
    // Row 0 is the title and an empty row holds no record, so clicks on either are ignored.
    if (IsPowerPausing() || index == 0 || lblLinks(index)->Caption().isEmpty())
        return;
    modSounds.Play_Click5();
    modInterface.HideLinks();
    HoverColoursAtRest();
    int16_t item = index;
    LoadText_SmallPanelItems(item);
    // While tmrNewRecord runs, the record stays hidden; otherwise it shows at once.
    if (!tmrNewRecord->Enabled())
        modInterface.ShowRecord();
}

void FrmPanel::lblRelated_Click(int16_t index)
{
    if (IsPowerPausing() || index == 0)
        return;
    modSounds.Play_Click5();
    // Every related link, the title at 0 included, is hidden before the next record loads.
    for (int32_t link = lblRelated.LBound(); link <= lblRelated.UBound(); ++link)
        vb::SetVisible(*lblRelated(link), false);
    HoverColoursAtRest();
    // On panel 1 in item 2, for example, link 3 sets intPanelItem to 11. When no row matches, the
    // item is unchanged and the same record loads again.
    for (const RelatedLink& row : kRelatedLinks)
        if (row.panel == modText.intPanel && row.item == modText.intPanelItem && row.link == index) {
            modText.intPanelItem = row.target;
            break;
        }
    LoadText_SmallPanelItems(modText.intPanelItem);
}

void FrmPanel::lblNewRecord_Click(int16_t index)
{
    if (IsPowerPausing() || index != 1)
        return;
    vb::SetVisible(*lblNewRecord(0), false);
    vb::SetVisible(*lblNewRecord(1), false);
    HoverColoursAtRest();
    // Step 53 goes on by pressing the power button. Step 142 shows the body and the text box and
    // loads intFileItem. Any other step only hides the pair.
    if (modText.intPanelStep == 53) {
        // lblNewRecord(1) was hidden just above; while it shows, imgRed_Click would return at
        // once.
        imgRed_Click();
    } else if (modText.intPanelStep == 142) {
        vb::SetVisible(*lblBody(0), true);
        vb::SetVisible(*txtBox, true);
        LoadText_SmallPanelItems(modText.intFileItem);
    }
}

void FrmPanel::lblLinks_MouseMove(int16_t index)
{
    // Only the row under the pointer changes colour; Form_MouseMove resets the others when the
    // pointer is over the form itself.
    if (index != 0)
        lblLinks(index)->SetForeColor(palette::kRecordRowUnderTheMouse);
}

void FrmPanel::lblRelated_MouseMove(int16_t index)
{
    if (index != 0)
        lblRelated(index)->SetForeColor(palette::kRelatedLinkUnderTheMouse);
}

void FrmPanel::Form_MouseMove()
{
    // Only groups that are on screen are reset, judged by their first clickable entry.
    if (vb::IsVisible(*lblLinks(1)))
        ListRowsAtRest();
    if (vb::IsVisible(*lblRelated(1)))
        RelatedLinksAtRest();
}

void FrmPanel::ListRowsAtRest()
{
    // Index 0 keeps its title colour.
    for (int32_t index = 1; index <= lblLinks.UBound(); ++index)
        lblLinks(index)->SetForeColor(palette::kRecordRow);
}

void FrmPanel::RelatedLinksAtRest()
{
    for (int32_t index = 1; index <= lblRelated.UBound(); ++index)
        lblRelated(index)->SetForeColor(palette::kRelatedLink);
}

void FrmPanel::HoverColoursAtRest()
{
    ListRowsAtRest();
    RelatedLinksAtRest();
}

void FrmPanel::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode != vb::kKeyEscape)
        return;
    // The panel switches first; the form closes once the switch has run.
    if (!IsPowerPausing() && blnPanelOn)
        imgRed_Click();
    if (IsPowerPausing()) {
        escPending_ = true;
        return;
    }
    Hide();
}

void FrmPanel::FileNewRecord()
{
    modText.intFileLocation = 5;
    StartNewRecordSequence();
}

void FrmPanel::BootPanel()
{
    StartBootSequence();
}

// The panel shows nothing of a boot or filing that will not go on.
void FrmPanel::SequencesStopped()
{
    ReturnToDark();
}

void FrmPanel::ReturnToDark()
{
    // Clears every pending action (the new-record timer, the power pause and a held-back Esc), so
    // nothing fires after the return.
    tmrNewRecord->SetEnabled(false);
    powerPause_.stop();
    powerPausing_ = false;
    escPending_ = false;
    modInterface.HideHeader();
    modInterface.HideLinks();
    for (vb::VbLabel* label : lblNewRecord)
        vb::SetVisible(*label, false);
    // Both buttons show again and the panel counts as off.
    vb::SetVisible(*imgRed, true);
    vb::SetVisible(*imgGreen, true);
    blnPanelOn = false;
}

void FrmPanel::keyPressEvent(QKeyEvent* event)
{
    vb::RunHandler(QStringLiteral("frmPanel.Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
}

bool FrmPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only Esc is taken from the text box; every other key goes on to it.
    if (watched == txtBox && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (vb::VirtualKeyCode(*key) == vb::kKeyEscape) {
            // Sends Esc through keyPressEvent, so Esc from the text box follows the same path as
            // Esc on the form.
            keyPressEvent(key);
            return true;
        }
    }
    return vb::VbForm::eventFilter(watched, event);
}

void FrmPanel::closeEvent(QCloseEvent* event)
{
    // Never unloaded: a close does what Esc does.
    event->ignore();
    // The close is refused and Esc runs instead, so the panel switches off before it hides.
    vb::RunHandler(QStringLiteral("frmPanel.Form_KeyDown"), [&] { Form_KeyDown(vb::kKeyEscape, 0); });
}

void FrmPanel::mouseMoveEvent(QMouseEvent* /*event*/)
{
    vb::RunHandler(QStringLiteral("frmPanel.Form_MouseMove"), [&] { Form_MouseMove(); });
}

// ---- Life cycle ----

void FrmPanel::PrepareForVisit()
{
    // The panel number is copied into modText before each visit, so the texts load for that panel.
    modText.intPanel = visitedPanel_;
}
