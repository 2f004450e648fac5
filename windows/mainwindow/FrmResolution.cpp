#include "windows/mainwindow/FrmResolution.h"

#include "engine/ModGlobal.h"
#include "engine/ModScreen.h"
#include "engine/ModTransition.h"
#include "engine/Palette.h"
#include "platform/CheckedInt.h"
#include "platform/DisplayModes.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/ProcessEnd.h"
#include "platform/widgets/LabelDescription.h"

#include <QFont>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

// The inner size of the window: 7650 x 3315 twips.
constexpr int kFormWidth = 7650;
constexpr int kFormHeight = 3315;

// The text at 11.25 points and the buttons at 9.75 points, in pixels of the window's 15 twips (20 twips a point):
// never smaller, whatever font stands in for the designed one.
constexpr int kTextPixels = 15;
constexpr int kButtonPixels = 13;

QFont CenturyGothic(int pixelSize)
{
    QFont font(QStringLiteral("Century Gothic"));
    font.setPixelSize(pixelSize);
    return font;
}

// A command button whose long caption wraps onto several lines inside the button, "&" marking its access key.
class WrappingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        constexpr int kMargin = 6;
        painter.drawItemText(rect().adjusted(kMargin, 0, -kMargin, 0),
                             Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                             text(), QPalette::ButtonText);
    }
};

// The designed font fits the text in the label's three lines. Where the window system stands in a wider font,
// the label grows down into the free band above the first button rather than lose its last line: the text keeps
// its size and stays whole.
void MakeRoomForText(vb::VbLabel& label, int bottomLimit)
{
    const QRect column(0, 0, label.contentsRect().width(), bottomLimit);
    const int needed = QFontMetrics(label.font()).boundingRect(column, Qt::TextWordWrap, label.text()).height();
    if (needed > label.height())
        label.resize(label.width(), std::min(needed, bottomLimit - label.y()));
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, int top)
{
    auto* button = new WrappingButton(caption, parent);
    button->setObjectName(name);
    button->setFont(CenturyGothic(kButtonPixels));
    button->setAutoDefault(false);
    vb::SetTwipsGeometry(*button, 180, top, 7275, 675);
    return button;
}

}  // namespace

FrmResolution::FrmResolution()
{
    setObjectName(QStringLiteral("frmResolution"));
    setWindowTitle(QStringLiteral("Error: Screen Resolution Too Small"));
    SetFrame(vb::Frame::TitleBarWithCloseBox);
    setFixedSize(vb::TwipsToPixels(kFormWidth), vb::TwipsToPixels(kFormHeight));
    vb::SetBackColor(*this, palette::kBlack);

    lblText = vb::MakeLabel(
        this, {.name = QStringLiteral("lblText"),
               .at = QRect(308, 360, 7035, 915),
               .units = vb::Units::Twips,
               .caption = QStringLiteral("Warning: Tessarine requires a screen resolution of at least 1024 x 768 and "
                                         "your screen resolution is smaller than this. Would you like the game to "
                                         "adjust your resolution automatically?"),
               .fore = palette::kWhite,
               .font = CenturyGothic(kTextPixels),
               .wordWrap = true});

    cmdYes = NewButton(this, QStringLiteral("cmdYes"),
                       QStringLiteral("&Yes, please adjust my resolution. My current screen resolution will be "
                                      "restored when I close the game."),
                       1560);
    cmdNo = NewButton(this, QStringLiteral("cmdNo"),
                      QStringLiteral("&No, do not adjust my screen resolution - I will do it myself. The game will "
                                     "close."),
                      2460);
    MakeRoomForText(*lblText, cmdYes->y());
    setTabOrder(cmdYes, cmdNo);
    cmdYes->setFocus();

    connect(cmdYes, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmResolution.cmdYes_Click"), [this](bool) { cmdYes_Click(); }));
    connect(cmdNo, &QPushButton::clicked, this,
            vb::Guarded(QStringLiteral("frmResolution.cmdNo_Click"), [this](bool) { cmdNo_Click(); }));
}

void FrmResolution::Form_Load()
{
    vb::Trap(QStringLiteral("frmResolution.Form_Load"), [&] {
        modTransition.ShowDecoration(*this, QStringLiteral("starfield.CRJ"));
    });
}

void FrmResolution::cmdYes_Click()
{
    vb::Trap(QStringLiteral("frmResolution.cmdYes_Click"), [&] {
        modGlobal.intOldScreenWidth = vb::CInt(double(vb::ScreenWidth()) / vb::ScreenTwipsPerPixelX());
        modGlobal.intOldScreenHeight = vb::CInt(double(vb::ScreenHeight()) / vb::ScreenTwipsPerPixelY());
        modGlobal.blnResolutionChanged = true;
        modScreen.ChangeResolution(1024, 768);
        Hide();
    });
}

void FrmResolution::cmdNo_Click()
{
    vb::End();
}
