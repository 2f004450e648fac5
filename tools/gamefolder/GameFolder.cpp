#include "tools/gamefolder/GameFolder.h"

#include "engine/gallery/Gallery.h"
#include "engine/vending/VendingMachine.h"
#include "windows/console/DeskConsole.h"
#include "windows/panels/FrmElevatorPanel.h"
#include "windows/panels/FrmPanel.h"
#include "windows/panels/PanelWindow.h"

#include "tools/gamefolder/DemoWorld.h"
#include "tools/gamefolder/FolderFiles.h"
#include "tools/gamefolder/Fonts.h"
#include "tools/gamefolder/Movies.h"
#include "tools/gamefolder/Music.h"
#include "tools/gamefolder/Sounds.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace gamefolder {

namespace {

void CreateSkeleton(const QString& outputDir)
{
    for (const QString& name : TopFolders())
        CreateFolder(QDir(outputDir).filePath(name));
}

// Hidden files (.gitkeep and the like) keep folders in the source tree, and the generator's own folder describes
// the demo world to the generator; neither is part of the game.
void CopyData(const QString& dataDir, const QString& outputDir)
{
    if (dataDir.isEmpty() || !QDir(dataDir).exists())
        return;
    // Absolute, so that the iterator's paths and the folder they are taken relative to agree.
    const QDir data(QDir(dataDir).absolutePath());
    const QString generatorOnly = QLatin1String(kGeneratorDataFolder) + u'/';
    QDirIterator it(data.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = data.relativeFilePath(source);
        if (relative.startsWith(generatorOnly))
            continue;
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            throw GenerateError(QStringLiteral("cannot read %1: %2").arg(source, file.errorString()));
        WriteFileIfChanged(QDir(outputDir).filePath(relative), file.readAll());
    }
}

// The elevator's call panel with the green, the red or both lights on, the dead keypad of the security doors, and
// the data panel with its power and back buttons.
void WritePanels(const QString& gameFolder)
{
    const QColor green(40, 220, 60);
    const QColor red(230, 40, 40);
    const auto button = [](const QRect& at, const char* name, const QColor& colour, bool lit) {
        return PictureMark{at, QString::fromLatin1(name) + (lit ? QStringLiteral(" (lit)") : QString()), colour, lit};
    };
    const struct {
        const char* path;
        bool greenLit;
        bool redLit;
    } lifts[] = {
        {"panels\\liftg.CRJ", true, false},
        {"panels\\liftr.CRJ", false, true},
        {"panels\\lifton.CRJ", true, true},
    };
    for (const auto& lift : lifts)
        WritePanelPicture(gameFolder, QString::fromLatin1(lift.path), panels::kPanelSize,
                          {button(panels::kGreenButton, "green", green, lift.greenLit),
                           button(panels::kRedButton, "red", red, lift.redLit)});
    WritePanelPicture(gameFolder, QStringLiteral("panels\\codepanel.CRJ"), panels::kPanelSize);
    WritePanelPicture(gameFolder, QStringLiteral("panels\\smallpanel.CRJ"), panels::kDataPanelSize,
                      {button(panels::kDataPanelPowerButton, "power", red, false),
                       button(panels::kDataPanelBackButton, "back", green, false)});
}

// The paintings of the dead desk panel's gallery, each sized to stand inside the desk's screen where the panel
// puts it, and the vending machines' close-up with its buttons and the edges that turn away.
void WriteGalleryAndVending(const QString& gameFolder)
{
    for (int16_t painting = 0; painting <= artilect::kLastPainting; ++painting) {
        const bool wide = artilect::PaintingLeftEdge(painting) == artilect::kWidePaintingLeft;
        WriteBanner(gameFolder, artilect::PaintingPicture(painting), QSize(wide ? 500 : 400, 230));
    }
    const QColor button(230, 180, 40);
    const QColor turn(120, 120, 120);
    WritePanelPicture(gameFolder, QString::fromLatin1(artilect::kVendingPicture), QSize(1022, 768),
                      {{artilect::kVendingLeftButton, QStringLiteral("left"), button},
                       {artilect::kVendingRightButton, QStringLiteral("right"), button},
                       {artilect::kVendingFieldDoor, QStringLiteral("field door"), button},
                       {artilect::kVendingMiddleButton, QStringLiteral("dispense"), button},
                       {artilect::kVendingTurnLeft, QStringLiteral("turn left"), turn},
                       {artilect::kVendingTurnRight, QStringLiteral("turn right"), turn}});
}

}  // namespace

const QStringList& TopFolders()
{
    static const QStringList folders = {
        QStringLiteral("location"), QStringLiteral("sounds"),    QStringLiteral("music"),    QStringLiteral("movies"),
        QStringLiteral("vending"),  QStringLiteral("solutions"), QStringLiteral("chapters"), QStringLiteral("fonts"),
        QStringLiteral("panels"),   QStringLiteral("camera")};
    return folders;
}

void WriteBackgrounds(const QString& gameFolder, PictureSize size)
{
    const QSize screen = PixelSize(size);
    // The main menu's backdrop, and the starfield behind every dialog, the question whether to leave by ship,
    // the question whether to switch a screen smaller than the game's, and the departures.
    WriteBackground(gameFolder, QStringLiteral("backdrop.CRJ"), Background::Stars, screen);
    WriteBackground(gameFolder, QStringLiteral("starfield.CRJ"), Background::Stars, screen);
    // The pictures of the text introduction's first page and of the introduction's page after its movie.
    WriteBackground(gameFolder, QStringLiteral("launch.CRJ"), Background::GreyLand, screen);
    WriteBackground(gameFolder, QStringLiteral("greyland.CRJ"), Background::GreyLand, screen);
    // The desk the plant, heater, wormhole and artilect consoles stand on, at its own size: their round buttons
    // draw themselves, since each console places them where its pages leave room.
    WriteBackground(gameFolder, QString::fromLatin1(power::kDeskPanelPicture), Background::Desk,
                    power::kDeskPanelSize);
}

void Generate(const Options& options)
{
    if (options.outputDir.isEmpty())
        throw GenerateError(QStringLiteral("no game folder given"));
    if (!QDir().mkpath(options.outputDir))
        throw GenerateError(QStringLiteral("cannot create the game folder %1").arg(options.outputDir));

    CreateSkeleton(options.outputDir);
    CopyData(options.dataDir, options.outputDir);
    WritePictures(options.outputDir, PlanNodePictures(DemoWorld::Load(options.dataDir)), options.pictureSize);
    WriteBackgrounds(options.outputDir, options.pictureSize);
    // The stills of the communications desk's three camera monitors, at the monitors' size: the first of each
    // ("c") and the three that take turns on each ("a", "b", "d" for monitors 1, 2, 3).
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        for (int still = 1; still <= 3; ++still) {
            const QString name = QStringLiteral("camera\\camera%1%2.CRJ").arg(QLatin1Char(letter)).arg(still);
            WriteBanner(options.outputDir, name, QSize(130, 97));
        }
    }
    WriteMusic(options.outputDir, options.pictureSize);
    WriteMovies(options.outputDir, options.pictureSize);
    // The fonts the game demands at start, and the panels' pictures.
    WriteFonts(options.outputDir);
    WritePanels(options.outputDir);
    WriteGalleryAndVending(options.outputDir);
    // The banners of the makers' other games.
    WriteBanner(options.outputDir, QStringLiteral("ambergatebanner.CRJ"), QSize(400, 80));
    WriteBanner(options.outputDir, QStringLiteral("warrenlogo.CRJ"), QSize(400, 80));
    WriteSounds(options.outputDir);
}

}  // namespace gamefolder
