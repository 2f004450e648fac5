#pragma once

#include "engine/PanelLifeCycle.h"
#include "platform/VbArray.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbImage.h"
#include "windows/console/DeskConsole.h"

// The desk panel of the communications room, whose tachyon system is beyond repair: a dead screen that carries
// a clue about the room's hidden door, and behind the red button a gallery of paintings. Before each showing the
// panel shows the dead screen and shuts the gallery, and puts the hot spot over the red button there only while
// the transporter has power. The gallery's counters live in deadPanelCounters, beyond the panel's life.
class FrmDeadPanel : public power::DeskConsole, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmDeadPanel();

    // The seventh double-click on the red button opens the gallery at its first painting; every later one
    // opens it again. Single clicks do nothing.
    void imgRed_DblClick();
    // Shows the next painting and its description.
    void imgArt_Click();
    // The second press of a quick pair advances too.
    void imgArt_DblClick();

    // imgRed (inherited): an invisible hot spot over the desk's red button, with the ordinary cursor.
    vb::VbArray<vb::VbLabel*> lblMenu{0, 0};     // the console's heading
    vb::VbArray<vb::VbLabel*> lblDoor{0, 1};     // the dead screen's title and build line
    vb::VbLabel* lblDead;                        // the dead screen's text
    vb::VbArray<vb::VbLabel*> lblGallery{0, 1};  // the gallery's title and the painting's description
    vb::VbImage* imgArt;                         // the painting, at its own size

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Puts the painting's picture on imgArt when the game folder has it (otherwise the last one stays) and
    // its description beside it.
    void ShowPainting(int16_t index);

    // ---- Life cycle ----
public:
    void PrepareForVisit() override;

private:
    std::vector<vb::VbTimer*> SequenceTimers() override { return {}; }
};

inline vb::DefaultInstance<FrmDeadPanel> frmDeadPanel;
