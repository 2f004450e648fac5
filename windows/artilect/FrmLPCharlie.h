#pragma once

#include "engine/PanelLifeCycle.h"
#include "platform/VbArray.h"
#include "platform/VbTimer.h"
#include "platform/widgets/Controls.h"
#include "windows/console/DeskConsole.h"

#include <QComboBox>
#include <QPlainTextEdit>

// The artilect's desk panel. The red button opens the conversation with the artilect Charlie; once Charlie has
// granted access, the blue button opens the admin side: Load Balancing, Door Control (the door unlock log) and
// Power Control (routing power between the base's areas, the power initialisation log, and in the end the
// melting of the security door). There is no page variable: which page is up is which controls are visible.
// Before each showing the panel sets the conversation back to its first state and readies its settings.
// The rules live in ArtilectRules; the panel shows what they give, plays sounds and movies and writes the logs.
class FrmLPCharlie : public power::DeskConsole, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmLPCharlie();

    // Readies the panel for a visit: the door lock toggle shows the stored Door Control setting, the three
    // settings get their fixed values and the door and power logs start again from their first step.
    void SetPanelSettings();

    // The interval of tmDoorUnlockTimer for the rest of the run, kept outside the form so that it outlives a
    // rebuild of the panel (the developer panel speeds the logs up to 10 ms).
    static void SetDoorUnlockTimerInterval(int32_t milliseconds);
    static int32_t DoorUnlockTimerInterval();

    // The speech of the conversation's state, with the menu column's answers set for it.
    QString LoadCharlieComment();
    // Moves the conversation to its next state in speech order (no control offers this).
    void ShowNextCharlieComment();
    // Settles the chosen area's temperature from its allocation at once (no control offers this).
    void UpdateAreaTemperature();

    void Form_Load() override;
    void Form_KeyDown(int16_t keyCode, int16_t shift) override;
    void Form_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;
    void HidePanelControls() override;

    void imgBlue_Click();
    void imgRed_Click();
    void lblMenu_Click(int16_t index);
    void lblMenu_MouseMove(int16_t index);
    void lblDoorCheck_Click();
    void lblDoorCheck_MouseMove();
    void cbArea_Click();
    void lblPower_Click(int16_t index);
    void lblPower_DblClick(int16_t index);
    void lblPower_MouseMove(int16_t index);
    void tmDoorUnlockTimer_Timer();

    // The logs' texts as written, CR LF line breaks and all; the boxes show them.
    QString UnlockDoorText() const { return unlockDoorText_; }
    QString IniMsgBoxText() const { return iniMsgBoxText_; }

    vb::VbArray<vb::VbLabel*> lblMenu{0, 2};     // the menu column: heading, then two answers or items
    vb::VbArray<vb::VbLabel*> lblCharlie{0, 2};  // the conversation page; (2) the artilect's speech
    vb::VbArray<vb::VbLabel*> lblLoad{0, 2};     // the Load Balancing page
    vb::VbArray<vb::VbLabel*> lblDoor{0, 3};     // the Door Control page
    vb::VbLabel* lblDoorCheck;                   // the lock toggle, "LOCKED" or "UNLOCKED"
    QPlainTextEdit* txtUnlockDoor;               // the door unlock log
    vb::VbArray<vb::VbLabel*> lblPower{0, 13};   // the Power Control page; 10 to 13 are its buttons
    QComboBox* cbArea;                           // the area to configure, in area order
    QPlainTextEdit* txtIniMsgBox;                // the power initialisation log
    vb::VbTimer* tmDoorUnlockTimer;              // both logs, one step a tick

private:
    // The pages and their parts that show later, each listed once; leaving a page hides them all.
    power::DeskPage& conversation_ = AddPage();
    power::DeskPage& loadPage_ = AddPage();
    power::DeskPage& doorPage_ = AddPage();
    power::DeskPage& doorLog_ = AddPage();
    power::DeskPage& powerPage_ = AddPage();     // the heading and the area list
    power::DeskPage& areaSettings_ = AddPage();  // a chosen area's values and buttons
    power::DeskPage& powerLog_ = AddPage();

    // Makes the console's controls and lists each page's controls.
    void LayOutPages();
    void OpenConversation();
    void CloseConversation();
    void AnswerCharlie(int16_t index);
    void ShowDoorControl();
    void ShowPowerControl();
    void StartDoorUnlock();
    void StartSequence();
    void ShowMenuColumn(bool visible);
    void ToggleGrid(int area);
    void UploadPower(int area);
    void ShowAreaValues(int area);
    void RunDoorLog();
    void RunPowerLog();
    void WriteLog(QPlainTextEdit& box, QString& text, const QString& newText);
    // The area the list has chosen, -1 for none.
    int ChosenArea() const { return cbArea->currentIndex(); }

    QString unlockDoorText_;
    QString iniMsgBoxText_;

    // ---- Life cycle ----
public:
    void PrepareForVisit() override;

private:
    std::vector<vb::VbTimer*> SequenceTimers() override { return {tmDoorUnlockTimer}; }
};

inline vb::DefaultInstance<FrmLPCharlie> frmLPCharlie;
