// The panel hot spot and the camera buttons of the current node.
#include "engine/HotSpots.h"
#include "engine/ModGlobal.h"
#include "engine/Views.h"
#include "platform/ErrorModes.h"

void ModGlobal::SpecialRequests()
{
    vb::Trap(QStringLiteral("modGlobal.SpecialRequests"), [&] {
        engine::MainWindow::Get().ShowHotSpots(
            engine::HotSpotsAt(intWorld, intPosition, intFacing, engine::CurrentHotSpotFlags()));
    });
}
