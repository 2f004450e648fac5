#pragma once

#include "engine/communications/CommGrid.h"
#include "engine/ModCamera.h"
#include "engine/PanelLifeCycle.h"
#include "platform/VbArray.h"
#include "platform/VbTimer.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"
#include "platform/widgets/VbImage.h"
#include "platform/widgets/VbLine.h"

#include <QPlainTextEdit>
#include <QString>

#include <cstdint>

// The tachyon communications centre, a close-up view of the communications desk: three menus in the left column
// (one at a time), the colour-code entry under them, one screen in the middle, three camera stills on the right.
// Each visit it takes its background and the camera stills and starts tmrCamera; the main window opens the menu of
// the camera button clicked and shows it; the view is left by turning or by a key, which it hands back through
// intExitKey, and its timers stop when it closes.
// The form is only ever hidden in play. The grid list it shows is game state kept in modCamera, which the view
// draws from when it loads, at each visit, at a new game and at every change of screen.
class FrmCommunications : public vb::VbForm, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmCommunications();

    vb::VbArray<vb::VbLabel*> lblMenuName{0, 2};   // the three menu titles, one place
    vb::VbArray<vb::VbLabel*> lblMenu{0, 3};       // items 0 and 1; 3 "Coordinate Map" (no item 2)
    vb::VbArray<vb::VbLine*> BorderLine{0, 3};
    vb::VbArray<vb::VbLabel*> lblSecurity{0, 9};   // the entry panel and the palette's shadows (no 1 and 2)
    vb::VbArray<vb::VbLabel*> lblSecureBlock{0, 8};  // the nine code blocks
    vb::VbArray<vb::VbLine*> SecureLine{0, 4};     // connectors 0, 1 and 4 (no 2 and 3)
    vb::VbArray<vb::VbLabel*> lblColorBlock{0, 5};   // the palette
    vb::VbLabel* lblTryCode;
    vb::VbImage* imgRed;
    vb::VbImage* imgBlue;
    vb::VbImage* imgGreen;
    vb::VbImage* imgLeft;   // the view's edges: turning leaves the view
    vb::VbImage* imgRight;
    vb::VbArray<vb::VbLabel*> lblComm{0, 1};       // the system line and the build line
    vb::VbArray<vb::VbLabel*> lblGrid{0, 0};       // the screen's title
    vb::VbLabel* lblDestination;                   // the screen's text
    vb::VbLabel* lblCorrectCoord;                  // the coordinate entered
    // The electrical grid list: one entry per device put on the grid, filled from index 0 upward, drawn from the
    // grid entries of modCamera.
    vb::VbArray<vb::VbLabel*> lblPowerItem{0, ModCamera::kPowerItemCount - 1};
    vb::VbArray<vb::VbLabel*> lblShift1{0, 47};    // the colour-shift grid, upper and lower cell rows
    vb::VbArray<vb::VbLabel*> lblShift2{0, 47};
    vb::VbLabel* lblMessages;                      // "% of target"
    QPlainTextEdit* txtBootPanel;                  // the scan log
    vb::VbArray<vb::VbImage*> imgCamera{0, 2};     // the three camera monitors' stills
    vb::VbArray<vb::VbLabel*> lblCamera{0, 2};
    vb::VbTimer* tmrConfusion;
    vb::VbTimer* tmrCamera;  // changes the camera stills, one monitor a tick

    void Form_Load() override;

    // The three menus, as the desk's coloured buttons (in the main window and in the view) open them.
    void imgGreen_Click();  // "Control System Menu"
    void imgBlue_Click();   // "Communications Menu"
    void imgRed_Click();    // "Extended Log Menu"

    void lblMenu_Click(int16_t index);
    void lblMenu_MouseMove(int16_t index);
    void Form_MouseMove();

    void lblColorBlock_Click(int16_t index);
    void lblColorBlock_DblClick(int16_t index);
    void lblTryCode_Click();
    void lblTryCode_MouseMove();

    // The electrical grid: selecting a power item runs the animation of the colour cells, and the cells and the
    // message line switch its colour scheme.
    void lblPowerItem_Click(int16_t index);
    void lblPowerItem_MouseMove(int16_t index);
    void lblShift1_Click(int16_t index);
    void lblShift2_Click(int16_t index);
    void lblMessages_Click();

    // The animation timer: the grid's cells while they are up, else the extended log's scan while it is up.
    void tmrConfusion_Timer();
    // One second of the camera monitors.
    void tmrCamera_Timer();

    void imgLeft_Click();
    void imgRight_Click();
    void Form_KeyDown(int16_t keyCode, int16_t shift);

    // Ends the program at once; no control of the view offers it.
    void ExitGame();

    // The block the next palette colour goes into.
    int16_t BlockCursor() const { return intBlockCursor; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    enum class Menu { Control, Communications, ExtendedLog };
    // Makes the view's controls; the grid list's entries are made with their handlers.
    void LayOutPages();
    void OpenMenu(Menu menu);
    void ClearCodeEntry();
    void HideElements();
    void ShowScreen(const QString& title, const QString& systemLine, bool tryButton);
    void ShowElectricalGrid();
    void ShowSystemMap();
    void ShowDestination();
    void ShowCoordinateLogs();
    void GridDecoding();
    void DestinationDecoding();
    void subAddCoordinate();
    void ShowGridAnimation();
    void updateHintLabel();
    void SwitchScheme(comm::SchemeSwitch clicked);
    void AnimateGridCells();
    void RunScanStep();
    void PlayHoloDoorReverse();
    bool IsCodeScreen() const;

    int16_t intBlockCursor = 0;
    QString strEnteredCoordinate;

    // ---- Life cycle ----
public:
    void PrepareForVisit() override;
    // The view has closed: its colour-shift grid and its cameras stop.
    void EndVisit();
    // The electrical grid list empties: no device of the last game is on it.
    void ResetPanelForNewGame() override;

private:
    // The grid list as modCamera holds it: each entry's caption and visibility.
    void DrawPowerItems();
    std::vector<vb::VbTimer*> SequenceTimers() override { return {tmrConfusion}; }
};

inline vb::DefaultInstance<FrmCommunications> frmCommunications;
