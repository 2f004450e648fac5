#include "platform/ModalShow.h"

#include <QDialog>

namespace vb {

void ShowModal(QDialog& form)
{
    ModalShows::Get().ShowModal(form);
}

void QtModalShow::ShowModal(QDialog& form)
{
    form.setModal(true);
    form.exec();
}

}  // namespace vb
