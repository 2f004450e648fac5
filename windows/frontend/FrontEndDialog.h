#pragma once

#include "engine/Palette.h"
#include "platform/VbArray.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/LabelDescription.h"
#include "platform/widgets/VbForm.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

// What the dialogs of the main menu share: a fixed black window with the starfield behind its controls, no close
// box, no default button, and the game's handlers for keys, mouse moves and the window manager's close.
namespace frontend {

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
    // What a close request from the window manager does (a window manager may draw a close box on any title bar):
    // what the dialog's Close and Esc do. The dialog is only ever hidden, never unloaded.
    virtual void WindowClose() { Hide(); }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* firstInTabOrder_ = nullptr;
};

// A text that stands where the caption's own size ends it: at `topLeft`, as wide and as tall as its caption.
vb::LabelDescription CaptionSized(const QString& name, const QString& caption, QPoint topLeft, const QFont& font,
                           uint32_t colour);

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

    // A text of the column at its current top: wrapped to the column's width, as tall as its lines.
    vb::LabelDescription Text(const QString& name, const QString& caption, const QFont& font, uint32_t colour,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) const;
    // The dialog's heading at the column's current top: centred across it, Bauhaus 20 points.
    vb::LabelDescription Heading(const QString& name, const QString& caption, uint32_t colour) const;
    // Places `control` at the current top, the column's width and its own height for that width, and moves on.
    void Place(QWidget& control);
};

// Makes the texts of `rows` on `form` in their order, each placed under the one before in `column`, and keeps each
// in its element of `texts`.
void PlaceTexts(QWidget& form, Column& column, vb::VbArray<vb::VbLabel*>& texts,
                std::initializer_list<std::pair<int32_t, vb::LabelDescription>> rows);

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
