#include "platform/WaveOutput.h"

#include "platform/MediaFramework.h"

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

// What each pull of the stream takes: ten milliseconds.
constexpr int kChunkFrames = kWaveOutputRate / 100;
constexpr size_t kChunkSamples = static_cast<size_t>(kChunkFrames) * kWaveOutputChannels;
// What the sink holds ahead of the listener, and the steps it is written in, in microseconds: small, so that a sound
// starts at once; big enough that a busy machine does not starve it.
constexpr gint64 kSinkBufferUs = 40000;
constexpr gint64 kSinkStepUs = 10000;
// A stream with nothing but silence in it for a second goes back to the connection alone: the server runs its output
// at the shortest delay any stream on it asks for, and this stream's short one would keep it (and the music's stream)
// waking every few milliseconds for as long as the game runs. The second is the players', not the stream's: a
// server that was held up takes in what it missed faster than it plays, and the stream would go as the next sound
// came. By then more silence than the sink holds has followed the last sound, so that its end has been heard.
constexpr auto kQuietFor = std::chrono::milliseconds(1000);
constexpr int kQuietFrames = kWaveOutputRate / 5;
// How long a sound that waits for a pipeline that cannot connect waits for the next try: the first gap, twice as
// long after each further failure in a row, up to the longest.
constexpr auto kFirstRetryGap = std::chrono::seconds(1);
constexpr auto kLongestRetryGap = std::chrono::seconds(8);
// How long the first stream of silence is given to open.
constexpr GstClockTime kWarmUpWait = 5 * GST_SECOND;
// How long the end waits for the thread.
constexpr auto kEndWait = std::chrono::milliseconds(1000);

Clock::duration RetryGap(int failures)
{
    Clock::duration gap = kFirstRetryGap;
    for (int i = 1; i < failures && gap < kLongestRetryGap; ++i)
        gap *= 2;
    return std::min<Clock::duration>(gap, kLongestRetryGap);
}

// Whether the output is done with a voice: heard out, or not started by its latest start.
bool Done(const WaveVoice& voice, Clock::time_point now)
{
    return voice.next >= voice.frames->size() / kWaveOutputChannels || (!voice.started && now > voice.latestStart);
}

// The server's sink, to which the pipeline's stream goes.
GstElement* MakeSink()
{
    GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
    if (!sink)
        return nullptr;
    // The server's sinks of a process share one connection per client name, and a connection the server has
    // dropped fails every sink that joins it until the last sink holding it lets it go. This output holds its
    // connection while it waits for sounds, and hears of its loss only with the next sound: under a name of its own,
    // the music's and movies' sinks connect anew in the meantime.
    const QByteArray name = QByteArray(g_get_prgname() ? g_get_prgname() : "tessarine") + " sound effects";
    g_object_set(sink, "buffer-time", kSinkBufferUs, "latency-time", kSinkStepUs, "client-name", name.constData(),
                 nullptr);
    return sink;
}

}  // namespace

struct WaveOutput::Shared {
    enum class State {
        Closed,      // no pipeline
        Connecting,  // one is being made and connected, which may take as long as the server does
        Ready,       // connected, with no stream
        Playing,     // a stream open, pulling the mix
    };

    std::mutex mutex;
    std::condition_variable changed;

    // Under the lock.
    std::vector<std::shared_ptr<WaveVoice>> voices;
    State state = State::Closed;
    bool prepareWanted = false;     // a try is wanted ahead of the first sound
    bool streamWanted = false;
    bool broken = false;            // the pipeline reported an error: it is freed
    bool frameworkMissing = false;  // the media framework lacks what the pipeline is made of: none is ever made
    bool ending = false;
    bool ended = false;
    // Sounds asked for, counted, and the count at the last try: a sound asked for since then is tried for at once.
    uint64_t soundsAsked = 0;
    uint64_t soundsAskedAtLastTry = 0;
    int failures = 0;  // tries in a row that could not connect or broke, since the server last took a sound
    Clock::time_point retryAt{};
    guint64 framesPushed = 0;       // of the current stream
    int silentFrames = 0;           // pushed since the last frame of a sound
    Clock::time_point lastSound{};  // when a sound was last asked for or pushed

    // The thread's own.
    GstElement* pipeline = nullptr;

