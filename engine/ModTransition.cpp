#include "engine/ModTransition.h"

#include "engine/ModGlobal.h"
#include "engine/NodePictures.h"
#include "engine/Views.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/PictureOpening.h"
#include "platform/Pictures.h"
#include "platform/VbError.h"

#include <QFileInfo>

#include <array>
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

// The opening a picture lies on disk with: as many bytes as it has, blanked.
constexpr std::array<unsigned char, kPictureOpening.size()> kBlankedOpening{};

}  // namespace

void ModTransition::RestoreImage(const QString& path)
{
    vb::Trap(QStringLiteral("modTransition.RestoreImage"), [&] { vb::WritePictureOpening(path, kPictureOpening); });
}

void ModTransition::CorruptImage(const QString& path)
{
    vb::Trap(QStringLiteral("modTransition.CorruptImage"), [&] { vb::WritePictureOpening(path, kBlankedOpening); });
}

QPixmap ModTransition::LoadRepairedPicture(const QString& path)
{
    // A picture that is a link is repaired in memory only, so the file it leads to is never written.
    if (vb::IsLink(path))
        return vb::LoadPictureWithOpening(path, kPictureOpening);
    // A picture that cannot be read fails here, alone: repairing and damaging it would fail too, each with a report
    // of its own, before and after the one of its load.
    vb::CheckPictureReadable(path);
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

void ModTransition::ReportOnce(const QString& procedure, const vb::VbError& error, const QString& path)
{
    if (reported_.insert(vb::ResolveGamePath(path).toLower()).second)
        vb::ReportError(procedure, vb::NamingFile(error, path));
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
        // A damaged backdrop would otherwise be reported at every return to the menu.
        ReportOnce(QStringLiteral("modTransition.LoadDecoration"), error, path);
    }
    return picture;
}

ModTransition::NodePicture ModTransition::ShowNodePicture()
{
    const QString procedure = QStringLiteral("modTransition.LoadImage");
    NodePicture outcome = NodePicture::Failed;
    vb::Trap(procedure, [&] {
        const QString path = modGlobal.strAppPath + engine::NodePicturePath(modGlobal.intWorld, modGlobal.intPosition,
                                                                            modGlobal.intFacing, CurrentPictureFlags());
        if (!vb::FileExists(path)) {
            // A heading without a picture is part of the game; a whole picture folder missing is a broken game
            // folder, which would otherwise show as nothing but the old picture (or none) at every node of an area.
            const QString folder = path.left(path.lastIndexOf(QLatin1Char('\\')));
            if (!QFileInfo(vb::ResolveGamePath(folder)).isDir())
                ReportOnce(procedure, vb::VbError(vb::kPathNotFound), folder);
            outcome = NodePicture::Missing;
            return;
        }

        if (modGlobal.blnDisplayMoves) {
            strNewImage = path;
            QPixmap picture;
            try {
                picture = LoadRepairedPicture(path);
            } catch (const vb::VbError& error) {
                // Named, and once a run: a turn meets the same damaged picture again and again.
                ReportOnce(procedure, error, path);
                return;
            }
            engine::MainWindowView& window = engine::MainWindow::Get();
            if (modGlobal.blnLoadPreview) {
                // The load dialog previews a saved game: the main window keeps its picture.
                window.ShowPreview(picture);
            } else if ((intTransition == 1 || intTransition == 2) && modGlobal.blnUseTransitions) {
                // One decode serves both the slide and the holder it ends with. A picture that does not decode
                // starts no slide.
                window.SlideInPicture(picture);
            } else {
                window.ShowPicture(picture);
            }
            strCurrentImage = path;
        }

        modGlobal.SetAheadArrow();
        outcome = NodePicture::Shown;
        engine::MainWindow::Get().UpdateCompass();
    });
    return outcome;
}

void ModTransition::ReleaseMemory()
{
    vb::Trap(QStringLiteral("modTransition.ReleaseMemory"), [&] {
        bmpNewImage = QImage();
        bmpOldImage = QImage();
    });
}
