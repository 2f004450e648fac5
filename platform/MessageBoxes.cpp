/*
 * Forwards to the service MessageBoxes::Get returns; AskYesNo counts only Yes as true.
 */
#include "platform/MessageBoxes.h"

namespace vb {

MsgResult MsgBox(const QString& text, MsgStyle style)
{
    return MessageBoxes::Get().Show(text, style);
}

bool AskYesNo(const QString& text)
{
    return MsgBox(text, MsgStyle::YesNo) == MsgResult::Yes;
}

}  // namespace vb
