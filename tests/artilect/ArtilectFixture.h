#pragma once

#include "engine/GameState.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/artilect/FrmLPCharlie.h"

#include <QFileInfo>

#include <vector>

// The artilect's panel in a new game with the plant running, built hidden and readied as the main window
// readies it at the artilect desk (8, 13, 1). Handlers are called as the controls call them.
class ArtilectFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartPlaying();
        modGlobal.blnShowRecaps = false;
        modGlobal.intPowerState = 2;
        PlacePlayer(8, 13, 1);
        modTransition.LoadImage();
        modCharlie.intCharlieComment = 1;
        Panel().SetPanelSettings();
    }

public:
    static FrmLPCharlie& Panel() { return *frmLPCharlie; }
    static bool Shows(const QWidget* control) { return vb::IsVisible(*control); }

    // The file names of the sounds played since `from` sounds had been played.
    static size_t SoundCount() { return tst::Seams().media.Opened().size(); }
    static std::vector<QString> SoundsSince(size_t from)
    {
        std::vector<QString> names;
        const auto& opened = tst::Seams().media.Opened();
        for (size_t index = from; index < opened.size(); ++index)
            names.push_back(QFileInfo(opened[index]).fileName());
        return names;
    }
    static QString LastSound()
    {
        const auto& opened = tst::Seams().media.Opened();
        return opened.empty() ? QString() : QFileInfo(opened.back()).fileName();
    }

    // The admin side, granted, on its Power Control page.
    static void OpenPowerControl()
    {
        modCharlie.blnCharlieAdminLocked = false;
        if (!Shows(Panel().lblLoad(0)))
            Panel().imgBlue_Click();
        Panel().lblMenu_Click(2);
    }
    static void ChooseArea(int area)
    {
        Panel().cbArea->setCurrentIndex(area);
        Panel().cbArea_Click();
    }
    // Ticks the panel's timer until its log ends; the number of ticks.
    static int RunLog()
    {
        int ticks = 0;
        while (Panel().tmDoorUnlockTimer->Enabled() && ticks < 1000) {
            Panel().tmDoorUnlockTimer->Tick();
            ++ticks;
        }
        return ticks;
    }
    static void Ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick)
            Panel().tmDoorUnlockTimer->Tick();
    }
};
