// The settings file: the twelve settings flags, one line each, in settings.ini in the program folder.
#include "engine/ModGlobal.h"

#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/TextFiles.h"

#include <array>

namespace {

struct SettingsLine {
    bool ModGlobal::*flag;
    bool byDefault;
};

// The lines of the file in their order; defaults, writing and reading all follow this one list.
constexpr std::array<SettingsLine, 12> kSettingsLines = {{
    {&ModGlobal::blnPlayTeaser, true},
    {&ModGlobal::blnPlaySounds, true},
    {&ModGlobal::blnPlayMusic, true},
    {&ModGlobal::blnUseTransitions, true},
    {&ModGlobal::blnChangeResolution, true},
    {&ModGlobal::blnConfirmExit, true},
    {&ModGlobal::blnPlayIntro, true},
    {&ModGlobal::blnShowCompass, false},
    {&ModGlobal::blnShowRecaps, true},
    {&ModGlobal::blnPinZipMenu, false},
    {&ModGlobal::blnNeverAsk, false},
    {&ModGlobal::blnFullScreen, true},
}};

// The program folder's own settings.ini, not one under strAppPath, which start-up sets only later.
QString SettingsFilePath()
{
    return vb::ResolveGamePath(vb::AppPath() + QStringLiteral("settings.ini"));
}

}  // namespace

void ModGlobal::SetDefaultSettings()
{
    for (const SettingsLine& line : kSettingsLines)
        this->*line.flag = line.byDefault;
}

bool ModGlobal::WriteINIFile()
{
    return vb::Trap(QStringLiteral("modGlobal.WriteINIFile"), [&] {
        vb::TextFileWriter file;
        for (const SettingsLine& line : kSettingsLines)
            file.PrintFlag(this->*line.flag);
        // The new file replaces the old one whole, or not at all: a failed write keeps the player's settings.
        file.Commit(SettingsFilePath());
    });
}

bool ModGlobal::LoadINIFIle()
{
    return vb::Trap(QStringLiteral("modGlobal.LoadINIFIle"), [&] {
        vb::TextFileReader file(SettingsFilePath());
        // A flag changes only when its line is there: a short or empty file leaves the flags of the lines it
        // lacks as they were (at start-up, the defaults), rather than turning them off.
        for (const SettingsLine& line : kSettingsLines)
            this->*line.flag = file.ReadFlag();
    });
}
