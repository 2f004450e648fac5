#include "platform/MediaThread.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QMediaDevices>

namespace vb {

namespace {

// How long the end of the thread is waited for: far longer than its pipelines take to go, far shorter than a
// player would take for a hang.
constexpr int kEndWaitMs = 1000;

}  // namespace

MediaThread::MediaThread()
{
    thread_->setObjectName(QStringLiteral("media"));
    home_->moveToThread(thread_);
    thread_->start();
    // Qt's media back end keeps its connection to the sound server on the thread that first asks for a device,
    // and tries again there every few seconds when the server has gone: here, where a server that does not answer
    // holds nothing but the sound.
    Post([] { QMediaDevices::defaultAudioOutput(); });
}

MediaThread::~MediaThread()
{
    Post([home = home_] {
        delete home;
        QThread::currentThread()->quit();
    });
    if (thread_->wait(QDeadlineTimer(kEndWaitMs))) {
        delete thread_;
        return;
    }
    // Still waiting for the sound server: the thread ends when it answers, and its object goes after it.
    QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    if (thread_->isFinished())
        delete thread_;
}

}  // namespace vb
