#include "engine/ModTransition.h"

#include "engine/ModGlobal.h"
#include "engine/NodePictures.h"
#include "engine/Views.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/PictureOpening.h"
#include "platform/Pictures.h"
#include "platform/VbError.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

engine::PictureFlags CurrentPictureFlags()
{
    engine::PictureFlags flags;
    flags.emergencyLights = modGlobal.blnEmergencyLights;
    flags.powerPlantOn = modGlobal.blnPowerPlantOn;
    flags.waterState = modGlobal.intWaterState;
    flags.transportDoorOpen = modGlobal.blnTransportDoorOpen;
    flags.transporterOn = modGlobal.blnTransporterOn;
    flags.holoDoorVisible = modGlobal.blnHoloDoorVisible;
    flags.doorMelted = modGlobal.blnDoorMelted;
    return flags;
}

// Writes the picture's opening bytes in place. Only an existing file is opened, so a picture is never created
// here; a file that is not there is left to the load that follows, which reports it once. A link is never written
// through: it may lead to any file of the player's.
void WriteOpening(const QString& path, const std::array<unsigned char, 13>& opening)
{
    const QString nativePath = vb::ResolveGamePath(path);
    const QFileInfo info(nativePath);
    if (!info.isFile() || info.isSymLink())
        return;
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        if (!file.exists())
            return;  // gone since the test above
        vb::Raise(QFileInfo(nativePath).isWritable() ? vb::kPathFileAccessError : vb::kPermissionDenied);
    }
    const auto size = static_cast<qint64>(opening.size());
    // A short write or a failing flush would leave the picture half repaired (or half damaged) without a word.
    if (file.write(reinterpret_cast<const char*>(opening.data()), size) != size || !file.flush())
        vb::Raise(vb::kPathFileAccessError);
    file.close();
    if (file.error() != QFileDevice::NoError)
        vb::Raise(vb::kPathFileAccessError);
}

}  // namespace

void ModTransition::RestoreImage(const QString& path)
{
    vb::Trap(QStringLiteral("modTransition.RestoreImage"), [&] { WriteOpening(path, kPictureOpening); });
}

void ModTransition::CorruptImage(const QString& path)
{
    vb::Trap(QStringLiteral("modTransition.CorruptImage"), [&] { WriteOpening(path, {}); });
}

QPixmap ModTransition::LoadRepairedPicture(const QString& path)
{
    // A picture that is a link is repaired in memory only, so the file it leads to is never written.
    if (vb::IsLink(path))
        return vb::LoadPictureWithOpening(path, kPictureOpening);
    RestoreImage(path);
    // The picture is damaged again whether or not it loads. That happens here, after the load has returned or
    // failed, and not in a destructor: a damage that fails shows its report, and no message box may come up
    // while an error is still on its way to its handler.
    QPixmap picture;
    std::exception_ptr loadFailure;
    try {
        picture = vb::LoadPicture(path);
    } catch (...) {
        loadFailure = std::current_exception();
    }
    CorruptImage(path);
    if (loadFailure)
        std::rethrow_exception(loadFailure);
    return picture;
}

QPixmap ModTransition::LoadDecoration(const QString& relativePath)
{
    QPixmap picture;
    const QString path = modGlobal.strAppPath + relativePath;
    if (!vb::FileExists(path))
        return picture;
    try {
        picture = LoadRepairedPicture(path);
    } catch (const vb::VbError& error) {
        // Once a run is enough: a damaged backdrop would otherwise be reported at every return to the menu.
        if (unloadableDecorations_.insert(relativePath.toLower()).second)
            vb::ReportError(QStringLiteral("modTransition.LoadDecoration"), vb::NamingFile(error, path));
    }
    return picture;
}

bool ModTransition::LoadImage()
{
    bool shown = false;
    vb::Trap(QStringLiteral("modTransition.LoadImage"), [&] {
        const QString path = modGlobal.strAppPath + engine::NodePicturePath(modGlobal.intWorld, modGlobal.intPosition,
                                                                            modGlobal.intFacing, CurrentPictureFlags());
        if (!vb::FileExists(path))
            return;

        if (modGlobal.blnDisplayMoves) {
            strNewImage = path;
            engine::MainWindowView& window = engine::MainWindow::Get();
            if (modGlobal.blnLoadPreview) {
                // The load dialog previews a saved game: the main window keeps its picture.
                window.ShowPreview(LoadRepairedPicture(path));
            } else if ((intTransition == 1 || intTransition == 2) && modGlobal.blnUseTransitions) {
                // One decode serves both the slide and the holder it ends with. A picture that does not decode
                // starts no slide: its report is the only one, and the turn goes on to the next heading.
                window.SlideInPicture(LoadRepairedPicture(path));
            } else {
                window.ShowPicture(LoadRepairedPicture(path));
            }
            strCurrentImage = path;
        }

        modGlobal.SetAheadArrow();
        shown = true;
        engine::MainWindow::Get().UpdateCompass();
    });
    return shown;
}

void ModTransition::ReleaseMemory()
{
    vb::Trap(QStringLiteral("modTransition.ReleaseMemory"), [&] {
        bmpNewImage = QImage();
        bmpOldImage = QImage();
    });
}
