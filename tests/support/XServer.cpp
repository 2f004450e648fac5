#include "tests/support/XServer.h"

#include "tests/support/ChildTest.h"

#include <QDeadlineTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace tst {

namespace {

const QString kXvfb = QStringLiteral("/usr/bin/Xvfb");

}  // namespace

XServer::~XServer()
{
    EndProcess(process_);
}

bool XServer::IsInstalled()
{
    return QFile::exists(kXvfb);
}

QString XServer::Start()
{
    // -displayfd 1: the server picks a free display number and writes it to its output once it accepts clients.
    process_.start(kXvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
    QByteArray number;
    const QDeadlineTimer deadline(20000);
    while (!number.contains('\n') && !deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(100);
        number += process_.readAllStandardOutput();
    }
    return number.contains('\n') ? QStringLiteral(":") + QString::fromLatin1(number.trimmed()) : QString();
}

void RerunOnOwnDisplay(const char* childVariable)
{
    if (!XServer::IsInstalled())
        GTEST_SKIP() << "no Xvfb on this machine";
    XServer server;
    const QString display = server.Start();
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    RerunThisTest(childVariable, environment, "on the display");
}

}  // namespace tst
