#pragma once

#include "platform/Seam.h"

#include <QString>

namespace vb {

// Every message box carries the program's title.
inline constexpr const char* kAppTitle = "Tessarine";

enum class MsgStyle {
    Plain,        // OK, no icon
    Critical,     // OK, critical icon: error reports and fatal conditions
    Information,  // OK, information icon
    Exclamation,  // OK, exclamation icon
    YesNo,        // Yes and No, Yes the default
};

enum class MsgResult { Ok, Yes, No };

class MessageBoxService {
public:
    static constexpr const char* kSeamName = "message boxes";
    virtual ~MessageBoxService() = default;
    virtual MsgResult Show(const QString& text, MsgStyle style) = 0;
};

using MessageBoxes = Seam<MessageBoxService>;

MsgResult MsgBox(const QString& text, MsgStyle style = MsgStyle::Plain);

// A Yes/No question; true when the player answers Yes.
bool AskYesNo(const QString& text);

}  // namespace vb
