#pragma once

#include "platform/VbArray.h"
#include "platform/widgets/VbFrame.h"
#include "platform/widgets/VbImage.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QPushButton>
#include <QTabWidget>

// How to play, on three tabs: the keys, the task and the panels, and the mouse pointers. Only Close closes it.
class FrmInstructions : public frontend::FrontEndDialog {
    Q_OBJECT
public:
    FrmInstructions();

    // Nothing to load: no background behind the tabs.
    void Form_Load() override {}
    void cmdClose_Click();

    QTabWidget* SSTab1 = nullptr;
    // Keyboard Controls: what each key does, and the keypad's headings.
    vb::VbArray<vb::VbLabel*> lblAction{0, 11};
    vb::VbArray<vb::VbLabel*> lblKey{0, 11};
    vb::VbFrame* fraKeypad = nullptr;
    vb::VbLabel* lblKeypad = nullptr;
    // Instructions: the task, and the computer panels.
    vb::VbArray<vb::VbLabel*> lblInstructions{0, 1};
    // Mouse Cursors: each pointer's picture and what a click does while it shows.
    vb::VbLabel* lblCursors = nullptr;
    vb::VbArray<vb::VbImage*> imgIcon{0, 3};
    vb::VbArray<vb::VbLabel*> lblCursor{0, 3};
    QPushButton* cmdClose = nullptr;

private:
    // The dialog's size, and its tabs and Close button laid out (FrmInstructions_layout.cpp).
    static QSize ClientSize();
    void LayOutTabs();
};

inline vb::DefaultInstance<FrmInstructions> frmInstructions;
