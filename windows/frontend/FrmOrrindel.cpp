/*
 * Runs the bonus book reader as two pages in one window: the introduction page of four labels with
 * the Open button, and the reading page of a chapter list over a text box that covers the area the
 * labels stand in. cmdOpen_Click goes to the reading page by refilling the list with 21 entries
 * and loading chapter 1. cboChapter_Click maps the chosen entry's text back to chapter<N>.txt in
 * the chapters folder of the program folder. ShowIntroductionPage goes back. Escape and Close only
 * hide the dialog, so the page is kept as it was.
 */
#include "windows/frontend/FrmOrrindel.h"

#include "engine/ModGlobal.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/KeyCodes.h"
#include "windows/frontend/Links.h"

#include <QSignalBlocker>

#include <array>

namespace {

constexpr int kWidth = 737;
constexpr int kBoxLeft = 4;
constexpr int kBoxTop = 144;
constexpr int kBoxWidth = 729;
constexpr int kBoxHeight = 505;
// 144 + 505 + 12 = 661: the buttons sit 12 pixels below the text box; the window is then 661 + 30
// + 16 = 707 high.
constexpr int kButtonTop = kBoxTop + kBoxHeight + 12;
constexpr int kButtonHeight = 30;
// The number of chapters listed; every number from 1 to this is expected as a chapter<N>.txt file.
constexpr int kChapters = 21;

// One paragraph per lblText label, by index 0 to 3; .at() throws if the two ever disagree in size.
const std::array<const char*, 4> kIntroduction = {
    "As bonus material, Tessarine carries a whole book of the Orrindel series, \"Orrindel #2: Halvern\", to be "
    "read right here inside the game.",
    "The series follows three friends: Ilse Varga, a ship's navigator who cannot stay on the ground; Teodor "
    "Brask, an engineer who talks to his machines; and Nim, a scout who never says where she learned her trade.",
    "Halvern is set early in the 23rd century, when the first colonies beyond the solar system have begun to "
    "fall silent one after another, and the three are sent to find out why.",
    "Readers of the book will recognise a name: the planet Kessenmoor, where this game takes place, first "
    "appears in its pages as the last world the lost colonists were heading for.",
};

}  // namespace

FrmOrrindel::FrmOrrindel()
    : FrontEndDialog(QStringLiteral("frmOrrindel"), QStringLiteral("Orrindel #2: Halvern"),
                     QSize(kWidth, kButtonTop + kButtonHeight + 16))
{
    // The titles centred across the window.
    const auto across = [](int top) { return frontend::Column{0, kWidth, top, 0}; };
    lblTitle(0) = vb::MakeLabel(this, across(28).Text(QStringLiteral("lblTitle(0)"), QStringLiteral("Halvern"),
                                                      frontend::Bauhaus(22), palette::kLightYellow,
                                                      Qt::AlignHCenter | Qt::AlignTop));
    lblTitle(4) = vb::MakeLabel(
        this, across(66).Text(QStringLiteral("lblTitle(4)"),
                              QStringLiteral("Book two of the Orrindel series, by Maren Holloway"),
                              frontend::CenturyGothic12(), palette::kWhite, Qt::AlignHCenter | Qt::AlignTop));
    // Sized to its caption first, then centred: x = (737 - width) / 2, keeping its top at 88.
    vb::VbLabel* link = vb::MakeLabel(
        this, frontend::CaptionSized(QStringLiteral("lblTitle(5)"), frontend::LinkCaption(objectName(), 5),
                                     QPoint(0, 88), frontend::CenturyGothic12(), palette::kLightYellow));
    link->move((kWidth - link->width()) / 2, link->y());
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &vb::VbLabel::Click, this,
            vb::Guarded(QStringLiteral("frmOrrindel.lblTitle_Click"), [this] { lblTitle_Click(5); }));
    lblTitle(5) = link;

    // Starts at kBoxTop, so the introduction fills the same area the text box takes on the reading
    // page.
    frontend::Column column{32, kWidth - 64, kBoxTop, 14};
    for (int32_t index = lblText.LBound(); index <= lblText.UBound(); ++index) {
        lblText(index) = vb::MakeLabel(
            this, column.Text(QStringLiteral("lblText(%1)").arg(index),
                              QString::fromLatin1(kIntroduction.at(static_cast<size_t>(index))),
                              frontend::CenturyGothic12(), palette::kWhite));
        column.Place(*lblText(index));
    }

    lblChapter = vb::MakeLabel(
        this, frontend::CaptionSized(QStringLiteral("lblChapter"), QStringLiteral("Select a chapter:"),
                                     QPoint(kBoxLeft + 4, 114), frontend::CenturyGothic12(), palette::kWhite));
    cboChapter = new QComboBox(this);
    cboChapter->setObjectName(QStringLiteral("cboChapter"));
    // Placed 12 pixels right of its label's right edge, on the label's line.
    cboChapter->setGeometry(lblChapter->geometry().right() + 12, 110, 160, 26);
    connect(cboChapter, &QComboBox::currentIndexChanged, this,
            vb::Guarded(QStringLiteral("frmOrrindel.cboChapter_Click"), [this](int) { cboChapter_Click(); }));
    txtBox = new frontend::TextBox(this, QStringLiteral("txtBox"));
    txtBox->setFont(frontend::GameFont(QStringLiteral("Lucida Console"), 12));
    QPalette colours = txtBox->palette();
    colours.setColor(QPalette::Base, vb::ColorFromBgr(palette::kBlack));
    colours.setColor(QPalette::Text, vb::ColorFromBgr(palette::kWhite));
    txtBox->setPalette(colours);
    // The reading page's controls start hidden: the dialog opens on the introduction page.
    for (QWidget* control : {static_cast<QWidget*>(lblChapter), static_cast<QWidget*>(cboChapter),
                             static_cast<QWidget*>(txtBox)})
        vb::SetVisible(*control, false);

    cmdOpen = frontend::AddButton(*this, QStringLiteral("cmdOpen"), QStringLiteral("&Open The Book"),
                                  QRect(32, kButtonTop, 160, kButtonHeight), [this] { cmdOpen_Click(); });
    cmdClose = frontend::AddButton(*this, QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                                   QRect(kWidth - 32 - 120, kButtonTop, 120, kButtonHeight),
                                   [this] { cmdClose_Click(); });
}

