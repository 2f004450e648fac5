#pragma once

#include "tools/gamefolder/FolderFiles.h"
#include "tools/gamefolder/Picture.h"

#include <QString>
#include <QStringList>

namespace gamefolder {

struct Options {
    QString outputDir;
    // Hand-authored game data copied as it is; empty or missing means there is none yet. Its location files
    // decide which node pictures are drawn.
    QString dataDir;
    PictureSize pictureSize = PictureSize::Game;
};

// The folders the game reads from, as it spells them.
const QStringList& TopFolders();

// Writes the pictures that windows lay their texts over as plain scenes (Picture.h, WriteBackground): the menu's
// backdrop, the starfield behind the dialogs, the introduction's pictures and the consoles' desk.
void WriteBackgrounds(const QString& gameFolder, PictureSize size);

// Builds the demo game folder, or brings an existing one up to date: only files whose content changes are
// rewritten. Throws GenerateError on failure.
void Generate(const Options& options);

}  // namespace gamefolder
