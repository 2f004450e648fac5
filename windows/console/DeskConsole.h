#pragma once

#include "engine/Palette.h"
#include "platform/VbArray.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/LabelDescription.h"
#include "platform/widgets/VbForm.h"
#include "platform/widgets/VbImage.h"
#include "platform/widgets/VbLine.h"
#include "platform/widgets/VbShape.h"

#include <QFont>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

namespace power {

// The desk picture the consoles of the base stand on, and where their three round buttons stand: in a row under
// the menu column, right of the screen. Pages keep clear of them.
inline constexpr QSize kDeskPanelSize{980, 440};
inline constexpr QRect kDeskGreenButton{688, 368, 57, 53};
inline constexpr QRect kDeskBlueButton{744, 368, 57, 53};
inline constexpr QRect kDeskRedButton{800, 368, 57, 53};
inline constexpr const char* kDeskPanelPicture = "panels\\deskpanel.CRJ";

// Draws the three round buttons as the desk shows them, for a desk whose buttons are only hot spots.
void PaintRoundButtons(QPainter& painter);

// The consoles' typeface, "Lucida Console" (or the face standing in for it), sized in points at the game's fixed
// pixels per point so that every console lays out alike on any screen.
QFont ConsoleFont(double points = 11.25, bool bold = false);

// Makes a log box as tall as the whole lines of its font nearest its height, keeping its place and width: it shows
// whole lines from its top, never a line cut through at its bottom edge.
void FitToWholeLines(QPlainTextEdit& box);

// The labels of a console's pages, as rows of the console's table: hidden until their page opens, geometry in
// pixels. A text (word wrapped, from the top left, green unless told), and a label that is a button (red text that
// lights up under the pointer, which becomes a hand over it).
vb::LabelDescription PageText(const QRect& at, const QString& caption = {}, uint32_t fore = palette::kPageText);
vb::LabelDescription PageButton(const QRect& at, const QString& caption = {});

// A menu item: white on the button colour that lights up under the pointer, centred unless told.
vb::LabelDescription PageMenuItem(const QRect& at, const QString& caption,
                                  Qt::Alignment alignment = Qt::AlignCenter);

// A value of a settings page: bold text of the console's face on black, on one line, red and centred unless
// told. A value button also takes the hand pointer: a click changes it.
vb::LabelDescription PageValue(const QRect& at, const QString& caption = {}, uint32_t fore = palette::kLabelRestFore,
                               Qt::Alignment alignment = Qt::AlignCenter, double points = 11.25);
vb::LabelDescription PageValueButton(const QRect& at, const QString& caption = {},
                                     uint32_t fore = palette::kLabelRestFore,
                                     Qt::Alignment alignment = Qt::AlignCenter, double points = 11.25);

// Makes a text box a log of a page: read-only text of the console's face in `textColour` on black, hidden until
// its page opens.
void SetUpLogBox(QPlainTextEdit& box, uint32_t textColour);

// A line of a page, hidden until its page opens; ends in pixels.
vb::VbLine* PageLine(QWidget* console, int x1, int y1, int x2, int y2);

// The controls of a page of a console, or of a part of a page that shows later (a result line, a log), listed
// once in the console's constructor: the page's opening shows them, and leaving the page hides every page.
class DeskPage {
public:
    DeskPage& operator<<(QWidget* control);
    template <typename Control>
    DeskPage& operator<<(const vb::VbArray<Control*>& controls)
    {
        for (Control* control : controls)
            *this << control;
        return *this;
    }

    void Show() const;
    void Hide() const;

private:
    std::vector<QWidget*> controls_;
};

// A shape on a console that takes the mouse: the selectors and multiplier buttons. Its fill is its back colour;
// its caption, when it has one, names what it does.
class DeskShape : public vb::VbShape {
    Q_OBJECT
public:
    explicit DeskShape(QWidget* parent, const QString& caption = {});

    QString Caption() const { return caption_; }

signals:
    void Click();
    void DblClick();
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool pressed_ = false;
};

// What the desk-panel consoles share: a fixed window of the desk picture's size under the given title, the
// picture itself, the three round buttons, Esc handled by the console whatever control has the keyboard, and
// the pointer over the bare desk reaching Form_MouseMove (controls take their own moves).
class DeskConsole : public vb::VbForm {
    Q_OBJECT
public:
    // `closeBoxUnloads`: the window's close box unloads the console (the next opening makes a fresh one);
    // otherwise it does what Esc does.
    DeskConsole(const QString& name, const QString& title, bool closeBoxUnloads);

    // Puts the desk picture on the console when the game folder has it.
    void Form_Load() override;
    // Esc hides every page and the console; a console with keys of its own extends this.
    virtual void Form_KeyDown(int16_t keyCode, int16_t shift);
    // The pointer over the bare desk: the console puts its hover colours back to rest.
    virtual void Form_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    // Hides every control of every page; a console with more to stop extends this.
    virtual void HidePanelControls() { HideAllPages(); }

    // The title bar the desk panels of the base carry.
    static QString DeskPanelTitle() { return QStringLiteral("Click the X to close the panel >>>>"); }

    // The round buttons: each draws its own coloured disc over the desk.
    vb::VbImage* imgBlue;
    vb::VbImage* imgGreen;
    vb::VbImage* imgRed;

    // Hover feedback. A label button's text colour, and a button's back colour with the hover sound played only
    // when the colour changes, so once per entry of the pointer.
    static uint32_t ForeColor(const vb::VbLabel& label);
    static uint32_t BackColor(const vb::VbLabel& label);
    static void HoverWithSound(vb::VbLabel& label);
    static void HoverWithSound(DeskShape& shape);

protected:
    // A new page of the console, filled once its controls are made; pages are hidden in the order they were added.
    DeskPage& AddPage();
    void HideAllPages();

    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunKeyDown(int16_t keyCode, int16_t shift);
    bool closeBoxUnloads_;
    std::deque<DeskPage> pages_;  // a deque keeps every page where it is as pages are added
};

}  // namespace power
