#include "platform/ModalShow.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace vb {

void ShowModal(QDialog& form)
{
    ModalShows::Get().ShowModal(form);
}

int ExecOnTop(QDialog& dialog)
{
    // Without a window manager a window shown again keeps its old place in the stacking order, which may be
    // under the main window, and the keyboard stays where it was: the dialog is raised and given the keyboard
    // here.
    const QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
    dialog.setModal(true);  // before the show, or the show is not modal
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    const int result = dialog.exec();
    if (hadKeyboard && hadKeyboard->isVisible() && hadKeyboard != &dialog)
        hadKeyboard->activateWindow();
    return result;
}

void QtModalShow::ShowModal(QDialog& form)
{
    form.setModal(true);
    ExecOnTop(form);
}

}  // namespace vb
