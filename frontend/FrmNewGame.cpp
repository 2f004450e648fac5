/*
 * Builds the new-game dialog: three exclusive difficulty options with Medium preselected, then two
 * buttons. Each button records the chosen difficulty and the introduction choice in modGlobal,
 * then hides the dialog.
 */
#include "frontend/FrmNewGame.h"

#include "engine/ModGlobal.h"
#include "frontend/DialogLayout.h"
#include "platform/CheckedInt.h"

#include <QButtonGroup>

#include <array>

namespace {

// Captions by index, with & marking the mnemonic letter; .at throws for any optDifficulty index
// outside these three entries.
const std::array<const char*, 3> kDifficulties = {"&Easy", "&Medium", "&Hard"};
constexpr int32_t kMedium = 1;

}  // namespace

FrmNewGame::FrmNewGame()
{
    QVBoxLayout* column = frontend::SetUpDialog(*this, QStringLiteral("frmNewGame"), QStringLiteral("New Game"));
    // The group keeps the options exclusive, so once one is ticked it stays the only ticked one.
    auto* group = new QButtonGroup(this);
    for (int32_t index = optDifficulty.LBound(); index <= optDifficulty.UBound(); ++index) {
        auto* option = new QRadioButton(QString::fromLatin1(kDifficulties.at(static_cast<size_t>(index))), this);
        option->setObjectName(QStringLiteral("optDifficulty(%1)").arg(index));
        group->addButton(option);
        column->addWidget(option);
        optDifficulty(index) = option;
    }
    // Medium starts ticked, so a player who changes nothing gets difficulty 1.
    optDifficulty(kMedium)->setChecked(true);

    cmdIntro = frontend::AddButton(*this, *column, QStringLiteral("cmdIntro"),
                                   QStringLiteral("Start a new game with the &introduction"),
                                   QStringLiteral("frmNewGame.cmdIntro_Click"), [this] { cmdIntro_Click(); });
    cmdSkipIntro =
        frontend::AddButton(*this, *column, QStringLiteral("cmdSkipIntro"),
                            QStringLiteral("&Skip the intro and get right to the game"),
                            QStringLiteral("frmNewGame.cmdSkipIntro_Click"), [this] { cmdSkipIntro_Click(); });
}

void FrmNewGame::cmdIntro_Click()
{
    // Runs before Hide, so modGlobal holds both choices by the time the dialog closes.
    TakeDifficulty();
    modGlobal.blnStartWithIntro = true;
    Hide();
}

void FrmNewGame::cmdSkipIntro_Click()
{
    TakeDifficulty();
    modGlobal.blnStartWithIntro = false;
    Hide();
}

void FrmNewGame::TakeDifficulty()
{
    // Stores the index of the ticked option; if none were ticked, intDifficulty would keep its
    // previous value.
    for (int32_t index = optDifficulty.LBound(); index <= optDifficulty.UBound(); ++index)
        if (optDifficulty(index)->isChecked())
            modGlobal.intDifficulty = vb::CInt(index);
}
