#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tst {

// A sound server of the test's own: PulseAudio with one null sink ("heard"), whose monitor records what was
// played, on a socket in a folder of its own, so that tests never share it with each other or with the machine.
// Stopped when the object goes.
class SoundServer {
public:
    // In a folder of its own, or in `folder` (where a server that was there before kept its socket).
    explicit SoundServer(const QString& folder = {}) : folder_(folder) {}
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
    const QString& Folder() const { return folder_; }

private:
    QTemporaryDir ownFolder_;
    QString folder_;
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

// In the child of RerunWithOwnSoundServer: ends its sound server at once, as a crash of it does (its socket is left
// behind); false when there is no such server.
[[nodiscard]] bool KillSoundServer();
// In the child of RerunWithOwnSoundServer: starts a sound server again on the socket of the one it was given, as a
// desktop restarts its server; the held and killed server from then on. False when it did not come up. It ends with
// the child.
[[nodiscard]] bool StartSoundServerAgain();
// Ends the servers StartSoundServerAgain started; the test program calls it before it ends.
void EndRestartedSoundServers();

// The child's sound server stopped where it stands, alive and answering nothing, as a server that hangs, until the
// test lets it go; or until it has been held for `longestHoldSeconds`, so that a game that waits for the server holds
// the test no longer than that.
class HungServer {
public:
    explicit HungServer(int longestHoldSeconds = 20);
    ~HungServer() { LetGo(); }
    HungServer(const HungServer&) = delete;
    HungServer& operator=(const HungServer&) = delete;

    // Whether the server was stopped and is still held as the test left it: nothing the test did since waited for it.
    bool HeldThroughout() const { return stopped_ && !gaveUp_; }

    void LetGo();

private:
    const bool stopped_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool letGo_ = false;
    std::atomic<bool> gaveUp_ = false;
    std::thread waiter_;
};

}  // namespace tst
