#include "engine/ModTransition.h"

#include "engine/ModGlobal.h"
#include "engine/NodePictures.h"
#include "frontend/FrmLoadGame.h"
#include "mainwindow/FrmMain.h"
#include "platform/ErrorModes.h"
#include "platform/GamePaths.h"
#include "platform/PictureOpening.h"
#include "platform/Pictures.h"
#include "platform/VbError.h"

#include <QFile>
#include <QFileInfo>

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

// Writes the picture's opening bytes in place. The file must exist: a picture is never created here.
void WriteOpening(const QString& path, const std::array<unsigned char, 13>& opening)
{
    const QString nativePath = vb::ResolveGamePath(path);
    if (!QFileInfo(nativePath).isFile())
        vb::Raise(vb::kFileNotFound);
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadWrite))
        vb::Raise(QFileInfo(nativePath).isWritable() ? vb::kPathFileAccessError : vb::kPermissionDenied);
    const auto size = static_cast<qint64>(opening.size());
    if (file.write(reinterpret_cast<const char*>(opening.data()), size) != size)
        vb::Raise(vb::kPathFileAccessError);
}

// Damages the picture again when the load that follows its repair leaves, normally or by an error.
class CorruptOnExit {
public:
    explicit CorruptOnExit(QString path) : path_(std::move(path)) {}
    CorruptOnExit(const CorruptOnExit&) = delete;
    CorruptOnExit& operator=(const CorruptOnExit&) = delete;
    ~CorruptOnExit() { modTransition.CorruptImage(path_); }

private:
    QString path_;
};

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
    RestoreImage(path);
    const CorruptOnExit corruptAgain(path);
    return vb::LoadPicture(path);
}

QPixmap ModTransition::LoadDecoration(const QString& relativePath)
{
    QPixmap picture;
    const QString path = modGlobal.strAppPath + relativePath;
    if (!vb::FileExists(path))
        return picture;
    vb::Trap(QStringLiteral("modTransition.LoadDecoration"), [&] { picture = LoadRepairedPicture(path); });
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
            if (modGlobal.blnLoadPreview) {
                // The load dialog previews a saved game: the main window keeps its picture.
                frmLoadGame->imgGame->SetPicture(LoadRepairedPicture(path));
            } else if ((intTransition == 1 || intTransition == 2) && modGlobal.blnUseTransitions) {
                InitializeImages();
                frmMain->picHolder->SetPicture(LoadRepairedPicture(path));
            } else {
                frmMain->SetPicture(LoadRepairedPicture(path));
            }
            strCurrentImage = path;
        }

        modGlobal.SetAheadArrow();
        shown = true;
        UpdateCompass();
    });
    return shown;
}

void ModTransition::UpdateCompass()
{
    auto& dots = frmMain->sLocation;
    for (int32_t index = dots.LBound(); index <= dots.UBound(); ++index)
        vb::SetVisible(*dots(index), false);
    vb::SetVisible(*dots(modGlobal.intFacing - 1), true);
}
