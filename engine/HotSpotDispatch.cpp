/*
 * Maps a map node to the hotspot action it triggers, and a recap number to its entry. DispatchRows
 * builds one fixed table of nodes, actions and, for some rows, a number. FindDispatchRow scans
 * that table, and RecapOf picks one of five entries whose test reads the game flags when called.
 */
#include "engine/HotSpotDispatch.h"

#include "engine/ModGlobal.h"
#include "platform/VbError.h"

#include <array>

namespace mainwindow {

const std::vector<DispatchRow>& DispatchRows()
{
    using enum PanelAction;
    // The table is built on the first call and kept for the program's life, so the returned
    // reference and row pointers into it stay valid. Rows that give no third value leave that
    // member at its default.
    static const std::vector<DispatchRow> rows = {
        {{1, 1, 3}, Ship},
        {{2, 9, 1}, DataPanel, 1},  // Entrance Airlock
        {{2, 11, 2}, DataPanel, 1},
        {{2, 11, 3}, DataPanel, 1},
        {{2, 12, 3}, DataPanel, 1},
        {{3, 4, 4}, DataPanel, 2},  // Secured Laboratory
        {{3, 6, 2}, DataPanel, 4},  // Base Cafeteria
        {{3, 7, 3}, DataPanel, 4},
        {{4, 1, 3}, DataPanel, 4},
        {{4, 1, 4}, DataPanel, 4},
        {{4, 6, 4}, DataPanel, 4},
        {{3, 12, 4}, DataPanel, 5},  // Zero-Point Energy Plant
        {{3, 13, 2}, DataPanel, 5},
        {{3, 13, 3}, DataPanel, 5},
        {{5, 1, 3}, DataPanel, 5},
        {{3, 11, 3}, DataPanel, 7},  // Artilect Research Center
        {{7, 1, 4}, DataPanel, 7},
        {{5, 5, 2}, PlantConsole},
        {{6, 1, 2}, DataPanel, 20},  // Experimental Research Laboratory
        {{6, 1, 3}, DataPanel, 20},
        {{7, 9, 1}, Elevator},  // the top of the shaft
        {{8, 14, 3}, Elevator},  // the bottom
        {{8, 8, 3}, CodePanel},  // the ice tunnel's door
        {{8, 12, 1}, ArtilectPanel},
        {{8, 13, 1}, ArtilectPanel},
        {{9, 1, 2}, DeadPanel},
        {{9, 2, 3}, DeadPanel},
        {{9, 3, 3}, DeadPanel},
        {{9, 4, 4}, DeadPanel},
        {{10, 3, 2}, DataPanel, 9},  // Tachyon Communications Center
        {{10, 3, 3}, DataPanel, 9},
        {{10, 4, 3}, DataPanel, 9},
        {{10, 4, 1}, Heater},
        {{10, 5, 4}, Heater},
        {{10, 6, 3}, Heater},
        {{10, 5, 1}, DataPanel, 11},  // Wormhole Transporter Research Center
        {{10, 6, 2}, DataPanel, 11},
        {{11, 10, 1}, CodePanelText},  // the transporter room's door
        {{11, 12, 1}, WormholePanel},
        {{12, 1, 3}, DataPanel, 14},  // Wormhole Transporter System
        {{12, 1, 4}, DataPanel, 14},
        {{12, 2, 3}, DataPanel, 14},
    };
    return rows;
}

const DispatchRow* FindDispatchRow(const engine::Node& node)
{
    // The scan is linear and stops at the first row whose node matches, so if a node appeared
    // twice the earlier row would win.
    for (const DispatchRow& row : DispatchRows()) {
        if (row.node == node)
            return &row;
    }
    // Null means the node has no dispatched action; the caller must check before using the row.
    return nullptr;
}

const Recap& RecapOf(int16_t recap)
{
    // Each test reads modGlobal only when it is called, so it reports the current game state.
    static const std::array<Recap, 5> recaps = {{
        {9, [] { return modGlobal.blnDoorMelted; }},
        {10, [] { return modGlobal.blnHoloDoorVisible; }},
        {11, [] { return modGlobal.blnPlantMeltdown; }},
        {12, [] { return modGlobal.intWaterState == 2; }},
        {13, [] { return modGlobal.blnTransporterOn; }},
    }};
    // Numbers run from 1 to 5 and are shifted to zero-based indices, so recap 3 gives index 2, the
    // meltdown entry; anything outside raises the subscript error.
    if (recap < 1 || recap > 5)
        vb::Raise(vb::kSubscriptOutOfRange);
    return recaps.at(static_cast<size_t>(recap - 1));
}

}  // namespace mainwindow
