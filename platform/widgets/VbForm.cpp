#include "platform/widgets/VbForm.h"

#include "platform/ErrorModes.h"
#include "platform/widgets/QtModalShow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace vb {

VbForm::VbForm(QWidget* parent) : QDialog(parent) {}

void VbForm::SetPicture(const QPixmap& picture)
{
    // A picture already drawn whole over the window by one block (the last frame of a slide shows all of the new
    // picture) changes nothing on the screen when it is put up.
    const bool alreadyShown = blocks_.size() == 1 && blocks_.front().to == QPoint(0, 0) &&
                              blocks_.front().from == picture.rect() && picture.width() >= width() &&
                              picture.height() >= height() &&
                              blocks_.front().source.cacheKey() == picture.toImage().cacheKey();
    picture_ = picture;
    // Putting up a picture repaints the window from it, wiping whatever was drawn over the old one.
    blocks_.clear();
    Repaint(alreadyShown ? QRegion() : QRegion(rect()));
}

void VbForm::BlockCopy(QPoint to, const QImage& source, const QRect& block)
{
    // The part of the block outside its source copies nothing; a block of no width copies nothing either (QPainter
    // would take a width of 0 for "the rest of the picture").
    const QRect from = block.intersected(source.rect());
    if (source.isNull() || from.isEmpty())
        return;
    const Block copied{source, from, to + (from.topLeft() - block.topLeft())};
    blocks_.push_back(copied);
    // Earlier blocks that the opaque blocks after them hide whole are of no more use: without this, every tick of a
    // slide would paint again the blocks of all the ticks before it.
    QRegion hidden;
    for (auto later = blocks_.rbegin(); later != blocks_.rend(); ++later) {
        const QRect onWindow = later->OnWindow();
        if (later != blocks_.rbegin() && QRegion(onWindow).subtracted(hidden).isEmpty())
            later->source = QImage();  // marked for removal below
        else if (!later->source.hasAlphaChannel())
            hidden += onWindow;
    }
    std::erase_if(blocks_, [](const Block& earlier) { return earlier.source.isNull(); });
    // Only what the block lands on changes.
    Repaint(copied.OnWindow().intersected(rect()));
}

QImage VbForm::Surface() const
{
    QImage surface(size(), QImage::Format_RGB32);
    surface.fill(palette().color(backgroundRole()));
    QPainter painter(&surface);
    DrawShown(painter, QRegion(surface.rect()));
    return surface;
}

bool VbForm::BlocksCover(const QRegion& region) const
{
    QRegion uncovered = region;
    for (const Block& block : blocks_) {
        if (!block.source.hasAlphaChannel())
            uncovered -= block.OnWindow();
    }
    return uncovered.isEmpty();
}

void VbForm::DrawShown(QPainter& painter, const QRegion& region) const
{
    // Under blocks that cover the region the picture would only be painted over.
    if (!picture_.isNull() && !BlocksCover(region))
        painter.drawPixmap(0, 0, picture_);
    for (const Block& block : blocks_)
        painter.drawImage(block.to, block.source, block.from);
}

void VbForm::Repaint(const QRegion& region)
{
    const bool pictureCovers = !picture_.isNull() && !picture_.hasAlphaChannel() && picture_.width() >= width() &&
                               picture_.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, pictureCovers || (!blocks_.empty() && BlocksCover(QRegion(rect()))));
    update(region);
}

void VbForm::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull() && blocks_.empty())
        return;
    QPainter painter(this);
    DrawShown(painter, event->region());
}

void VbForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Repaint(rect());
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

void VbForm::SetFrame(Frame frame)
{
    // Customised hints: for a title bar alone, Qt would otherwise add a close box of its own. The window type stays
    // what it is (a dialog, or the start-up window's top-level window).
    Qt::WindowFlags hints;
    switch (frame) {
    case Frame::None:
        hints = Qt::FramelessWindowHint;
        break;
    case Frame::TitleBar:
        hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case Frame::TitleBarWithCloseBox:
        hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    }
    setWindowFlags(windowType() | hints);
}

bool VbForm::HasCloseBox() const
{
    const Qt::WindowFlags flags = windowFlags();
    return !(flags & Qt::FramelessWindowHint) && (flags & Qt::WindowCloseButtonHint);
}

void VbForm::closeEvent(QCloseEvent* event)
{
    if (!HasCloseBox()) {
        event->ignore();
        return;
    }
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
