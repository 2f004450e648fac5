#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

struct xcb_connection_t;

namespace tst {

// An X server of the test's own: Xvfb with a 1024 x 768 screen, on a display number it picks itself, so that
// tests never share a display with each other or with the machine. Stopped when the object goes, with the window
// manager if one was started on it.
class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    // Whether Xvfb is installed; a test that needs it skips itself where it is not.
    static bool IsInstalled();
    // Whether the window manager StartWindowManager runs (openbox) is installed.
    static bool WindowManagerIsInstalled();

    // Starts the server; returns the display's name (":5"), or empty when the server did not come up.
    QString Start();
    // Starts a window manager on the started server and returns once it manages the screen; false where it did
    // not come up.
    bool StartWindowManager();

private:
    QProcess process_;
    QProcess windowManager_;
    QString display_;
};

enum class WindowManager { None, Openbox };

// Runs the current test again in a child process of this test executable, on an X server of its own (with the
// window manager asked for), with the environment variable `childVariable` set, and fails when the test fails
// there. The test calls it when the variable is not set, and does its real work when it is. Skips where Xvfb or
// the window manager is missing, or the child skipped.
void RerunOnOwnDisplay(const char* childVariable, WindowManager windowManager = WindowManager::None);

// A connection of the test's own to the X server of $DISPLAY, to read what a window manager reads and writes on a
// window of the game, and to ask it what a person asks of it.
class XConnection {
public:
    XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    ~XConnection();

    bool IsOpen() const;
    // The 32-bit values of a window's property (of any type), empty where the window has no such property.
    std::vector<uint32_t> Property(uint32_t window, const char* name);
    // The names of the atoms a window's property lists.
    QStringList AtomNames(uint32_t window, const char* name);
    // Asks the window manager to close the window, as its close box does (_NET_CLOSE_WINDOW).
    void RequestClose(uint32_t window);

private:
    uint32_t Atom(const char* name);

    xcb_connection_t* connection_;
};

// Key symbols of the X window system, for PressKeysOnDisplay.
inline constexpr uint32_t kXKeyReturn = 0xff0d;
inline constexpr uint32_t kXKeyEscape = 0xff1b;
inline constexpr uint32_t kXKeyAltLeft = 0xffe9;

// Presses and releases each key in turn on the display of $DISPLAY, through the server's test extension, as a
// keyboard would: the server sends every key to the window that has the keyboard when the key comes in, and all of
// them come in before this returns. False where the display or its test extension is missing, or a key is not on
// its keyboard.
bool PressKeysOnDisplay(std::initializer_list<uint32_t> keySymbols);

}  // namespace tst
