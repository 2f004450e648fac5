#pragma once

#include "engine/Node.h"

#include <cstdint>
#include <vector>

// What a click on the main window's panel hot spot opens at each node, and the recap movies that may follow a
// machine. frmMain.imgPanel_Click carries out the row of the player's node (FrmMain_hotSpots.cpp).
namespace mainwindow {

enum class PanelAction {
    Ship,           // the question whether to leave the base
    DataPanel,      // frmPanel for the row's data panel id
    PlantConsole,   // frmLPPlant, then recap 3
    Elevator,       // the elevator call panel, then perhaps the ride
    CodePanel,      // frmCodePanel, picture only
    CodePanelText,  // frmCodePanel with its text shown
    ArtilectPanel,  // frmLPCharlie, then recap 2 or else recap 1
    DeadPanel,      // frmDeadPanel, its gallery shut
    Heater,         // frmHeater, then recap 4
    WormholePanel,  // frmWormhole, then recap 5
};

struct DispatchRow {
    engine::Node node;
    PanelAction action;
    int16_t panel = 0;  // the data panel's id (modText.intPanel) for DataPanel rows
};

const std::vector<DispatchRow>& DispatchRows();

// The row of a node; nullptr for a node that opens nothing.
const DispatchRow* FindDispatchRow(const engine::Node& node);

// Recap movie n (1 to 5) retells the story so far once its part of the story has happened: it plays at most
// once a game, after the machine of its row.
struct Recap {
    int16_t movie;           // its movie number
    bool (*storyHappened)();  // the story condition, read from the game state
};

// Error 9 for a recap outside 1 to 5.
const Recap& RecapOf(int16_t recap);

}  // namespace mainwindow
