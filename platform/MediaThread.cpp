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

namespace {

// Deletes `thread` once it has ended: at once when it ends within `waitMs`, or later, by itself, when it does not.
// Whether it ended in time.
bool EndThread(QThread* thread, int waitMs)
{
    if (thread->wait(QDeadlineTimer(waitMs))) {
        delete thread;
        return true;
    }
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        delete thread;
    return false;
}

}  // namespace

MediaThread::MediaThread()
{
    pictureThread_->setObjectName(QStringLiteral("moviePictures"));
    pictureThread_->start();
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
    // The pictures' thread ends after the media thread, as its last act: a pipeline going there hands its video sink
    // over to be deleted, and a thread still waiting for the sound server may yet make or drop one.
    Post([home = home_, pictures = pictureThread_] {
        delete home;
        pictures->quit();
        QThread::currentThread()->quit();
    });
    // Still waiting for the sound server: each thread ends when it answers, and its object goes after it.
    const bool ended = EndThread(thread_, kEndWaitMs);
    EndThread(pictureThread_, ended ? kEndWaitMs : 0);
}

}  // namespace vb
