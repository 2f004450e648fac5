/*
 * Helpers for tests that need another process. One stops a process gently and then by force. The
 * other runs the current gtest test again in a fresh copy of this executable, with extra
 * environment variables, and turns the child's output into this test's pass, skip or failure.
 */
#include "tests/support/ChildTest.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace tst {

void EndProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // The process gets up to five seconds to end after the request; if it has not ended, it is
    // killed and given five more.
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void RerunThisTest(const char* childVariable, const QProcessEnvironment& extra, const char* what)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    for (const QString& name : extra.keys())
        environment.insert(name, extra.value(name));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter names only this suite and test, so the child runs this one test, seeing the
    // variable set above.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(test->test_suite_name()),
                                                           QLatin1String(test->name()))});
    ASSERT_TRUE(child.waitForStarted());
    // Within CTest's limit for the whole test, so that a child that hangs is named with what it printed.
    const bool finished = child.waitForFinished(240000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (!finished) {
        child.kill();
        child.waitForFinished();
        FAIL() << "the check " << what << " did not finish:\n" << output.toStdString();
    }
    // The skip marker is looked for before the exit code, so a test that skipped in the child is
    // reported as skipped here.
    if (output.contains(QStringLiteral("[  SKIPPED ]")))
        GTEST_SKIP() << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A filter that matches nothing also exits with 0, so the count of one passed test is checked
    // as well.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

}  // namespace tst
