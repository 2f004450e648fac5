// Saved games: the writer and the reader of the saved-game file, both driven by the one field list of
// engine/SavedGame.h, and the damage the maker's library keeps the file in between uses: the writer damages
// it, the reader repairs it in memory.
#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "engine/SavedGame.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/TextFiles.h"

namespace {

// Replaces the running game with a complete record and brings the view up to date.
void ApplyAndShow(const engine::SavedGameRecord& record)
{
    // The load dialog's previews, and the running game put back, leave that game's sequences to the dialog: it
    // suspends them while it is open, resumes them when the player keeps the game and stops them on a load.
    if (!modGlobal.blnLoadPreview)
        StopRunningSequences();
    engine::ApplySavedGame(record);
    // Only the running game's own text can hold a node outside the areas: the state before any game began.
    if (modGlobal.intWorld >= 1 && modGlobal.intWorld <= 12)
        modGlobal.LoadLocationFile(modGlobal.LocationFilePath(modGlobal.intWorld));
    modTransition.LoadImage();
}

}  // namespace

bool ModGlobal::WriteSavedGame(const QString& file, const QString& descriptionLine)
{
    return vb::Trap(QStringLiteral("modGlobal.WriteSavedGame"),
                    [&] { engine::StoreSavedGame(file, engine::SavedGameText(descriptionLine)); });
}

bool ModGlobal::LoadSavedGame(const QString& file)
{
    // Only a regular file is a saved game: a link, a folder or a device by that name is never read.
    if (!vb::IsRegularFile(file)) {
        vb::MsgBox(QStringLiteral("There has been an error: the saved game could not be found. The saved game was not "
                                  "loaded."),
                   vb::MsgStyle::Critical);
        return false;
    }
    return vb::Trap(QStringLiteral("modGlobal.LoadSavedGame"), [&] {
        // The file stays as it lies: a load, a preview included, writes nothing.
        vb::TextFileReader reader = engine::OpenRepairedSave(file, [] {
            vb::MsgBox(QStringLiteral("There has been an error loading your saved game.") + engine::SavedGameAdvice());
        });
        ApplyAndShow(engine::ReadSavedGame(reader, engine::IndexCheck::Checked));
    });
}

bool ModGlobal::LoadSavedGameText(const QByteArray& plainText)
{
    return vb::Trap(QStringLiteral("modGlobal.LoadSavedGame"), [&] {
        vb::TextFileReader reader = vb::TextFileReader::FromBytes(plainText);
        ApplyAndShow(engine::ReadSavedGame(reader, engine::IndexCheck::Unchecked));
    });
}
