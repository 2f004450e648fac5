#pragma once

#include <QProcess>
#include <QString>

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

}  // namespace tst
