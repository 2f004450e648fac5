#pragma once

#include "engine/GameState.h"
#include "engine/ModGlobal.h"
#include "engine/ModTransition.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Mouse.h"
#include "tests/support/TestSeams.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/plant/FrmLPPlant.h"

#include <QDialog>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTest>

#include <functional>

// The plant console opened as the player opens it: from its hot spot in the plant room, on a new game.
class PlantConsoleFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartPlaying();
        modGlobal.blnShowRecaps = false;
    }

    // Opens the console at (5, 5, 2), numbers in the common English format; `whileShown` plays it, and the
    // console is then left with Esc if it is still up.
    static void Open(const std::function<void(FrmLPPlant&)>& whileShown)
    {
        PlacePlayer(5, 5, 2);
        modTransition.LoadImage();
        modGlobal.SpecialRequests();
        tst::Seams().modal.Expect(QStringLiteral("frmLPPlant"), [&](QDialog& shown) {
            auto& plant = static_cast<FrmLPPlant&>(shown);
            plant.locale = QLocale(QLocale::English, QLocale::UnitedStates);
            whileShown(plant);
            if (plant.isVisible())
                QTest::keyClick(&plant, Qt::Key_Escape);
        });
        frmMain->imgPanel_Click();
        tst::Seams().modal.VerifyAllShown();
    }

    // Main Menu item `menu`, then item `item` of that menu, as the player clicks there from wherever the
    // column stands.
    static void Walk(FrmLPPlant& plant, int menu, int item)
    {
        if (!vb::IsVisible(*plant.lblMenu(0)) || modGlobal.intPlantMenu != 0) {
            tst::ClickOn(*plant.imgRed);
            if (!vb::IsVisible(*plant.lblMenu(0)))
                tst::ClickOn(*plant.imgRed);
        }
        tst::ClickOn(*plant.lblMenu(menu));
        tst::ClickOn(*plant.lblMenu(item));
    }

    // The file names of the sounds played, in order.
    static QStringList Sounds()
    {
        QStringList names;
        for (const QString& path : tst::Seams().media.Opened())
            names << QFileInfo(path).fileName();
        return names;
    }
    static QString LastSound() { return Sounds().isEmpty() ? QString() : Sounds().back(); }
    static size_t SoundCount() { return tst::Seams().media.Opened().size(); }
};
