/*
 * Forwards each grid entry's caption and visibility to the lblPowerItem label of the same index on
 * frmCommunications, reached through its default instance; the index goes straight to that control
 * array, whose range is 0 to ModCamera::kPowerItemCount - 1.
 */
#include "windows/communications/PowerItemLabels.h"

#include "platform/widgets/Controls.h"
#include "windows/communications/FrmCommunications.h"

QString CommunicationsPowerItems::Caption(int32_t index)
{
    return frmCommunications->lblPowerItem(index)->Caption();
}

void CommunicationsPowerItems::SetCaption(int32_t index, const QString& caption)
{
    frmCommunications->lblPowerItem(index)->SetCaption(caption);
}

bool CommunicationsPowerItems::Visible(int32_t index)
{
    return vb::IsVisible(*frmCommunications->lblPowerItem(index));
}

void CommunicationsPowerItems::SetVisible(int32_t index, bool visible)
{
    vb::SetVisible(*frmCommunications->lblPowerItem(index), visible);
}
