/*
 * Checks that vb::MediaFrameworkProblem names exactly what the game lacks when chosen GStreamer
 * plug-ins are absent. Each case runs twice. In the test's own process it builds a scratch folder
 * of symbolic links to every installed plug-in except the case's, points GStreamer's plug-in paths
 * and registry there, and reruns the same test in a child with kChild set. The child reads the
 * problem text and checks that it names each of the case's missing items as a whole word, and no
 * missing item from any other case.
 */
#include "platform/MediaFramework.h"

#include "tests/support/ChildTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string_view>
#include <vector>

namespace {

// Set in the child that looks the problem up with the case's plug-ins left out of GStreamer's registry.
constexpr const char* kChild = "TESSARINE_MEDIA_FRAMEWORK_CHILD";

struct PlugInsLeftOut {
    const char* name;
    // Files of GStreamer's plug-in folder, without ".so".
    std::vector<const char*> plugIns;
    // What the problem names then: the elements and type finding those plug-ins hold that the game plays with, or
    // "MP3" for its decoder.
    std::vector<const char*> missing;
};

// The None case expects an empty problem; each name here also becomes the instantiated test's
// name.
const std::vector<PlugInsLeftOut> kCases = {
    {"None", {}, {}},
    {"Playback", {"libgstplayback"}, {"uridecodebin", "decodebin"}},
    {"CoreElements", {"libgstcoreelements"}, {"input-selector", "queue", "fakesink", "typefind"}},
    {"Volume", {"libgstvolume"}, {"volume"}},
    {"AudioConvert", {"libgstaudioconvert"}, {"audioconvert"}},
    {"AudioResample", {"libgstaudioresample"}, {"audioresample"}},
    {"VideoConvertScale", {"libgstvideoconvertscale"}, {"videoconvert"}},
    {"TypeFindFunctions", {"libgsttypefindfunctions"}, {"audio/mpeg", "application/x-id3v2"}},
    {"Id3Demux", {"libgstid3demux"}, {"id3demux"}},
    {"AudioParsers", {"libgstaudioparsers"}, {"mpegaudioparse"}},
    {"PulseAudio", {"libgstpulseaudio"}, {"pulsesink"}},
    {"App", {"libgstapp"}, {"appsrc"}},
    // One decoder of MP3 is enough, whichever it is.
    {"Mpg123", {"libgstmpg123"}, {}},
    {"Mpg123AndLibav", {"libgstmpg123", "libgstlibav"}, {"MP3"}},
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const PlugInsLeftOut& leftOut, std::ostream* out)
{
    *out << leftOut.name;
}

// Whether `problem` names `name` as a whole: "decodebin" is not named by "uridecodebin".
bool Names(const QString& problem, const char* name)
{
    // The lookarounds reject a match with a word character, '/' or '-' directly before or after
    // it; escaping makes any character of the name literal.
    const QRegularExpression whole(QStringLiteral("(?<![\\w/-])%1(?![\\w/-])")
                                       .arg(QRegularExpression::escape(QString::fromLatin1(name))));
    return problem.contains(whole);
}

class MediaFramework : public testing::TestWithParam<PlugInsLeftOut> {};

TEST_P(MediaFramework, ProblemNamesWhatTheLeftOutPlugInsHeld)
{
    const PlugInsLeftOut& leftOut = GetParam();
    if (!qEnvironmentVariableIsSet(kChild)) {
        const QDir system(QStringLiteral(TESSARINE_GSTREAMER_PLUGINS));
        QStringList files;
        for (const char* plugIn : leftOut.plugIns) {
            files << QString::fromLatin1(plugIn) + QStringLiteral(".so");
            // Ensures each left-out file is really installed; otherwise leaving it out would
            // change nothing and the case would prove nothing.
            ASSERT_TRUE(system.exists(files.last())) << files.last().toStdString() << " is not installed";
        }
        QTemporaryDir scratch;
        const QString plugIns = scratch.filePath(QStringLiteral("plugins"));
        ASSERT_TRUE(QDir().mkpath(plugIns));
        for (const QString& file : system.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            if (!files.contains(file))
                ASSERT_TRUE(QFile::link(system.filePath(file), plugIns + QLatin1Char('/') + file));
        }
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), plugIns);
        environment.insert(QStringLiteral("GST_PLUGIN_PATH_1_0"), plugIns);
        // A registry file of its own makes the child build its plug-in list from the scratch
        // folder alone.
        environment.insert(QStringLiteral("GST_REGISTRY_1_0"), scratch.filePath(QStringLiteral("registry.bin")));
        tst::RerunThisTest(kChild, environment, "of the media framework with plug-ins left out");
        return;
    }

    const QString& problem = vb::MediaFrameworkProblem();
    // The problem is empty exactly when the case expects nothing missing.
    EXPECT_EQ(problem.isEmpty(), leftOut.missing.empty()) << problem.toStdString();
    for (const char* name : leftOut.missing)
        EXPECT_TRUE(Names(problem, name)) << name << " is not named in: " << problem.toStdString();
    // Nothing that is there is named.
    for (const PlugInsLeftOut& other : kCases) {
        for (const char* name : other.missing) {
            const auto same = [name](const char* missing) { return std::string_view(missing) == name; };
            if (std::none_of(leftOut.missing.begin(), leftOut.missing.end(), same))
                EXPECT_FALSE(Names(problem, name)) << name << " is named in: " << problem.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LeftOut, MediaFramework, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlugInsLeftOut>& info) { return info.param.name; });

}  // namespace