void FrmOrrindel::Form_Load()
{
    FrontEndDialog::Form_Load();
    txtBox->setGeometry(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
}

void FrmOrrindel::cmdOpen_Click()
{
    // Already on the reading page: doing nothing keeps the chapter being read.
    if (vb::IsVisible(*txtBox))
        return;
    for (vb::VbLabel* label : lblText)
        vb::SetVisible(*label, false);
    vb::SetVisible(*lblChapter, true);
    vb::SetVisible(*cboChapter, true);
    {
        // Filling the list selects its first entry by itself: chapter 1 is loaded once, below.
        const QSignalBlocker quiet(cboChapter);
        cboChapter->clear();
        for (int chapter = 1; chapter <= kChapters; ++chapter)
            cboChapter->addItem(QStringLiteral("Chapter %1").arg(chapter));
        vb::SetVisible(*txtBox, true);
        // With signals blocked this selects the entry without loading it; the call after the block
        // loads it exactly once.
        cboChapter->setCurrentIndex(0);
    }
    cboChapter_Click();
    // The Open button goes once the reading page is up; ShowIntroductionPage brings it back.
    vb::SetVisible(*cmdOpen, false);
}

void FrmOrrindel::cboChapter_Click()
{
    QString fileName;
    const QString entry = cboChapter->currentText();
    // The entry's text is matched against each generated name; "Chapter 3" gives "chapter3.txt".
    // No match, as with an empty list, leaves fileName empty and the box cleared.
    for (int chapter = 1; chapter <= kChapters; ++chapter)
        if (entry == QStringLiteral("Chapter %1").arg(chapter))
            fileName = QStringLiteral("chapter%1.txt").arg(chapter);
    QString text;
    const QString path = modGlobal.strAppPath + QStringLiteral("chapters\\") + fileName;
    // A failed read is passed to vb::SkipOnError before text is assigned, so the box is shown
    // empty.
    if (!fileName.isEmpty() && vb::FileExists(path))
        vb::SkipOnError([&] { text = frontend::ReadTextForBox(path); });
    txtBox->SetText(text);
}

void FrmOrrindel::lblTitle_Click(int16_t index)
{
    // The program's own address, never the label's caption; the desktop's answer changes nothing here.
    if (index == 5)
        frontend::OpenLink(objectName(), index);
}

void FrmOrrindel::cmdClose_Click()
{
    Hide();
}

// Only Escape is handled; the shift state is ignored.
void FrmOrrindel::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode == vb::kKeyEscape)
        cmdClose_Click();
}

// ---- Opening ----

void FrmOrrindel::ShowIntroductionPage()
{
    // Together these undo cmdOpen_Click; the list keeps its entries, but the next Open refills it
    // and starts again at chapter 1.
    ShowIntroductionTexts();
    vb::SetVisible(*txtBox, false);
    vb::SetVisible(*cmdOpen, true);
}

void FrmOrrindel::ShowIntroductionTexts()
{
    vb::SetVisible(*lblChapter, false);
    vb::SetVisible(*cboChapter, false);
    for (vb::VbLabel* label : lblText)
        vb::SetVisible(*label, true);
}
