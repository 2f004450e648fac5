#include "platform/VbForm.h"

#include "platform/ErrorModes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace vb {

VbForm::VbForm(QWidget* parent) : QDialog(parent) {}

void VbForm::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void VbForm::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void VbForm::keyPressEvent(QKeyEvent* event)
{
    // QDialog would hide the form on Esc; the game's forms decide that in their own key handlers, or say that
    // Esc closes them.
    if (event->key() == Qt::Key_Escape) {
        if (closesOnEsc_)
            Hide();
        else
            event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void VbForm::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted() && unload_)
        unload_();
}

void LoadForm(VbForm& form)
{
    RunHandler(form.objectName() + QStringLiteral(".Form_Load"), [&] { form.Form_Load(); });
}

void UnloadForm(VbForm& form)
{
    RunHandler(form.objectName() + QStringLiteral(".Form_Unload"), [&] { form.Form_Unload(); });
}

}  // namespace vb
