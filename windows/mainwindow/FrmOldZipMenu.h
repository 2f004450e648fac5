#pragma once

#include "platform/VbArray.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"

#include <cstdint>

// The developers' zip-to menu: every place of the zip-to menu at once, whatever the game's progress, so that a
// tester can reach places behind closed doors. A jump closes it; only the window's close box leaves it without
// one (Esc is no key of this menu).
class FrmOldZipMenu : public vb::VbForm {
    Q_OBJECT
public:
    FrmOldZipMenu();

    // Takes the player to the place of entry `index` (any other index moves nobody), places the hot spots of
    // the node the player stands at and closes the menu. The main window's zip-to frame is not refreshed.
    void lblZip_Click(int16_t index);
    // Lights the entry under the mouse; the rest take their floor's colour.
    void lblZip_MouseMove(int16_t index);
    // The pointer over the bare window: every entry in its floor's colour.
    void Form_MouseMove();

    // By the index of the zip-to menu's entry with the same place.
    vb::VbArray<vb::VbLabel*> lblZip{0, 12};

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

inline vb::DefaultInstance<FrmOldZipMenu> frmOldZipMenu;
