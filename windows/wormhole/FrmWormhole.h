#pragma once

#include "engine/PanelLifeCycle.h"
#include "platform/VbArray.h"
#include "platform/VbTimer.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbLine.h"
#include "windows/console/DeskConsole.h"

// The wormhole transporter's desk panel: booted once (by cancelling its backup restore in time), unlocked with
// the colour code, it opens the security door to the transporter room and creates the wormhole. Before each
// showing the panel resets the colour cursor and the step count, stops tmrBootPanel, paints the saved code
// blocks and shows the three round buttons. The rules live in WormholeRules; the panel shows what they
// give and plays the sounds. Esc and the close box only hide it: a boot or a creation runs on meanwhile.
class FrmWormhole : public power::DeskConsole, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmWormhole();

    // Paints the nine code blocks from modWormhole.lngSecureBlock.
    void UseSavedSettings();
    // The heater's five settings set to the ones the wormhole needs.
    void SynchronizeWormholePowerSettings();
    // The right colour code put into the blocks; the panel stays locked until the code is attempted.
    void EnterSecurityCode();

    void Form_Load() override;
    void Form_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;

    void imgBlue_Click();
    void imgGreen_Click();
    void imgRed_Click();
    void lblBootPanel_Click();
    void lblBootPanel_MouseMove();
    void tmrBootPanel_Timer();
    void lblColorBlock_Click(int16_t index);
    void lblColorBlock_DblClick(int16_t index);
    void lblTryCode_Click();
    void lblTryCode_MouseMove();
    void lblMenu_Click(int16_t index);
    void lblMenu_MouseMove(int16_t index);
    void lblWormholeCheck_Click(int16_t index);
    void lblWormholeCheck_MouseMove(int16_t index);

    vb::VbLabel* lblBootPanel;      // the boot button
    vb::VbLabel* lblBootStatus;     // the boot's and the creation's log
    vb::VbArray<vb::VbLabel*> lblMenu{0, 2};  // 0 heading or boot notice; 1 the door; 2 ENGAGE WORMHOLE
    vb::VbLabel* lblAttempt;        // the evacuation notice on the menu page
    vb::VbLabel* lblAttemptResult;  // the result line of the menu, the code and the power page

    // Power settings page: texts, and the ten values, read-only.
    vb::VbArray<vb::VbLabel*> lblWormhole{0, 12};
    vb::VbArray<vb::VbLabel*> lblWormholeCheck{0, 9};

    // Security page: heading and prompt, the two panels under the blocks, the swatches; the palette, the nine
    // code blocks with their frame, and the button that tries the code.
    vb::VbArray<vb::VbLabel*> lblSecurity{0, 9};
    vb::VbArray<vb::VbLabel*> lblColorBlock{0, 4};
    vb::VbArray<vb::VbLabel*> lblSecureBlock{0, 8};
    vb::VbArray<vb::VbLine*> SecureLine{0, 3};
    vb::VbLabel* lblTryCode;

    vb::VbTimer* tmrBootPanel;  // the boot and the wormhole creation, a step every 400 ms

private:
    // The pages and the lines that show later, each listed once; leaving the console hides them all.
    power::DeskPage& bootPage_ = AddPage();    // the boot button and its log, under lblMenu(0)'s notice
    power::DeskPage& menuPage_ = AddPage();    // the heading, the two items and the evacuation notice
    power::DeskPage& resultLine_ = AddPage();  // what an attempt gave, on the menu, code and power pages
    power::DeskPage& powerPage_ = AddPage();
    power::DeskPage& securityPage_ = AddPage();

    // Makes the console's controls and lists each page's controls.
    void LayOutPages();
    // The boot button's caption while no boot runs.
    static QString BootButtonAtRest() { return QStringLiteral("BOOT PANEL INTERFACE"); }

    void DoEnterSecurityCode();
    void DoSynchronizeSettings();

    // The round buttons: nothing without plant output; before the panel is loaded, the boot notice; then the
    // open page's own button closes it and any other opens its page.
    void TogglePage(bool pageOpen, void (FrmWormhole::*showPage)());
    void ShowPowerPage();
    void ShowMenuPage();
    void ShowSecurityPage();
    // Before the panel is loaded every round button opens and closes the boot notice and button together.
    void ToggleBootNotice();
    void ShowRoundButtons(bool visible);
    void ShowResult(const QString& text);
    // An unlocked panel shows only the entered code: the prompt, the palette, the swatches and the try button go.
    void HideCodeEntry();
    void AppendToLog(const QString& text);

    // ---- Life cycle ----
public:
    void PrepareForVisit() override;

private:
    std::vector<vb::VbTimer*> SequenceTimers() override { return {tmrBootPanel}; }
};

inline vb::DefaultInstance<FrmWormhole> frmWormhole;
