#pragma once

#include <QProcess>
#include <QString>

#include <cstdint>
#include <initializer_list>

namespace tst {

// An X server of the test's own: Xvfb with a 1024 x 768 screen, on a display number it picks itself, so that
// tests never share a display with each other or with the machine. Stopped when the object goes.
class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    // Whether Xvfb is installed; a test that needs it skips itself where it is not.
    static bool IsInstalled();

    // Starts the server; returns the display's name (":5"), or empty when the server did not come up.
    QString Start();

private:
    QProcess process_;
};

// Runs the current test again in a child process of this test executable, on an X server of its own, with the
// environment variable `childVariable` set, and fails when the test fails there. The test calls it when the
// variable is not set, and does its real work when it is. Skips where Xvfb is missing or the child skipped.
void RerunOnOwnDisplay(const char* childVariable);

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
