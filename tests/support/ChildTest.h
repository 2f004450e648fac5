#pragma once

#include <QProcess>
#include <QProcessEnvironment>

namespace tst {

// Ends a helper process the test started (a server): asks it to terminate, kills it if it does not go in time.
void EndProcess(QProcess& process);

// Runs the current test again in a child process of this test executable, with the environment variable
// `childVariable` set to "1" and the variables of `extra` added, and passes on its verdict: fails when the test
// fails there, skips when it skipped there. `what` names the check in the failure of a child that hangs.
void RerunThisTest(const char* childVariable, const QProcessEnvironment& extra, const char* what);

}  // namespace tst
