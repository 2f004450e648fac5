#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

// What the dialogs of the main menu share: a fixed black window with the starfield behind its controls, no close
// box, no default button, and the game's handlers for keys, mouse moves and the window manager's close.
namespace frontend {

// Colours, &HBBGGRR.
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kYellow = 0x00FFFF;
inline constexpr uint32_t kLightYellow = 0x80FFFF;
inline constexpr uint32_t kLightRed = 0x8080FF;
inline constexpr uint32_t kLightOrange = 0x80C0FF;
inline constexpr uint32_t kOrange = 0x0080FF;
inline constexpr uint32_t kLightBlue = 0xFFC0C0;
inline constexpr uint32_t kBlue = 0xFF8080;

// A font of the game's screens in points, drawn on the 96-dpi screen the dialogs are laid out for.
QFont GameFont(const QString& family, double points);
QFont CenturyGothic12();
QFont Bauhaus(double points);

class FrontEndDialog : public vb::VbForm {
    Q_OBJECT
public:
    // `name` is the form's name in reports ("frmSettings"); `caption` its title bar; `clientSize` its fixed size.
    FrontEndDialog(const QString& name, const QString& caption, QSize clientSize);

    // The starfield behind the controls; a dialog with more to load calls this first.
    void Form_Load() override;
    virtual void Form_KeyDown(int16_t keyCode, int16_t shift);
    virtual void Form_MouseMove() {}

    // The control that has the keyboard when the dialog opens: the first in the tab order.
    void SetFirstInTabOrder(QWidget* control) { firstInTabOrder_ = control; }

protected:
    // What a close from the window manager does: what the dialog's Close and Esc do. The dialog is only ever
    // hidden, never unloaded.
    virtual void WindowClose() { Hide(); }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* firstInTabOrder_ = nullptr;
};

// A label placed on `form`; a zero width or height in `at` takes the caption's own size (a zero height with a
// width wraps the caption to that width).
vb::VbLabel* AddLabel(QWidget& form, const QString& name, const QString& caption, QRect at, const QFont& font,
                      uint32_t colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A command button whose click runs `click` behind the handler barrier, named in reports as "<form>.<name>_Click".
QPushButton* AddButton(QWidget& form, const QString& name, const QString& caption, QRect at,
                       std::function<void()> click);

// A label of a control array that the player clicks (`array` "lblPuzzle"): a pointing hand over it, and its click
// and hover run behind the handler barrier as "<form>.<array>_Click" and "<form>.<array>_MouseMove".
void ConnectClickableLabel(QWidget& form, vb::VbLabel& label, const QString& array, std::function<void()> click,
                           std::function<void()> hover);

// Where the next control of a column of texts stands.
struct Column {
    int left;
    int width;
    int top;
    int gap;

    // Places `control` at the current top, the column's width and its own height for that width, and moves on.
    void Place(QWidget& control);
};

// A multi-line text box that keeps its text exactly as it was set, line ends included.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, const QString& name);

    QString Text() const { return text_; }
    void SetText(const QString& text);

private:
    QString text_;
};

// The text of a file of the game folder as a text box shows it: each line read, CR LF, LF or CR ending it, and
// followed by CR LF; bytes are Windows-1252 characters. Raises 53 File not found for a missing file.
QString ReadTextForBox(const QString& gamePath);

}  // namespace frontend
