/*
 * Resets the communications centre for a new game, and empties the Electrical Grid list.
 */
#include "engine/ModCamera.h"

#include "engine/Palette.h"

#include <array>

void ModCamera::ApplyNewGameValues()
{
    // Assigning a fresh object would zero the exit key too, so it is saved first and put back.
    const int16_t exitKey = intExitKey;
    *this = ModCamera{};
    intExitKey = exitKey;

    intSelectedPowerItem = -1;

    static const std::array<QString, 9> kGridDevices = {
        QStringLiteral("Holograph Door"),   QStringLiteral("Backup EMSA Unit"),  QStringLiteral("Energy Storage"),
        QStringLiteral("Tachyon Receiver"), QStringLiteral("Atmos Control"),     QStringLiteral("Nano Repair Lab"),
        QStringLiteral("Lower Dormitories"), QStringLiteral("Vending Machines"), QStringLiteral("Cafeteria Door"),
    };
    // Indices 0 to 8 match the array's nine names and strGridDevice's bounds.
    for (int32_t index = 0; index <= 8; ++index)
        strGridDevice(index) = kGridDevices.at(static_cast<size_t>(index));
    lngCommSecureBlock.Fill(palette::kGrey);
}

void ModCamera::ClearGridEntries()
{
    blnPowerItemShown.Fill(false);
    blnPowerItemVisible.Fill(false);
    // Captions and both visibility flags go together, so no entry keeps a stale name.
    strPowerItemCaption.Fill(QString());
}
