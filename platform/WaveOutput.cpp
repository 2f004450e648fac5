#include "platform/WaveOutput.h"

#include <gst/gst.h>

#include <QByteArray>

#include <pthread.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vb {

namespace {

using Clock = std::chrono::steady_clock;

// CD-quality stereo, whatever the files are.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
// What each pull of the stream takes: ten milliseconds.
constexpr int kChunkFrames = kRate / 100;
constexpr size_t kChunkBytes = static_cast<size_t>(kChunkFrames) * kChannels * sizeof(int16_t);
// What the sink holds ahead of the listener, and the steps it is written in, in microseconds: small, so that a sound
// starts at once; big enough that a busy machine does not starve it.
constexpr gint64 kSinkBufferUs = 40000;
constexpr gint64 kSinkStepUs = 10000;
// A stream with nothing but silence in it for a second goes back to Ready: the server runs its output at the
// shortest delay any stream on it asks for, and this stream's short one would keep it (and the music's stream)
// waking every few milliseconds for as long as the game runs. The second is the player's, not the stream's: a
// server that was held up takes in what it missed faster than it plays, and the stream would go as the next sound
// came. By then more silence than the sink holds has followed the last sound, so that its end has been heard.
constexpr auto kQuietFor = std::chrono::milliseconds(1000);
constexpr int kQuietFrames = kRate / 5;
// How long after a failure or an error a new pipeline is made.
constexpr auto kRetryAfter = std::chrono::milliseconds(500);
// How long the first stream of silence is given to open.
constexpr GstClockTime kWarmUpWait = 5 * GST_SECOND;
// How long the end waits for the thread.
constexpr auto kEndWait = std::chrono::milliseconds(1000);

// The elements of the pipeline, in the order they are linked: the sound server's own sink where there is one.
GstElement* MakeSink()
{
    if (GstElement* sink = gst_element_factory_make("pulsesink", nullptr)) {
        // The server's sinks of a process share one connection per client name, and a connection the server has
        // dropped fails every sink that joins it until the last sink holding it lets it go. This output holds its
        // connection while it waits for sounds, and hears of its loss only with the next sound: under a name of its
        // own, the music's and movies' sinks connect anew in the meantime.
        const QByteArray name = QByteArray(g_get_prgname() ? g_get_prgname() : "tessarine") + " sound effects";
        g_object_set(sink, "buffer-time", kSinkBufferUs, "latency-time", kSinkStepUs, "client-name", name.constData(),
                     nullptr);
        return sink;
    }
    return gst_element_factory_make("autoaudiosink", nullptr);
}

}  // namespace

struct WaveOutput::Shared {
    std::mutex mutex;
    std::condition_variable changed;

    // Under the lock.
    std::vector<std::shared_ptr<WaveVoice>> voices;
    State state = State::Closed;
    bool connectionWanted = false;
    bool streamWanted = false;
    bool broken = false;  // the pipeline reported an error: it is freed and made anew
    bool ending = false;
    bool ended = false;
    Clock::time_point retryAt{};
    guint64 framesPushed = 0;  // of the current stream
    int silentFrames = 0;      // pushed since the last frame of a sound
    Clock::time_point lastSound{};  // when a sound was last asked for or pushed

    // The thread's own.
    GstElement* pipeline = nullptr;

    // The thread: moves the pipeline to the state wanted, one step at a time, and frees it at the end.
    void Run()
    {
        std::unique_lock lock(mutex);
        while (!ending) {
            if (broken) {
                broken = false;
                state = State::Closed;
                retryAt = Clock::now() + kRetryAfter;
                lock.unlock();
                FreePipeline();
                lock.lock();
            } else if (state == State::Closed && connectionWanted && Clock::now() >= retryAt) {
                state = State::Connecting;
                lock.unlock();
                const bool connected = Connect();
                lock.lock();
                if (!connected) {
                    state = State::Closed;
                    retryAt = Clock::now() + kRetryAfter;
                } else {
                    state = State::Ready;
                    WarmUp(lock);
                }
            } else if (state == State::Ready && streamWanted) {
                state = State::Playing;
                framesPushed = 0;
                silentFrames = 0;
                ChangeState(lock, GST_STATE_PLAYING);
            } else if (state == State::Playing && !streamWanted) {
                state = State::Ready;
                ChangeState(lock, GST_STATE_READY);
            } else if (state == State::Closed && connectionWanted) {
                changed.wait_until(lock, retryAt);
            } else {
                changed.wait(lock);
            }
        }
        lock.unlock();
        FreePipeline();
        lock.lock();
        ended = true;
        changed.notify_all();
    }

