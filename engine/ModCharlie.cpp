/*
 * Sets the artilect and the six areas to their new-game values: a fresh object first, then the
 * locks, the grid membership and each area's temperature, power and name from one table.
 */
#include "engine/ModCharlie.h"

#include <array>

void ModCharlie::ApplyNewGameValues()
{
    *this = ModCharlie{};
    blnDoorLocked = true;
    blnCharlieAdminLocked = true;

    // Every area on the grid but the door.
    blnAreaOnGrid.Fill(true);
    // Index 4 is the Door, the one area left off the grid.
    blnAreaOnGrid(4) = false;

    struct Area {
        int16_t temp;
        int16_t power;
        QString name;
    };
    static const std::array<Area, 6> kAreas = {{
        {250, 8, QStringLiteral("Comm Lab")},
        {900, 25, QStringLiteral("Heat Lab")},
        {-100, 10750, QStringLiteral("Worm Lab")},
        {100, 20, QStringLiteral("Repli Lab")},
        {80, 1, QStringLiteral("Door")},
        {150, 15, QStringLiteral("Nano Lab")},
    }};
    for (int32_t index = 0; index <= 5; ++index) {
        const Area& area = kAreas.at(static_cast<size_t>(index));
        intAreaTemp(index) = area.temp;
        intAreaPower(index) = area.power;
        // Allocated and uploaded power start equal, so no area begins with an upload pending.
        intAreaActivePower(index) = area.power;
        strAreaName(index) = area.name;
    }
    // Twenty units are left unallocated at the start.
    intAvailablePower = 20;
    blnAreaFlag.Fill(true);
}
