/*
 * Hands the form to the service that ModalShows::Get returns.
 */
#include "platform/ModalShow.h"

namespace vb {

void ShowModal(QDialog& form)
{
    ModalShows::Get().ShowModal(form);
}

}  // namespace vb
