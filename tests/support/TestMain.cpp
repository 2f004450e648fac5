#include "tests/support/TestSeams.h"
#ifdef TESSARINE_TESTS_WITH_WINDOWS
#include "windows/WindowViews.h"
#endif

#include <QApplication>

#include <gtest/gtest.h>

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
    return RUN_ALL_TESTS();
}
