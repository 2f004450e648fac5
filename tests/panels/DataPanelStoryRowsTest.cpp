#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModText.h"
#include "tests/support/GameFixture.h"
#include "windows/panels/FrmPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DataPanelStoryRows = GameFixture;

enum Story {
    Nothing = 0,
    ZavazFile = 1,
    DezadiFile = 2,
    DiraduNote = 4,
    WormholeUpdate = 8,
    WormholeFailure = 16,
    BaseEvacuation = 32,
    PlantRunning = 64,
    EmergencyLights = 128,
};

void SetTheStory(int story)
{
    modText.blnFoundZavazFile = story & ZavazFile;
    modText.blnFoundDezadiFile = story & DezadiFile;
    modText.blnFoundDiraduNote = story & DiraduNote;
    modText.blnFoundWormholeUpdate = story & WormholeUpdate;
    modText.blnFoundWormholeFailure = story & WormholeFailure;
    modText.blnFoundBaseEvacuation = story & BaseEvacuation;
    modGlobal.blnPowerPlantOn = story & PlantRunning;
    modGlobal.blnEmergencyLights = story & EmergencyLights;
}

// The rows that come with the story, each against every single thing that may bring it: the laboratory's note
// from Zavaz once any hidden record but the wormhole update is found, the plant's latest status once the plant
// runs or the emergency lighting is on.
TEST_F(DataPanelStoryRows, EachStoryRowAppearsWithEveryOneOfItsReasonsAndNoOther)
{
    struct Row {
        int16_t panel;
        int16_t row;
        const char* caption;
        int reasons;
    };
    const Row rows[] = {
        {2, 3, "#3) Zavaz - Personal Note (July 2, 2814)",
         ZavazFile | DezadiFile | DiraduNote | WormholeFailure | BaseEvacuation},
        {5, 7, "#7) Power Plant Status Update (August 12, 3094)", PlantRunning | EmergencyLights},
    };
    for (const Row& r : rows) {
        for (int story = 1; story <= EmergencyLights; story <<= 1) {
            SCOPED_TRACE("panel " + std::to_string(r.panel) + ", story " + std::to_string(story));
            SetTheStory(story);
            modText.intPanel = r.panel;
            frmPanel->lblLinks(r.row)->SetCaption(QStringLiteral("stale"));
            frmPanel->LoadText_SmallPanelList();
            EXPECT_EQ(frmPanel->lblLinks(r.row)->Caption().toStdString(), (story & r.reasons) ? r.caption : "");
        }
    }
}

}  // namespace
