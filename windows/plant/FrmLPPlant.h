#pragma once

#include "engine/PanelLifeCycle.h"
#include "engine/plant/PlantPages.h"
#include "platform/VbArray.h"
#include "platform/VbTimer.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbLine.h"
#include "windows/console/DeskConsole.h"
#include "windows/frontend/FrontEndDialog.h"

#include <QLocale>

#include <functional>
#include <map>

// The console of the zero-point energy plant: the help, status and menu pages behind the three round buttons,
// the menu column with its seven menus, the settings pages whose value labels hold the plant's settings while
// the console is open, and the start page whose button runs the reactor's start-up on ReactorTimer. Each visit
// starts at the Main Menu with every page painted from the game state (PrepareForVisit). What the pages say lives
// in PlantPages, the start-up itself in ReactorScript.
class FrmLPPlant : public power::DeskConsole, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmLPPlant();

    // Paints every settings page from the game state and loads the status message; the log starts empty.
    void SetupForm();
    // Set the plant's settings to a start that succeeds, or to one that melts the plant down when the safety
    // override is disabled, then paint them.
    void CreateReactionSuccess();
    void CreateReactionMeltdown();
    // The same presets under the names the console's own code once used; nothing in the game calls them.
    void DoCreateReactionSuccess();
    void DoCreateReactionMeltdown();

    void Form_Load() override;
    void Form_KeyDown(int16_t keyCode, int16_t shift) override;
    void Form_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;
    void HidePanelControls() override;

    void imgBlue_Click();
    void imgGreen_Click();
    void imgRed_Click();
    void lblMenu_Click(int16_t index);
    void lblMenu_MouseMove(int16_t index);

    void lblStartupChecks_Click(int16_t index);
    void lblRuptureCheck_Click();
    void lblConfineCheck_Click(int16_t index);
    void lblLargeScaleCheck_Click(int16_t index);
    void lblStabilizeCheck_Click();
    void lblGridCheck_Click(int16_t index);
    void lblReactionCheck_Click();
    void lblEmergencyCheck_Click(int16_t index);
    void lblStartReactorCheck_Click();
    void ReactorTimer_Timer();

    // The number format of the teracycle message: the player's own unless a test gives another.
    QLocale locale;

    vb::VbArray<vb::VbLabel*> lblMenu{0, 7};
    vb::VbLabel* lblHelp;
    vb::VbLabel* lblMessage;
    frontend::TextBox* txtMessage;
    frontend::TextBox* txtStartReactor;
    vb::VbLabel* lblStartReactor;
    vb::VbLabel* lblStartReactorCheck;
    vb::VbLine* StartReactorLine;
    vb::VbTimer* ReactorTimer;

    // Self-diagnostic page.
    vb::VbArray<vb::VbLabel*> lblStartup{0, 10};
    vb::VbArray<vb::VbLabel*> lblStartupChecks{0, 7};
    vb::VbLine* StartupLine;
    vb::VbLabel* lblStartupMessage;
    // Spatial rupture page.
    vb::VbArray<vb::VbLabel*> lblRupture{0, 3};
    vb::VbLabel* lblRuptureCheck;
    // Energy confinement page; lblConfine(5) is its message.
    vb::VbArray<vb::VbLabel*> lblConfine{0, 5};
    vb::VbArray<vb::VbLabel*> lblConfineCheck{0, 1};
    vb::VbLine* ConfinementLine;
    // Large scale page; lblLargeScale(3) is its message.
    vb::VbArray<vb::VbLabel*> lblLargeScale{0, 5};
    vb::VbArray<vb::VbLabel*> lblLargeScaleCheck{0, 1};
    vb::VbLine* LargeScaleLine;
    // Stabilization page.
    vb::VbArray<vb::VbLabel*> lblStabilize{0, 3};
    vb::VbLabel* lblStabilizeCheck;
    // Grid connection page; lblGrid(4) is its message.
    vb::VbArray<vb::VbLabel*> lblGrid{0, 4};
    vb::VbArray<vb::VbLabel*> lblGridCheck{0, 1};
    vb::VbLine* GridLine;
    // Reaction page; lblReaction(11..16) are the read-only advanced values.
    vb::VbArray<vb::VbLabel*> lblReaction{0, 16};
    vb::VbLabel* lblReactionCheck;
    vb::VbLine* ReactionLine;
    // Emergency page.
    vb::VbArray<vb::VbLabel*> lblEmergency{0, 6};
    vb::VbArray<vb::VbLabel*> lblEmergencyCheck{0, 3};
    // The fixed pages.
    vb::VbArray<vb::VbLabel*> lblPowerDist{0, 2};
    vb::VbArray<vb::VbLabel*> lblAdvanced{0, 2};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The pages, each listed once; leaving a page hides them all.
    power::DeskPage& helpPage_ = AddPage();
    power::DeskPage& messagePage_ = AddPage();
    power::DeskPage& startPage_ = AddPage();
    power::DeskPage& startLog_ = AddPage();  // the run's log under its rule, once the start button is clicked
    std::map<power::PlantPage, power::DeskPage*> settingsPages_;

    // Makes the console's controls, as the console face was drawn, and lists each page's controls.
    void LayOutPages();
    // Esc or the close box while a run is going.
    void AbandonReactorRun();
    // The status box and the start-up log at their places, showing whole lines.
    void PlaceTextBoxes();
    void ShowMenu();
    void OpenPage(const power::PlantMenuItem& item);
    // A settings page a menu item opens; made and filled once, in the constructor.
    power::DeskPage& AddSettingsPage(power::PlantPage page);
    void HideMenuColumn();
    // A value label's click: the next state by its caption, written to the label, the game state and the page's
    // message label (when it has one). Returns whether the caption named a state.
    bool CycleValue(vb::VbLabel& label, const power::CaptionCycle& cycle, const std::function<void(int16_t)>& store,
                    vb::VbLabel* message);
    void PaintValue(vb::VbLabel& label, const power::CaptionCycle& cycle, int16_t stored);
    void PaintAdvancedReactionValues(int16_t schema);

    // ---- Life cycle ----
public:
    void PrepareForVisit() override;

private:
    std::vector<vb::VbTimer*> SequenceTimers() override { return {ReactorTimer}; }
};

inline vb::DefaultInstance<FrmLPPlant> frmLPPlant;
