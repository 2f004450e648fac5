// The load dialog opened over many saved games, against the same opening over a few, each as the main menu opens it
// and up to the dialog's first paint: listing reads each save once and writes none, so the many cost little more
// than the few beside what every opening does (the snapshot of the running game, the paint).
#include "bench/BenchSupport.h"

#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "platform/ModalShow.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmLoadGame.h"

#include <QDialog>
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

// What each opening showed: whether its paint came, and whether its list held every saved game of its folder.
struct Openings {
    int unpainted = 0;
    int unfilled = 0;
};

// What the main menu's item does: the dialog readies itself and shows modally; the player leaves it once it has
// painted. Giving the running game back is the next opening's preparation, not part of this one.
void OpenTheDialog(FormPaints& paints, Openings& openings, int saves)
{
    const int paintsBefore = paints.Count();
    tst::Seams().modal.Expect(QStringLiteral("frmLoadGame"), [&paints, &openings, paintsBefore, saves](QDialog& dialog) {
        if (!paints.WaitForMoreThan(paintsBefore))
            ++openings.unpainted;
        if (frmLoadGame->lstGames->count() != saves)
            ++openings.unfilled;
        dialog.hide();
    });
    frmLoadGame->InitializeScreen();
    vb::ShowModal(*frmLoadGame);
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

    FormPaints paints([]() -> const QObject* { return frmLoadGame.IsLoaded() ? &frmLoadGame.Get() : nullptr; });
    Openings openings;
    bool opened = false;
    const auto side = [&](const SaveFolder& folder) {
        return Side{[&folder, &opened] {
                        // The previous opening gives the running game back in its own folder.
                        if (opened)
                            frmLoadGame->cmdCancel_Click();
                        opened = false;
                        UseFolder(folder.path);
                    },
                    [&folder, &paints, &openings, &opened] {
                        opened = true;
                        OpenTheDialog(paints, openings, folder.saves);
                    }};
    };
    bool met = Compare("load dialog with 200 saves to its first paint (in openings with 5)", 3.0, 60, side(many),
                       side(handful));
    if (opened)
        frmLoadGame->cmdCancel_Click();
    UseFolder(gameFolder);
    // A figure counts only when every opening painted a list that held every saved game of its folder.
    if (openings.unpainted > 0) {
        std::printf("many saved games: %d of the openings never painted FAIL\n", openings.unpainted);
        met = false;
    }
    if (openings.unfilled > 0) {
        std::printf("many saved games: %d of the lists were not filled with their folder's saved games FAIL\n",
                    openings.unfilled);
        met = false;
    }
    return met;
}

}  // namespace bench
