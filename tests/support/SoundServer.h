#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tst {

// A sound server of the test's own: PulseAudio with one null sink ("heard"), whose monitor records what was
// played, on a socket in a folder of its own, so that tests never share it with each other or with the machine.
// Stopped when the object goes.
class SoundServer {
public:
    SoundServer() = default;
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;
    ~SoundServer();

    // Whether the server and its recorder are installed; a test that needs them skips itself where they are not.
    static bool IsInstalled();

    // Starts the server; returns the address for PULSE_SERVER, or empty when it did not come up.
    QString Start();

    // Stops the server where it stands, as a sound server that has hung does: it answers nothing until it is let go.
    // Thread-safe.
    void Hang();
    void LetGo();
    qint64 ProcessId() const { return process_.processId(); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    qint64 pid_ = 0;
};

// Runs the current test again in a child process of this test executable, against a sound server of its own
// (PULSE_SERVER set), with the environment variable `childVariable` set, and fails when the test fails there.
// The test calls it when the variable is not set, and does its real work when it is. Skips where PulseAudio is
// missing or will not start, or the child skipped.
void RerunWithOwnSoundServer(const char* childVariable);

// In the child of RerunWithOwnSoundServer: stops its sound server where it stands (the server is alive and
// answers nothing, as one that hangs), or lets it go on. False when there is no such server.
[[nodiscard]] bool HoldSoundServer(bool held);

}  // namespace tst
