/*
 * Plays one movie in a full-screen black window. The caller turns on tmrPlay. Its first tick
 * centres the picture box in the window, stops the menu music, starts the movie and hands over to
 * tmrStop, which checks every tick whether the movie is still playing. Esc, Space, a click on the
 * window and a click on the picture box all end the showing early, and every way out runs through
 * EndSequence. Each of the two widgets keeps its own pressed flag, so a click counts only when a
 * left press and a left release both land on that same widget.
 */
#include "windows/mainwindow/FrmSequence.h"

#include "engine/ModMovies.h"
#include "engine/Palette.h"
#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/widgets/Controls.h"
#include "windows/mainwindow/FrmMain.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace {

// A click is a left press and a left release inside the widget.
bool Clicked(const QWidget& widget, const QMouseEvent& release, bool& pressed)
{
    // The release counts only when this widget's flag was set by a left press, the release is also
    // the left button, and it lands inside the widget. A press inside, a drag out and a release
    // outside give no click.
    const bool click =
        pressed && release.button() == Qt::LeftButton && widget.rect().contains(release.position().toPoint());
    // The flag clears on every release, click or not, so one press can never give two clicks.
    pressed = false;
    return click;
}

}  // namespace

FrmSequence::FrmSequence()
    : pctTheater(new vb::VbPictureBox(this)),
      tmrPlay(new vb::VbTimer(this, QStringLiteral("frmSequence.tmrPlay"), 50)),
      tmrStop(new vb::VbTimer(this, QStringLiteral("frmSequence.tmrStop"), 50))
{
    setObjectName(QStringLiteral("frmSequence"));
    SetFrame(vb::Frame::None);
    setWindowState(Qt::WindowMaximized);
    vb::SetBackColor(*this, palette::kBlack);
    pctTheater->setObjectName(QStringLiteral("pctTheater"));
    vb::SetBackColor(*pctTheater, palette::kBlack);
    // The box keeps a fixed 640 x 480 size. tmrPlay centres it later, once the window has its
    // final size.
    pctTheater->resize(640, 480);
    // The form sees the picture box's mouse events first, in eventFilter.
    pctTheater->installEventFilter(this);
    tmrPlay->SetHandler([this] { tmrPlay_Timer(); });
    tmrStop->SetHandler([this] { tmrStop_Timer(); });
}

void FrmSequence::tmrPlay_Timer()
{
    vb::Trap(QStringLiteral("frmSequence.tmrPlay"), [&] {
        // Turned off first, so each enabling by the caller starts the movie only once.
        tmrPlay->SetEnabled(false);
        frmMain->StopMenuMusic();
        // With a 1024 x 768 window, left = 512 - 320 = 192 and top = 384 - 240 = 144.
        const int left = vb::CLng(width() / 2.0 - pctTheater->width() / 2.0);
        const int top = vb::CLng(height() / 2.0 - pctTheater->height() / 2.0);
        pctTheater->move(left, top);
        modMovies.PlayMovie(modMovies.strMovieFile);
        // Checking for the end starts only after the movie has been asked to play.
        tmrStop->SetEnabled(true);
    });
}

void FrmSequence::tmrStop_Timer()
{
    // The first 50 ms tick that finds the movie stopped ends the sequence.
    if (!modMovies.IsMoviePlaying())
        EndSequence();
}

void FrmSequence::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    // All other keys are ignored, and the shift state is never read.
    if (keyCode == vb::kKeyEscape || keyCode == vb::kKeySpace)
        EndSequence();
}

void FrmSequence::Form_Click()
{
    EndSequence();
}

void FrmSequence::pctTheater_Click()
{
    EndSequence();
}

void FrmSequence::EndSequence()
{
    // Both timers stop before anything else, so no later tick can run EndSequence again.
    tmrStop->SetEnabled(false);
    // A showing ended before its movie started must not start the movie later, behind the game.
    tmrPlay->SetEnabled(false);
    frmMain->StartHallMusic();
    Hide();
    // The movie is closed before CorruptMovie is handed its file name.
    modMovies.CloseMovie();
    modMovies.CorruptMovie(modMovies.strMovieFile);
}

void FrmSequence::showEvent(QShowEvent* event)
{
    vb::VbForm::showEvent(event);
    // Without a window manager nothing maximises the window: it covers the screen itself.
    if (const QScreen* shownOn = screen())
        setGeometry(shownOn->geometry());
}

void FrmSequence::keyPressEvent(QKeyEvent* event)
{
    // Every key is accepted, so none passes on to a parent widget.
    event->accept();
    vb::RunHandler(QStringLiteral("frmSequence.Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
}

void FrmSequence::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; a press with any other button disarms it.
    formPressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void FrmSequence::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (Clicked(*this, *event, formPressed_))
        vb::RunHandler(QStringLiteral("frmSequence.Form_Click"), [this] { Form_Click(); });
}

bool FrmSequence::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != pctTheater)
        return vb::VbForm::eventFilter(watched, event);
    // The picture box keeps its own clicks, so that they do not also reach the window under it.
    switch (event->type()) {
    // Presses and releases are used up here whatever the button, so even a right release never
    // reaches the form's own handlers.
    case QEvent::MouseButtonPress:
        theaterPressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonRelease:
        if (Clicked(*pctTheater, *static_cast<QMouseEvent*>(event), theaterPressed_))
            vb::RunHandler(QStringLiteral("frmSequence.pctTheater_Click"), [this] { pctTheater_Click(); });
        return true;
    default:
        return vb::VbForm::eventFilter(watched, event);
    }
}
