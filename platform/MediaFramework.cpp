#include "platform/MediaFramework.h"

#include <gst/gst.h>

#include <QStringList>

#include <array>

namespace vb {

namespace {

// The elements Qt's GStreamer player (Qt 6.4) makes itself for every file it opens, whatever its kind: the decoding
// bins (without them the player crashes as it is made), the stream selectors and the queues and sinks around them
// (without them no file loads), the audio chain (without its volume element the audio output waits for good once a
// sound server runs, without the converters no sound plays) and the video converter (without it a movie waits for
// good or fails). What decodes a given format is left to the file: one that cannot be decoded fails alone.
constexpr std::array<const char*, 9> kPipelineElements = {
    "uridecodebin", "decodebin",     "input-selector", "queue",  "fakesink",
    "videoconvert", "audioconvert", "audioresample",  "volume",
};

QString LookUpProblem()
{
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        const QString why = error ? QString::fromUtf8(error->message) : QStringLiteral("no reason given");
        g_clear_error(&error);
        return QStringLiteral("The media framework GStreamer would not start: %1").arg(why);
    }
    QStringList missing;
    for (const char* name : kPipelineElements) {
        if (GstElementFactory* factory = gst_element_factory_find(name))
            gst_object_unref(factory);
        else
            missing.append(QString::fromLatin1(name));
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("The media framework GStreamer lacks the elements %1, which playing any file needs: its "
                          "plug-ins are missing or its registry is damaged")
        .arg(missing.join(QStringLiteral(", ")));
}

}  // namespace

const QString& MediaFrameworkProblem()
{
    static const QString problem = LookUpProblem();
    return problem;
}

}  // namespace vb
