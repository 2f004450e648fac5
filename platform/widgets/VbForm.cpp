#include "platform/widgets/VbForm.h"

#include "platform/ErrorModes.h"
#include "platform/widgets/QtModalShow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace vb {

VbForm::VbForm(QWidget* parent) : QDialog(parent) {}

void VbForm::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    // Putting up a picture repaints the window from it, wiping whatever was drawn over the old one.
    drawing_ = QPixmap();
    RepaintShown();
}

void VbForm::BlockCopy(QPoint to, const QImage& source, const QRect& block)
{
    // A block of no width copies nothing (QPainter would take a width of 0 for "the rest of the picture").
    if (source.isNull() || block.width() <= 0 || block.height() <= 0)
        return;
    // The blocks land on a copy of what the window shows, so that each paint stays one opaque copy rather than a
    // transparent layer blended over the picture.
    if (drawing_.isNull())
        drawing_ = QPixmap::fromImage(Surface());
    QPainter painter(&drawing_);
    painter.drawImage(to, source, block);
    painter.end();
    RepaintShown();
}

QImage VbForm::Surface() const
{
    QImage surface(size(), QImage::Format_RGB32);
    surface.fill(palette().color(backgroundRole()));
    QPainter painter(&surface);
    painter.drawPixmap(0, 0, Shown());
    return surface;
}

void VbForm::RepaintShown()
{
    const QPixmap& shown = Shown();
    const bool covers = !shown.isNull() && !shown.hasAlphaChannel() && shown.width() >= width() &&
                        shown.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
    update();
}

void VbForm::paintEvent(QPaintEvent*)
{
    if (Shown().isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, Shown());
}

void VbForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    RepaintShown();
}

void VbForm::setVisible(bool visible)
{
    // The keyboard leaves before the window does: keys typed next never reach a window that is going.
    if (!visible && isVisible())
        HandKeyboardBack(*this);
    QDialog::setVisible(visible);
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

namespace {

// Never destroyed: a default instance may go at static destruction, after a registry of its own would have.
std::vector<LoadedForm*>& LoadedForms()
{
    static auto* forms = new std::vector<LoadedForm*>;
    return *forms;
}

}  // namespace

void LoadedForm::Register(LoadedForm& form)
{
    LoadedForms().push_back(&form);
}

void LoadedForm::Forget(LoadedForm& form)
{
    std::erase(LoadedForms(), &form);
}

void UnloadAllForms()
{
    const std::vector<LoadedForm*> loaded = LoadedForms();
    for (LoadedForm* form : loaded)
        if (std::ranges::find(LoadedForms(), form) != LoadedForms().end())
            form->Unload();
}

}  // namespace vb
