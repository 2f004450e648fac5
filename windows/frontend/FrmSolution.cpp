#include "windows/frontend/FrmSolution.h"

#include "engine/ModGlobal.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/KeyCodes.h"
#include "platform/MessageBoxes.h"
#include "platform/UrlOpening.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// Clear of the picture's border.
constexpr int kMargin = 32;
constexpr int kBoxTop = 72;
constexpr int kWidth = 729 + 2 * kMargin;
const QString kNotFound = QStringLiteral("Solution file not found!");

}  // namespace

FrmSolution::FrmSolution()
    : FrontEndDialog(QStringLiteral("frmSolution"), QStringLiteral("Tessarine Walkthrough"), QSize(kWidth, 630))
{
    lblPuzzle(0) = vb::MakeLabel(this, {.name = QStringLiteral("lblPuzzle(0)"),
                                        .at = QRect(kMargin, kMargin, kWidth - 2 * kMargin, 30),
                                        .fore = palette::kPuzzleTitle,
                                        .font = frontend::Bauhaus(15.75)});
    txtBox = new frontend::TextBox(this, QStringLiteral("txtBox"));
    txtBox->setGeometry(kMargin, kBoxTop, 729, 505);
    txtBox->setFont(frontend::GameFont(QStringLiteral("Lucida Console"), 12));
    QPalette colours = txtBox->palette();
    colours.setColor(QPalette::Base, vb::ColorFromBgr(palette::kBlack));
    colours.setColor(QPalette::Text, vb::ColorFromBgr(palette::kWhite));
    txtBox->setPalette(colours);

    constexpr int kButtonTop = kBoxTop + 505 + 14;
    constexpr int kButtonHeight = 30;
    cmdNotepad = frontend::AddButton(*this, QStringLiteral("cmdNotepad"), QStringLiteral("&View with Notepad"),
                                     QRect(kWidth - kMargin - 330, kButtonTop, 200, kButtonHeight),
                                     [this] { cmdNotepad_Click(); });
    cmdClose = frontend::AddButton(*this, QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                                   QRect(kWidth - kMargin - 120, kButtonTop, 120, kButtonHeight),
                                   [this] { cmdClose_Click(); });
    setFixedSize(kWidth, kButtonTop + kButtonHeight + kMargin);
}

QString FrmSolution::SolutionPath() const
{
    // strAppPath ends in a separator; the doubled one that follows is harmless.
    return modGlobal.strAppPath + QStringLiteral("\\solutions\\puzzle") + QString::number(modGlobal.intPuzzle) +
           QStringLiteral(".txt");
}

void FrmSolution::ShowPuzzle(const QString& title)
{
    lblPuzzle(0)->SetCaption(title);
    LoadSolution();
}

void FrmSolution::LoadSolution()
{
    vb::Trap(QStringLiteral("frmSolution.LoadSolution"), [&] {
        const QString path = SolutionPath();
        txtBox->SetText(vb::FileExists(path) ? frontend::ReadTextForBox(path) : kNotFound);
    });
}

void FrmSolution::cmdNotepad_Click()
{
    const QString path = SolutionPath();
    // The desktop would open nothing and say nothing about a missing file: say it here.
    if (!vb::FileExists(path)) {
        vb::MsgBox(kNotFound);
        return;
    }
    // The file's own address, not a command line: any character of the path is safe in it. The dialog stays
    // open whatever the desktop does with it.
    vb::OpenUrl(QUrl::fromLocalFile(QFileInfo(vb::ResolveGamePath(path)).absoluteFilePath()));
}

void FrmSolution::cmdClose_Click()
{
    Hide();
}

void FrmSolution::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    if (keyCode == vb::kKeyEscape)
        cmdClose_Click();
}
