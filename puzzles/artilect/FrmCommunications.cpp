#include "puzzles/artilect/FrmCommunications.h"

FrmCommunications::FrmCommunications()
{
    setObjectName(QStringLiteral("frmCommunications"));
    for (int index = lblPowerItem.LBound(); index <= lblPowerItem.UBound(); ++index) {
        auto* item = new vb::VbLabel(this);
        // Two columns of five.
        item->setGeometry(index < 5 ? 304 : 592, 132 + 28 * (index % 5), 253, 17);
        vb::SetVisible(*item, false);
        lblPowerItem(index) = item;
    }
}
