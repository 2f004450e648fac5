#include "platform/MediaFramework.h"

#include <gst/gst.h>

#include <QStringList>

#include <array>

namespace vb {

namespace {

// A feature of GStreamer's registry that the game's media are played with: an element, or the type finding of a
// kind of file.
struct Need {
    GType (*kind)();
    const char* name;
};

constexpr auto kElement = &gst_element_factory_get_type;
constexpr auto kTypeFinding = &gst_type_find_factory_get_type;

// What the game's pipelines are made of, a group for each reason. A feature that GStreamer lacks does not always fail
// aloud: Qt makes its elements without looking whether they exist.
constexpr std::array kNeeds = {
    // Qt's GStreamer player (Qt 6.4) makes these itself for every file it opens, whatever its kind: the decoding bins
    // (without them the player crashes as it is made), the stream selectors and the queues and sinks around them
    // (without them no file loads), the audio chain (without its volume element the audio output waits for good once
    // a sound server runs, without the converters no file plays) and the video converter (without it a movie waits
    // for good or fails).
    Need{kElement, "uridecodebin"},
    Need{kElement, "decodebin"},
    Need{kElement, "input-selector"},
    Need{kElement, "queue"},
    Need{kElement, "fakesink"},
    Need{kElement, "audioconvert"},
    Need{kElement, "audioresample"},
    Need{kElement, "volume"},
    Need{kElement, "videoconvert"},
    // The decoding bin finds what a file is with the typefind element and the type finding of its kind: without them
    // no track loads. The music is MP3, which may carry a tag at its head: the decoding bin takes the tag off with
    // id3demux and parses the frames with mpegaudioparse before a decoder takes them, and without either a track
    // fails to load.
    Need{kElement, "typefind"},
    Need{kTypeFinding, "audio/mpeg"},
    Need{kTypeFinding, "application/x-id3v2"},
    Need{kElement, "id3demux"},
    Need{kElement, "mpegaudioparse"},
    // Qt plays sound through pulsesink and, where it is missing, falls back on another sink that the sound server
    // never hears: the music runs to its end without a sound. The sound effects' own output is appsrc ->
    // audioconvert -> audioresample -> pulsesink.
    Need{kElement, "pulsesink"},
    Need{kElement, "appsrc"},
};

// Which element decodes the music is GStreamer's choice among those it has (mpg123audiodec, avdec_mp3, ...), ranked
// high enough for the decoding bin to pick it; with none, every track fails to load.
bool HasMp3Decoder()
{
    GList* decoders = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_MARGINAL);
    GstCaps* mp3 = gst_caps_from_string("audio/mpeg, mpegversion=(int)1, layer=(int)3, parsed=(boolean)true");
    GList* mp3Decoders = gst_element_factory_list_filter(decoders, mp3, GST_PAD_SINK, FALSE);
    const bool found = mp3Decoders != nullptr;
    gst_plugin_feature_list_free(mp3Decoders);
    gst_caps_unref(mp3);
    gst_plugin_feature_list_free(decoders);
    return found;
}

QString LookUpProblem()
{
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        const QString why = error ? QString::fromUtf8(error->message) : QStringLiteral("no reason given");
        g_clear_error(&error);
        return QStringLiteral("The media framework GStreamer would not start: %1").arg(why);
    }
    QStringList missing;
    for (const Need& need : kNeeds) {
        if (GstPluginFeature* feature = gst_registry_find_feature(gst_registry_get(), need.name, need.kind()))
            gst_object_unref(feature);
        else if (need.kind == kTypeFinding)
            missing.append(QStringLiteral("the type finding of %1").arg(QLatin1String(need.name)));
        else
            missing.append(QString::fromLatin1(need.name));
    }
    if (!HasMp3Decoder())
        missing.append(QStringLiteral("a decoder of MP3"));
    if (missing.isEmpty())
        return {};
    return QStringLiteral("The media framework GStreamer lacks %1, which the game plays its sound, music and movies "
                          "with: its plug-ins are missing or its registry is damaged")
        .arg(missing.join(QStringLiteral(", ")));
}

}  // namespace

const QString& MediaFrameworkProblem()
{
    static const QString problem = LookUpProblem();
    return problem;
}

}  // namespace vb
