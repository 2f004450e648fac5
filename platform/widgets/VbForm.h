#pragma once

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRegion>

#include <functional>
#include <vector>

namespace vb {

// What a window manager puts around a form, as the form's border style and control box give it. None of the frames
// asks to minimise or maximise the form; its size is its own (fixed where the form fixes it).
enum class Frame {
    None,                  // borderless: no title bar, nothing to press
    TitleBar,              // a title bar without a button
    TitleBarWithCloseBox,  // a title bar with the close box, and nothing else, on it
};

// A form of the game: a dialog whose life cycle follows the original's forms. Form_Load runs when
// the default instance is first touched; Esc is an ordinary key for the form's own key handler and
// hides the form by itself only where the form says so (SetClosesOnEsc); closing the window with its close
// box unloads the form, and a form without a close box stays as it is.
class VbForm : public QDialog {
    Q_OBJECT
public:
    explicit VbForm(QWidget* parent = nullptr);

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    // The game's Hide: inside a modal show this ends the show once the running handler returns.
    void Hide() { hide(); }

    // Asks the window manager for the form's frame; a form starts as a dialog does, with a title bar and a close box.
    // Set before the form is first shown.
    void SetFrame(Frame frame);
    // Whether the form's frame has a close box. A window manager may draw one on any title bar, and may send a
    // close request by a key of its own: without a close box of the form's own, the request does nothing (a form
    // with a Close of its own says what it does instead, in its closeEvent).
    bool HasCloseBox() const;

    // Esc hides the form, as its Close or Cancel button does (no dialog may hold the player, with or without a
    // window manager to close it).
    void SetClosesOnEsc(bool closes) { closesOnEsc_ = closes; }

    // The form's own picture, drawn at its top-left corner under every control; an empty picture leaves the
    // form's background bare.
    void SetPicture(const QPixmap& picture);
    QPixmap Picture() const { return picture_; }

    // Copies `block` of `source` onto the window at `to`, over its picture, as a block copy onto the window's
    // drawing surface does: the part of the block outside `source` copies nothing, and what is drawn stays
    // until the window's picture is set again.
    void BlockCopy(QPoint to, const QImage& source, const QRect& block);
    // What the window shows under its controls: its picture with the blocks drawn over it.
    QImage Surface() const;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    template <class Form>
    friend class DefaultInstance;

    // A block copied onto the window: the part of its source it copies and where that lands. The source is shared,
    // never copied: the pixels are read when the window paints.
    struct Block {
        QImage source;
        QRect from;
        QPoint to;
        QRect OnWindow() const { return {to, from.size()}; }
    };

    // Paints the picture and the blocks over it, in the order they were copied, in what `painter` paints on.
    void DrawShown(QPainter& painter, const QRegion& region) const;
    // Whether the opaque blocks cover all of `region`, so that nothing under them shows there.
    bool BlocksCover(const QRegion& region) const;
    // Marks `region` for repainting; the paint covers the whole window with opaque pixels when the picture or the
    // blocks do, and then no background is filled under it.
    void Repaint(const QRegion& region);

    std::function<void()> unload_;
    QPixmap picture_;
    bool closesOnEsc_ = false;
    // The blocks copied since the picture was set, oldest first; a block that later opaque blocks cover whole is
    // dropped, so a slide keeps only the blocks of its latest frame.
    std::vector<Block> blocks_;
};

// Run the form's load and unload handlers behind the handler barrier, named after the form.
void LoadForm(VbForm& form);
void UnloadForm(VbForm& form);

// A default instance while its form is loaded: the forms that UnloadAllForms unloads.
class LoadedForm {
public:
    virtual void Unload() = 0;

protected:
    LoadedForm() = default;
    ~LoadedForm() = default;
    // Called as the form loads and as it unloads (or its default instance goes).
    static void Register(LoadedForm& form);
    static void Forget(LoadedForm& form);
};

// Unloads every form loaded through its default instance, in the order they were loaded; a form that another
// one's unloading has already unloaded is not unloaded twice. Their deletion waits for the event loop, as Unload's.
void UnloadAllForms();

// The one instance of a form under the original's name. The first touch creates the form and loads it
// hidden (Form_Load runs then); Unload runs Form_Unload and destroys it; the next touch makes a new one.
template <class Form>
class DefaultInstance final : private LoadedForm {
public:
    DefaultInstance() = default;
    DefaultInstance(const DefaultInstance&) = delete;
    DefaultInstance& operator=(const DefaultInstance&) = delete;
    // Forms die with the application, not with static destruction.
    ~DefaultInstance() { Forget(*this); }

    Form* operator->() { return &Get(); }
    Form& operator*() { return Get(); }

    Form& Get()
    {
        if (!form_) {
            auto* form = new Form();
            form_ = form;
            form->unload_ = [this] { Unload(); };
            Register(*this);
            LoadForm(*form);
        }
        return *form_;
    }

    bool IsLoaded() const { return !form_.isNull(); }

    void Unload() override
    {
        Forget(*this);
        if (!form_)
            return;
        Form* form = form_;
        form_ = nullptr;
        form->hide();
        UnloadForm(*form);
        // Deferred: Unload may be called from one of the form's own handlers.
        form->deleteLater();
    }

private:
    QPointer<Form> form_;
};

}  // namespace vb
