#include "tests/support/SoundServer.h"
#include "tests/support/TestSeams.h"
#ifdef TESSARINE_TESTS_WITH_WINDOWS
#include "windows/WindowViews.h"
#endif

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Tests never need a real display; CTest sets this too, but a test binary started by hand is headless as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tst::InstallTestSeams();
#ifdef TESSARINE_TESTS_WITH_WINDOWS
    // The game's windows are real in these tests: they show what the modules decide. The engine's own tests are
    // built without them.
    InstallWindowViews();
#endif
    const int result = RUN_ALL_TESTS();
    // Ended as the game ends: a thread of the sound left waiting for a sound server that hangs may still be inside
    // the media framework, and the libraries' own teardown at exit would race it. The verdict is written by now;
    // only the servers the tests started again are ours to end.
    tst::EndRestartedSoundServers();
    std::fflush(nullptr);
    std::_Exit(result);
}
