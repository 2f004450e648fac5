#pragma once

#include "engine/StandInForm.h"

#include <QString>

#include <cstdint>

// The small data panel of a base location: the main window sets modText.intPanel to the panel's id and shows
// it, with no other preparation. For now it names the panel it was opened for.
class FrmPanel : public StandInForm {
    Q_OBJECT
public:
    FrmPanel();

    // The place a data panel id names; empty for an id that is no data panel.
    static QString PlaceName(int16_t panel);

protected:
    void showEvent(QShowEvent* event) override;
};

inline vb::DefaultInstance<FrmPanel> frmPanel;
