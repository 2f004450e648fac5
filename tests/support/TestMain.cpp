#include "tests/support/TestSeams.h"
#include "windows/WindowViews.h"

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
    // The game's windows are real in the tests: they show what the modules decide.
    InstallWindowViews();
    return RUN_ALL_TESTS();
}
