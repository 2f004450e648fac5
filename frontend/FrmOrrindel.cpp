/*
 * Builds the bonus book dialog in one column: two title-page labels, the chapter label, the
 * chapter list, a read-only text box, then Open and Close buttons. Open moves from the title page
 * to the reader by hiding the title labels and itself, and showing the three reader controls.
 */
#include "frontend/FrmOrrindel.h"

#include "frontend/DialogLayout.h"

#include <array>

namespace {

// One caption per lblText index; .at throws if lblText's bounds ever go past these two entries.
const std::array<const char*, 2> kTitlePage = {"Bonus Material", "Stories of Kessenmoor"};

}  // namespace

FrmOrrindel::FrmOrrindel()
{
    QVBoxLayout* column = frontend::SetUpDialog(*this, QStringLiteral("frmOrrindel"), QStringLiteral("Bonus Material"));
    for (int32_t index = lblText.LBound(); index <= lblText.UBound(); ++index) {
        auto* label = new vb::VbLabel(this, QString::fromLatin1(kTitlePage.at(static_cast<size_t>(index))));
        label->setObjectName(QStringLiteral("lblText(%1)").arg(index));
        column->addWidget(label);
        lblText(index) = label;
    }
    lblChapter = new vb::VbLabel(this, QStringLiteral("Chapter:"));
    lblChapter->setObjectName(QStringLiteral("lblChapter"));
    column->addWidget(lblChapter);
    cboChapter = new QComboBox(this);
    cboChapter->setObjectName(QStringLiteral("cboChapter"));
    column->addWidget(cboChapter);
    txtBox = new QPlainTextEdit(this);
    txtBox->setObjectName(QStringLiteral("txtBox"));
    // Read-only, so the player can read chapter text but not edit it.
    txtBox->setReadOnly(true);
    column->addWidget(txtBox);
    cmdOpen = frontend::AddButton(*this, *column, QStringLiteral("cmdOpen"), QStringLiteral("&Open the Book"),
                                  QStringLiteral("frmOrrindel.cmdOpen_Click"), [this] { cmdOpen_Click(); });
    cmdClose = frontend::AddCloseButton(*this, *column, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
}

void FrmOrrindel::cmdOpen_Click()
{
    for (vb::VbLabel* label : lblText)
        vb::SetVisible(*label, false);
    vb::SetVisible(*cmdOpen, false);
    vb::SetVisible(*lblChapter, true);
    vb::SetVisible(*cboChapter, true);
    vb::SetVisible(*txtBox, true);
}
