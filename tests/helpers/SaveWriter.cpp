// Overwrites one saved game again and again, alternating between two games, so that a test can kill it at any
// moment and look at what is left. Usage: save_writer <game folder> loop | once
//   once: writes game A to save1.tq and game B to save2.tq, then ends.
//   loop: writes A, B, A, ... to save1.tq for ever; prints "ready" once the first write is complete.
#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "windows/WindowViews.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// No box may come up here: the writer would wait for ever. Any message ends the process with its text.
class FailingMessageBoxes final : public vb::MessageBoxService {
public:
    vb::MsgResult Show(const QString& text, vb::MsgStyle) override
    {
        std::fprintf(stderr, "message box: %s\n", text.toLocal8Bit().constData());
        std::_Exit(3);
    }
};

// Two games that differ in size and in many values.
void SetUpGame(bool gameB)
{
    modGlobal.intWorld = gameB ? 3 : 1;
    modGlobal.intPosition = gameB ? 4 : 1;
    modGlobal.intFacing = gameB ? 2 : 1;
    modGlobal.strReactorStatus = gameB ? QString(900, QLatin1Char('b')) : QStringLiteral("Game A");
    modGlobal.blnPowerPlantOn = gameB;
    modGlobal.intScalarLevel = gameB ? 7 : 1;
    modGlobal.blnAnimationSeen.Fill(gameB);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    FailingMessageBoxes boxes;
    vb::MessageBoxes::Install(&boxes);
    InstallWindowViews();
    vb::SetGameFolder(QString::fromLocal8Bit(argv[1]));
    modGlobal.strAppPath = vb::AppPath();

    if (std::strcmp(argv[2], "once") == 0) {
        SetUpGame(false);
        const bool a = modGlobal.WriteSavedGame(modGlobal.strAppPath + QStringLiteral("save1.tq"), QStringLiteral("@#Game A"));
        SetUpGame(true);
        const bool b = modGlobal.WriteSavedGame(modGlobal.strAppPath + QStringLiteral("save2.tq"), QStringLiteral("@#Game B"));
        return a && b ? 0 : 1;
    }

    const QString save = modGlobal.strAppPath + QStringLiteral("save1.tq");
    for (unsigned long round = 0;; ++round) {
        const bool gameB = round % 2 == 1;
        SetUpGame(gameB);
        if (!modGlobal.WriteSavedGame(save, gameB ? QStringLiteral("@#Game B") : QStringLiteral("@#Game A")))
            return 1;
        if (round == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