    // Under the lock: opens a first stream of silence and closes it again, so that what is done once for the first
    // stream of a process (negotiating the stream's form, preparing the converters' code) is not done while the
    // first sound waits.
    void WarmUp(std::unique_lock<std::mutex>& lock)
    {
        lock.unlock();
        // A server slow to answer leaves the first sound to wait for what is left; only a failure breaks the pipeline.
        const bool warm = gst_element_set_state(pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE &&
                          gst_element_get_state(pipeline, nullptr, nullptr, kWarmUpWait) != GST_STATE_CHANGE_FAILURE &&
                          gst_element_set_state(pipeline, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
        lock.lock();
        if (!warm)
            broken = true;
    }

    // Moves the pipeline, without the lock: the server may take its time, and the stream pulls under the lock.
    void ChangeState(std::unique_lock<std::mutex>& lock, GstState to)
    {
        lock.unlock();
        const bool changedState = gst_element_set_state(pipeline, to) != GST_STATE_CHANGE_FAILURE;
        lock.lock();
        if (!changedState)
            broken = true;
    }

    // Makes the pipeline and connects it to the server; false, with nothing left, where that fails.
    bool Connect()
    {
        if (!gst_init_check(nullptr, nullptr, nullptr))
            return false;
        pipeline = gst_pipeline_new("soundEffects");
        GstElement* source = gst_element_factory_make("appsrc", nullptr);
        const std::array<GstElement*, 4> chain = {source, gst_element_factory_make("audioconvert", nullptr),
                                                  gst_element_factory_make("audioresample", nullptr), MakeSink()};
        bool linked = true;
        GstElement* previous = nullptr;
        for (GstElement* element : chain) {
            if (!element) {
                linked = false;
                continue;
            }
            gst_bin_add(GST_BIN(pipeline), element);
            linked = linked && (!previous || gst_element_link(previous, element));
            previous = element;
        }
        if (!linked) {
            FreePipeline();
            return false;
        }
        GstCaps* caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "layout", G_TYPE_STRING,
                                            "interleaved", "rate", G_TYPE_INT, kRate, "channels", G_TYPE_INT,
                                            kChannels, nullptr);
        g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, "max-bytes", static_cast<guint64>(kChunkBytes),
                     "block", FALSE, "emit-signals", TRUE, nullptr);
        gst_caps_unref(caps);
        g_signal_connect(source, "need-data", G_CALLBACK(&Shared::OnNeedData), this);
        GstBus* bus = gst_element_get_bus(pipeline);
        gst_bus_set_sync_handler(bus, &Shared::OnMessage, this, nullptr);
        gst_object_unref(bus);
        if (gst_element_set_state(pipeline, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
            FreePipeline();
            return false;
        }
        return true;
    }

    void FreePipeline()
    {
        if (!pipeline)
            return;
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        pipeline = nullptr;
    }

    // On the thread that reports it: an error breaks the pipeline; nothing else is kept.
    static GstBusSyncReply OnMessage(GstBus*, GstMessage* message, gpointer data)
    {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            auto* shared = static_cast<Shared*>(data);
            const std::lock_guard lock(shared->mutex);
            shared->broken = true;
            shared->changed.notify_all();
        }
        gst_message_unref(message);
        return GST_BUS_DROP;
    }

