#pragma once

#include "platform/VbArray.h"

#include <QString>

#include <cstdint>

// The communications centre: its colour codes, cameras and electrical grid. Device index 0 to 8 as in
// strGridDevice.
class ModCamera {
public:
    int16_t intSelectedPowerItem = 0;               // selected grid entry, -1 none
    vb::VbArray<int32_t> lngCommSecureBlock{0, 8};  // colour of each of the nine code blocks
    int32_t lngTargetTicks = 0;                     // ticks of the "% of target" message
    int16_t intShiftMode = 0;                       // colour-shift mode 0 to 3
    int16_t intCameraTicks = 0;
    int16_t intCameraIndex = 0;                     // camera refreshed next, 0 to 2
    int16_t intGridDevice = 0;                      // decoded from the last colour code
    int16_t intGridDeviceCount = 0;                 // devices on the grid = next free grid entry
    vb::VbArray<QString> strGridDevice{0, 8};
    bool blnGridMode = false;      // codes go to the Electrical Grid screen, else to the coordinate screen
    bool blnPlanetFound = false;   // the current planet coordinate has been entered
    bool blnCoordEntered = false;  // one of the two known target coordinates has been entered
    int16_t intCommBootStep = 0;   // step of the boot-panel text
    int16_t intQuadrant = 0;       // quadrant counter of the planet search
    // The entries of the Electrical Grid screen, one a device on the grid, filled from entry 0 upward.
    static constexpr int16_t kPowerItemCount = 10;
    // The grid entries' visibility while another screen is up.
    vb::VbArray<bool> blnPowerItemShown{0, kPowerItemCount - 1};
    vb::VbArray<bool> blnDeviceOnGrid{0, 8};
    // What each grid entry shows: the device's name, and whether the entry is up on the screen now (so all are
    // down while another screen is up). The communications view draws its list from them; a saved game holds
    // both.
    vb::VbArray<QString> strPowerItemCaption{0, kPowerItemCount - 1};
    vb::VbArray<bool> blnPowerItemVisible{0, kPowerItemCount - 1};

    // How a modal sub-view was left: 1 turn left, 2 turn right, else a key code for the main window to replay.
    int16_t intExitKey = 0;

    // A new game: nothing of the previous game's centre, nine devices waiting to be put on the grid and every code
    // block grey. The exit key is the hand-over from a sub-view to the main window, not part of a game: it stays.
    void ApplyNewGameValues();

    // Every grid entry down, empty and forgotten: the list holds no device.
    void ClearGridEntries();
};

inline ModCamera modCamera;
