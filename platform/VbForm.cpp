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
    // Putting up a picture repaints the window from it, wiping whatever was drawn over the old one.
    drawing_ = QPixmap();
    update();
}

void VbForm::BlockCopy(QPoint to, const QImage& source, const QRect& block)
{
    // A block of no width copies nothing (QPainter would take a width of 0 for "the rest of the picture").
    if (source.isNull() || block.width() <= 0 || block.height() <= 0)
        return;
    if (drawing_.isNull()) {
        drawing_ = QPixmap(size());
        drawing_.fill(Qt::transparent);
    }
    QPainter painter(&drawing_);
    painter.drawImage(to, source, block);
    update();
}

QImage VbForm::Surface() const
{
    QImage surface(size(), QImage::Format_RGB32);
    surface.fill(palette().color(backgroundRole()));
    QPainter painter(&surface);
    painter.drawPixmap(0, 0, picture_);
    painter.drawPixmap(0, 0, drawing_);
    return surface;
}

void VbForm::paintEvent(QPaintEvent*)
{
    if (picture_.isNull() && drawing_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    painter.drawPixmap(0, 0, drawing_);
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