    // On the stream's thread, whenever the source runs low: the next ten milliseconds of the mix.
    static void OnNeedData(GstElement* source, guint, gpointer data)
    {
        auto* shared = static_cast<Shared*>(data);
        std::array<int16_t, static_cast<size_t>(kChunkFrames) * kChannels> out{};
        GstClockTime at = 0;
        {
            const std::lock_guard lock(shared->mutex);
            shared->Mix(out);
            at = gst_util_uint64_scale(shared->framesPushed, GST_SECOND, kRate);
            shared->framesPushed += kChunkFrames;
        }
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, kChunkBytes, nullptr);
        gst_buffer_fill(buffer, 0, out.data(), kChunkBytes);
        GST_BUFFER_PTS(buffer) = at;
        GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(kChunkFrames, GST_SECOND, kRate);
        GstFlowReturn result = GST_FLOW_OK;
        g_signal_emit_by_name(source, "push-buffer", buffer, &result);
        gst_buffer_unref(buffer);
    }

    // Under the lock: the next chunk of every voice, added up. A voice heard out goes, and so does one that could
    // not start in time. A stream that is being held or closed gets silence, and the voices wait for the next: what
    // it takes now is thrown away with it.
    void Mix(std::array<int16_t, static_cast<size_t>(kChunkFrames) * kChannels>& out)
    {
        if (state != State::Playing || !streamWanted)
            return;
        const Clock::time_point now = Clock::now();
        std::erase_if(voices, [now](const auto& voice) {
            return voice->next >= voice->frames->size() / kChannels || (!voice->started && now > voice->latestStart);
        });
        std::array<float, static_cast<size_t>(kChunkFrames) * kChannels> mix{};
        size_t audibleFrames = 0;
        for (const auto& voice : voices) {
            // Started: it plays on to its end, however long that takes.
            voice->started = true;
            const size_t count = std::min(static_cast<size_t>(kChunkFrames), voice->frames->size() / kChannels - voice->next);
            const int16_t* from = voice->frames->data() + voice->next * kChannels;
            for (size_t i = 0; i < count * kChannels; ++i)
                mix[i] += static_cast<float>(from[i]) * voice->gain;
            voice->next += count;
            audibleFrames = std::max(audibleFrames, count);
        }
        for (size_t i = 0; i < mix.size(); ++i)
            out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768.0f, 32767.0f));
        silentFrames = audibleFrames > 0 ? 0 : silentFrames + kChunkFrames;
        if (audibleFrames > 0)
            lastSound = now;
        if (silentFrames >= kQuietFrames && now - lastSound >= kQuietFor && voices.empty() && streamWanted) {
            streamWanted = false;
            changed.notify_all();
        }
    }
};

WaveOutput::WaveOutput() : shared_(std::make_shared<Shared>())
{
    std::thread thread([shared = shared_] {
        pthread_setname_np(pthread_self(), "soundEffects");
        shared->Run();
    });
    // The thread holds what it works on: it may outlive this object while a server that does not answer holds it.
    thread.detach();
}

WaveOutput::~WaveOutput()
{
    std::unique_lock lock(shared_->mutex);
    shared_->ending = true;
    shared_->voices.clear();
    shared_->changed.notify_all();
    shared_->changed.wait_for(lock, kEndWait, [this] { return shared_->ended; });
}

void WaveOutput::Prepare()
{
    const std::lock_guard lock(shared_->mutex);
    if (shared_->connectionWanted)
        return;
    shared_->connectionWanted = true;
    shared_->changed.notify_all();
}

void WaveOutput::Add(const std::shared_ptr<WaveVoice>& voice)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->voices.push_back(voice);
    shared_->connectionWanted = true;
    shared_->streamWanted = true;
    shared_->silentFrames = 0;
    shared_->lastSound = Clock::now();
    shared_->changed.notify_all();
}

void WaveOutput::Remove(const std::shared_ptr<WaveVoice>& voice)
{
    const std::lock_guard lock(shared_->mutex);
    std::erase(shared_->voices, voice);
}

void WaveOutput::SetGain(const std::shared_ptr<WaveVoice>& voice, float gain)
{
    const std::lock_guard lock(shared_->mutex);
    voice->gain = gain;
}

WaveOutput::State WaveOutput::CurrentState() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->state;
}

}  // namespace vb