    // The thread: moves the pipeline to the state wanted, one step at a time, and frees it at the end.
    void Run()
    {
        std::unique_lock lock(mutex);
        while (!ending) {
            const Clock::time_point now = Clock::now();
            if (state != State::Playing) {
                // Without a stream no sound is mixed: one that can no longer start goes.
                std::erase_if(voices, [now](const auto& voice) { return Done(*voice, now); });
                streamWanted = streamWanted && !voices.empty();
            }
            if (broken) {
                broken = false;
                // A sound cut off with the pipeline goes on in the next one, if that comes before its latest start.
                for (const auto& voice : voices)
                    voice->started = false;
                Failed();
                lock.unlock();
                FreePipeline();
                lock.lock();
            } else if (state == State::Closed && TryDue(now)) {
                Try(lock);
            } else if (state == State::Ready && streamWanted) {
                state = State::Playing;
                framesPushed = 0;
                silentFrames = 0;
                ChangeState(lock, GST_STATE_PLAYING);
            } else if (state == State::Playing && !streamWanted) {
                state = State::Ready;
                ChangeState(lock, GST_STATE_READY);
            } else if (state == State::Closed && !voices.empty() && soundsAsked == soundsAskedAtLastTry) {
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

    // Under the lock: whether a pipeline is to be made now. Only while a sound waits for it, or once when the output
    // is prepared.
    bool TryDue(Clock::time_point now) const
    {
        if (frameworkMissing)
            return false;
        return prepareWanted || (!voices.empty() && (soundsAsked != soundsAskedAtLastTry || now >= retryAt));
    }

    // Under the lock: makes the pipeline and connects it. The media framework is started the first time, and asked
    // whether it has what the pipeline is made of.
    void Try(std::unique_lock<std::mutex>& lock)
    {
        state = State::Connecting;
        prepareWanted = false;
        soundsAskedAtLastTry = soundsAsked;
        lock.unlock();
        const bool frameworkComplete = MediaFrameworkProblem().isEmpty();
        const bool connected = frameworkComplete && Connect();
        lock.lock();
        // What the pipeline that could not connect reported went with it.
        broken = broken && connected;
        if (!frameworkComplete) {
            frameworkMissing = true;
            state = State::Closed;
            voices.clear();
            streamWanted = false;
        } else if (!connected) {
            Failed();
        } else {
            state = State::Ready;
            // A sound that waits already opens the first stream itself.
            if (!streamWanted && !ending)
                WarmUp(lock);
        }
    }

    // Under the lock: the pipeline is gone, and the next try waits longer than the last.
    void Failed()
    {
        state = State::Closed;
        ++failures;
        retryAt = Clock::now() + RetryGap(failures);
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
                                            "interleaved", "rate", G_TYPE_INT, kWaveOutputRate, "channels", G_TYPE_INT,
                                            kWaveOutputChannels, nullptr);
        g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, "max-bytes",
                     static_cast<guint64>(kChunkSamples * sizeof(int16_t)), "block", FALSE, "emit-signals", TRUE,
                     nullptr);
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
        std::array<int16_t, kChunkSamples> out{};
        GstClockTime at = 0;
        {
            const std::lock_guard lock(shared->mutex);
            shared->Mix(out);
            at = gst_util_uint64_scale(shared->framesPushed, GST_SECOND, kWaveOutputRate);
            shared->framesPushed += kChunkFrames;
        }
        constexpr size_t kChunkBytes = kChunkSamples * sizeof(int16_t);
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, kChunkBytes, nullptr);
        gst_buffer_fill(buffer, 0, out.data(), kChunkBytes);
        GST_BUFFER_PTS(buffer) = at;
        GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(kChunkFrames, GST_SECOND, kWaveOutputRate);
        GstFlowReturn result = GST_FLOW_OK;
        g_signal_emit_by_name(source, "push-buffer", buffer, &result);
        gst_buffer_unref(buffer);
    }

    // Under the lock: the next chunk of every voice, added up. A voice the output is done with goes. A stream that is
    // being held or closed gets silence, and the voices wait for the next: what it takes now is thrown away with it.
    void Mix(std::array<int16_t, kChunkSamples>& out)
    {
        if (state != State::Playing || !streamWanted)
            return;
        const Clock::time_point now = Clock::now();
        std::erase_if(voices, [now](const auto& voice) { return Done(*voice, now); });
        std::array<float, kChunkSamples> mix{};
        size_t audibleFrames = 0;
        for (const auto& voice : voices) {
            // Started: it plays on to its end, however long that takes.
            voice->started = true;
            const size_t count =
                std::min(static_cast<size_t>(kChunkFrames), voice->frames->size() / kWaveOutputChannels - voice->next);
            const int16_t* from = voice->frames->data() + voice->next * kWaveOutputChannels;
            for (size_t i = 0; i < count * kWaveOutputChannels; ++i)
                mix[i] += static_cast<float>(from[i]) * voice->gain;
            voice->next += count;
            audibleFrames = std::max(audibleFrames, count);
        }
        for (size_t i = 0; i < mix.size(); ++i)
            out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768.0f, 32767.0f));
        silentFrames = audibleFrames > 0 ? 0 : silentFrames + kChunkFrames;
        if (audibleFrames > 0) {
            lastSound = now;
            // The server takes sounds again: the next failure is the first of a new row.
            failures = 0;
        }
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
    if (shared_->state != Shared::State::Closed || shared_->frameworkMissing)
        return;
    shared_->prepareWanted = true;
    shared_->changed.notify_all();
}

void WaveOutput::Add(const std::shared_ptr<WaveVoice>& voice)
{
    const std::lock_guard lock(shared_->mutex);
    if (shared_->frameworkMissing)
        return;
    shared_->voices.push_back(voice);
    ++shared_->soundsAsked;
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

}  // namespace vb
