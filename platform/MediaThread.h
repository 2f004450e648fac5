#pragma once

#include <QObject>
#include <QThread>

#include <utility>

namespace vb {

// The thread Qt's media players live on: the music's and the movies'. A playing Qt media player wakes the thread it
// lives on ten times a second to follow its position, and its back end reports every step of loading a file there;
// the music plays on for as long as the menu stands, and the interface thread is to sleep meanwhile. Making a
// player's audio output asks Qt's media devices, and they the sound server, which a server that hangs does not
// answer until its client library gives up on it: the interface thread only hands work to this thread and goes on.
// A movie's frames come back to the interface thread to be painted. What lives here is a child of one object of
// this thread, so that all of it goes, on this thread, before it ends.
//
// Beside it runs the thread a movie's pictures are handed over on (PictureHome): Qt's video sink starts and takes
// each frame on the thread it lives on, and gives the picture up when that thread does not answer within a moment.
// That thread must answer at once however busy the media thread or the sound server, so it does nothing else.
class MediaThread {
public:
    // Starts the thread; Qt's media back end is set up on it, since that asks the sound server for its devices.
    MediaThread();
    // Ends the thread once everything asked of it before is done, waiting a little for that; a thread still held
    // by a sound server that does not answer is left to end by itself (or with the process), unwaited for.
    ~MediaThread();
    MediaThread(const MediaThread&) = delete;
    MediaThread& operator=(const MediaThread&) = delete;

    QObject* Home() const { return home_; }
    // An object of the pictures' thread, for the video sinks to move to.
    QThread* PictureThread() const { return pictureThread_; }

    // Runs `action` on this thread after whatever was asked of it before, without waiting.
    template <class Action>
    void Post(Action&& action)
    {
        QMetaObject::invokeMethod(home_, std::forward<Action>(action), Qt::QueuedConnection);
    }

private:
    QThread* thread_ = new QThread;  // left to itself when it does not end in time
    QObject* home_ = new QObject;
    QThread* pictureThread_ = new QThread;  // ended after the media thread, whose pipelines hand it their sinks
};

}  // namespace vb
