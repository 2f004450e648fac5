/*
 * Shows the game's message box over the active window, with a title, plain text, and an icon and
 * buttons picked by the style, then turns the button pressed into a MsgResult.
 */
#include "platform/widgets/QtMessageBoxes.h"

#include "platform/widgets/QtModalShow.h"

#include <QApplication>
#include <QMessageBox>

namespace vb {

MsgResult QtMessageBoxes::Show(const QString& text, MsgStyle style)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromLatin1(kAppTitle));
    // Plain text, so any markup in the message shows as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (style) {
    case MsgStyle::Plain: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgStyle::Critical:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::Exclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter answers Yes.
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    const int answer = ExecOnTop(box);
    // Other styles offer only Ok, so every way of closing them gives Ok.
    if (style != MsgStyle::YesNo)
        return MsgResult::Ok;
    // Any answer but Yes, closing included, counts as No.
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

}  // namespace vb
