// The load dialog opened over many saved games, against the same opening over a few: listing reads each save once
// and writes none, so the many cost little more than the few beside what every opening does (the snapshot of the
// running game, the dialog's first paint).
#include "bench/BenchSupport.h"

#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "windows/frontend/FrmLoadGame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace bench {

namespace {

constexpr int kManySaves = 200;
constexpr int kFewSaves = 5;

// A game folder of its own for each side: the saved games lie directly in the folder the game reads.
struct SaveFolder {
    QString path;
    int saves = 0;
};

void UseFolder(const QString& path)
{
    vb::SetGameFolder(path);
    modGlobal.strAppPath = vb::AppPath();
}

// A second game folder: the first one's files and folders, through links, without its saved games.
bool MirrorWithoutSaves(const QString& gameFolder, const QString& mirror)
{
    const QDir from(gameFolder);
    for (const QString& name : from.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!name.endsWith(QLatin1String(".tq"), Qt::CaseInsensitive) &&
            !QFile::link(from.filePath(name), QDir(mirror).filePath(name)))
            return false;
    }
    return true;
}

// Fills the folder with saved games of the running game, written as the save dialog writes them.
bool FillWithSaves(const SaveFolder& folder)
{
    UseFolder(folder.path);
    for (int number = 1; number <= folder.saves; ++number) {
        if (!modGlobal.WriteSavedGame(modGlobal.strAppPath + QStringLiteral("save%1.tq").arg(number),
                                      QStringLiteral("@#saved game %1").arg(number)))
            return false;
    }
    return true;
}

}  // namespace

bool ManySavedGames()
{
    FreshProcess();
    const QString gameFolder = vb::GameFolder();
    QTemporaryDir few;
    const SaveFolder many{gameFolder, kManySaves};
    const SaveFolder handful{few.path(), kFewSaves};
    if (!few.isValid() || !MirrorWithoutSaves(gameFolder, few.path()) || !FillWithSaves(many) ||
        !FillWithSaves(handful)) {
        std::printf("many saved games: the saved games could not be written FAIL\n");
        UseFolder(gameFolder);
        return false;
    }

    // Every opening is checked: a figure counts only when the list really holds every saved game of its folder.
    bool everyListFilled = true;
    const auto side = [&](const SaveFolder& folder) {
        return Side{[&folder] {
                        // The previous opening closes in its own folder, giving the running game back.
                        if (!frmLoadGame->isHidden())
                            frmLoadGame->cmdCancel_Click();
                        UseFolder(folder.path);
                    },
                    [&folder, &everyListFilled] {
                        frmLoadGame->InitializeScreen();
                        frmLoadGame->show();
                        frmLoadGame->repaint();
                        if (frmLoadGame->lstGames->count() != folder.saves)
                            everyListFilled = false;
                    }};
    };
    const bool met = Compare("load dialog with 200 saves (in openings with 5)", 3.0, 60, side(many), side(handful));
    if (!frmLoadGame->isHidden())
        frmLoadGame->cmdCancel_Click();
    UseFolder(gameFolder);
    if (!everyListFilled)
        std::printf("many saved games: a list was not filled with its folder's saved games FAIL\n");
    return met && everyListFilled;
}

}  // namespace bench
