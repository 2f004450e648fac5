/*
 * Checks the behaviour a desk console gets from its base class: loading it onto the desk picture
 * at a fixed size under its title, hiding it on Esc or the close box, and passing only bare-desk
 * mouse moves to the form's handler. CountingConsole overrides the two hooks the base calls and
 * counts each call, so the tests can check how often the base asked. It also holds a KeyEatingBox
 * child that takes the keyboard focus.
 */
#include "platform/widgets/VbForm.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Mouse.h"
#include "windows/console/DeskConsole.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A control that takes every key it is given, as a text box may.
class KeyEatingBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Accepting every key keeps Esc from passing up from the box, so the Esc test shows that the
    // console acts on Esc by some other route than a key the focused control passes on.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
};

// A console with one page control, counting what the base asks of it.
class CountingConsole : public power::DeskConsole {
public:
    // The box gets the console as its Qt parent, so it is deleted along with the console.
    explicit CountingConsole(bool closeBoxUnloads)
        : DeskConsole(QStringLiteral("frmCounting"), DeskPanelTitle(), closeBoxUnloads), box(new KeyEatingBox(this))
    {
    }
    // Counts the calls so each test can check that the base hid the pages exactly once.
    void HidePanelControls() override { ++pagesHidden; }
    // Counts only the calls the base passes on; moves over child controls must not reach it.
    void Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) override { ++bareDeskMoves; }

    KeyEatingBox* box;
    int pagesHidden = 0;
    int bareDeskMoves = 0;
};

using DeskConsoleBase = GameFixture;

TEST_F(DeskConsoleBase, TheConsoleStandsOnTheDeskPictureUnderItsTitle)
{
    CountingConsole console(false);
    vb::LoadForm(console);
    EXPECT_EQ(console.windowTitle(), "Click the X to close the panel >>>>");
    EXPECT_EQ(console.size(), QSize(980, 440));
    // The message names the file the picture is expected to come from in the game folder.
    ASSERT_FALSE(console.Picture().isNull()) << "panels\\deskpanel.CRJ of the game folder";
    EXPECT_GE(console.Picture().width(), 980);
    EXPECT_GE(console.Picture().height(), 440);
}

TEST_F(DeskConsoleBase, EscLeavesTheConsoleWhateverControlHasTheKeyboard)
{
    CountingConsole console(false);
    console.show();
    // Focus goes to the key-eating box, so the Esc below is sent while a control that swallows
    // keys has the keyboard.
    console.box->setFocus();
    QTest::keyClick(console.box, Qt::Key_Escape);
    EXPECT_TRUE(console.isHidden());
    EXPECT_EQ(console.pagesHidden, 1);
}

TEST_F(DeskConsoleBase, TheCloseBoxDoesWhatEscDoesUnlessTheConsoleUnloads)
{
    // false means the close box does not unload this console.
    CountingConsole console(false);
    console.show();
    QCloseEvent close;
    QCoreApplication::sendEvent(&console, &close);
    // An ignored close event leaves the widget alive, hidden and ready to be shown again, instead
    // of closed.
    EXPECT_FALSE(close.isAccepted()) << "kept for the next visit";
    EXPECT_TRUE(console.isHidden());
    EXPECT_EQ(console.pagesHidden, 1);
}

TEST_F(DeskConsoleBase, OnlyTheBareDeskReachesTheConsolesMouseMoveHandler)
{
    CountingConsole console(false);
    // imgRed is one of the base's own controls; a move over it must leave the counter at 0.
    tst::MoveMouseOver(*console.imgRed);
    EXPECT_EQ(console.bareDeskMoves, 0);
    tst::MoveMouseOver(console);
    EXPECT_EQ(console.bareDeskMoves, 1);
}

}  // namespace
