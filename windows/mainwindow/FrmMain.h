#pragma once

#include "engine/ClsDShowControl.h"
#include "engine/PanelLifeCycle.h"
#include "platform/VbArray.h"
#include "platform/VbTimer.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/VbForm.h"
#include "platform/widgets/VbFrame.h"
#include "platform/widgets/VbImage.h"
#include "platform/widgets/VbLine.h"
#include "platform/widgets/VbPictureBox.h"
#include "platform/widgets/VbShape.h"

#include <span>

class FrmCommunications;
namespace engine {
struct HotSpotPlacement;
}
namespace mainwindow {
struct DispatchRow;
}

namespace mainwindow {
// The main menu's items, each by its index in frmMain.lblMenu.
enum MenuItem : int16_t {
    kNewGame = 0,
    kReturnToGame = 1,
    kLoadGame = 2,
    kSettings = 3,
    kWalkthrough = 4,
    kExit = 5,
    kInstructions = 6,
    kAbout = 7,
    kSaveGame = 8,
    kBonusMaterial = 9,
    kViewAnimations = 10,
};
}  // namespace mainwindow

// The game's one main window: the node picture with its hot spots, the main menu, the story pages and
// endings, the compass, the zip-to menu, the slide's picture boxes and the window's timers. Every control
// carries its original name; control arrays keep their original index ranges. The controls are created
// here once; what they do lives in the files of each concern (FrmMain_navigation.cpp and the rest). The
// window's own picture (SetPicture) is a node picture or a backdrop, 1024 x 768; none leaves the window black.
class FrmMain : public vb::VbForm, public PanelLifeCycle {
    Q_OBJECT
public:
    FrmMain();

    // Walking hot spots.
    vb::VbImage* imgLeft = nullptr;
    vb::VbImage* imgRight = nullptr;
    vb::VbImage* imgAhead = nullptr;
    // The node's panel hot spot, and the three camera buttons that stand in its place at one node.
    vb::VbImage* imgPanel = nullptr;
    vb::VbImage* imgRed = nullptr;
    vb::VbImage* imgBlue = nullptr;
    vb::VbImage* imgGreen = nullptr;

    // The arrows' rectangles in twips, where the window and a new game put them. The ahead arrow stands at its
    // tall band at every node but the two where a step hops between the hall and the books, where it is the
    // wide band across the picture (modGlobal.SetAheadArrow).
    static constexpr vb::TwipsRect kLeftArrow{0, 1643, 3735, 8235};
    static constexpr vb::TwipsRect kAheadArrow{5798, 1643, 3735, 8235};
    static constexpr vb::TwipsRect kRightArrow{11640, 1643, 3735, 8235};
    static constexpr vb::TwipsRect kAheadArrowHop{3765, 3270, 7815, 2235};

    // Main menu: title labels (2 is a font probe that is never shown) and the eleven items (mainwindow::MenuItem).
    vb::VbArray<vb::VbLabel*> lblText{0, 2};
    vb::VbArray<vb::VbLabel*> lblMenu{0, 10};

    // Story pages and endings.
    vb::VbImage* imgIntro = nullptr;
    vb::VbArray<vb::VbLabel*> lblIntro{0, 6};
    vb::VbLabel* lblNext = nullptr;
    vb::VbLabel* lblStart = nullptr;
    vb::VbArray<vb::VbLabel*> lblTheEnd{0, 13};
    vb::VbLabel* lblEnding = nullptr;
    // Where "Next >>" stands on the text introduction's pages.
    static constexpr vb::TwipsRect kIntroNextButton{11220, 8940, 1200, 375};

    // Compass: one dot per heading, index = heading - 1 (N, E, S, W, NE, SE, SW, NW).
    vb::VbFrame* fCompass = nullptr;
    vb::VbArray<vb::VbLabel*> lblCompass{0, 3};
    vb::VbLine* LineNorthSouth = nullptr;
    vb::VbLine* LineEastWest = nullptr;
    vb::VbArray<vb::VbShape*> sLocation{0, 7};

    // Zip-to menu.
    vb::VbFrame* frmZip = nullptr;
    vb::VbArray<vb::VbLabel*> lblZip{0, 12};

    // Picture boxes the player never sees: the slide's outgoing, incoming and standing pictures, the media
    // players' video owner, and the box the continuation timer hides.
    vb::VbPictureBox* picOldImage = nullptr;
    vb::VbPictureBox* picNewImage = nullptr;
    vb::VbPictureBox* picHolder = nullptr;
    vb::VbPictureBox* picTarget = nullptr;
    vb::VbPictureBox* Picture1 = nullptr;

    // Timers, all stopped until the game enables them.
    vb::VbTimer* tmrSlide = nullptr;
    vb::VbTimer* tmrTurn = nullptr;
    vb::VbTimer* tmrMusicLoop = nullptr;
    vb::VbTimer* tmrVideo = nullptr;

    // The window's own music player, made with the window and kept for its whole life.
    ClsDShowControl objMusicPlayer;

    // ---- Handlers ----
    // Each is declared here by the file of the concern that defines it; FrmMain_handlers.cpp connects the
    // controls' events and the timers' ticks to them.

    // Start-up (FrmMain_startup.cpp): the program's start brings the game up here, once, when the black start-up
    // window first shows this window: random numbers, players, the font check, settings, the screen mode, the
    // program folder, then the start-up movie and the main menu with its music. Touching the window alone (as
    // the tests of its other concerns do) leaves it bare.
    void StartUp();

    // Slide (FrmMain_slide.cpp)
    void tmrSlide_Timer();

    // Navigation (FrmMain_navigation.cpp)
    void imgLeft_Click();
    void imgRight_Click();
    void imgAhead_Click();
    void tmrTurn_Timer();
    // Ends a waiting half-step: no second turn, the timer off, the arrows back.
    void CancelPendingHalfStep();
    void Form_Unload() override;

    // Keyboard (FrmMain_keyboard.cpp)
    void Form_KeyDown(int16_t keyCode, int16_t shift);
    void Form_KeyUp(int16_t keyCode, int16_t shift);
    // Lets go of every held chord key, as when the window loses the keyboard and their releases go elsewhere.
    void ReleaseChordKeys();

    // Story pages and endings (FrmMain_story.cpp)
    // What follows a movie on the continuation timer: the text introduction's next page, the text of a departure
    // by ship, the end of the game through the transporter, or the arrival of an elevator ride.
    enum class Continuation { None, Intro, ShipDeparture, TransportEnding, ElevatorArrival };
    // Starts tmrVideo for the continuation `what`: its next tick runs that one, whatever the player's node.
    void ContinueAfterMovie(Continuation what);
    void tmrVideo_Timer();
    void lblNext_Click();
    void lblStart_Click();
    void lblTheEnd_Click(int16_t index);
    void lblNext_MouseMove();
    void lblStart_MouseMove();
    void lblTheEnd_MouseMove(int16_t index);
    void imgIntro_MouseMove();
    void lblIntro_MouseMove(int16_t index);

    // Panel hot spot and camera buttons (FrmMain_hotSpots.cpp)
    void imgPanel_Click();
    void imgBlue_Click();
    void imgGreen_Click();
    void imgRed_Click();
    // A click on the picture closes the zip-to frame unless it is pinned.
    void HideUnpinnedZipMenu();
    // After a close-up view: its turn (1 left, 2 right) or the key it was left with, as if given here.
    void ReplayExitKey();

    // Music (FrmMain_music.cpp)
    void StartMenuMusic();
    void StartHallMusic();
    void StopMenuMusic();
    void tmrMusicLoop_Timer();

    // Main menu (FrmMain_menu.cpp). ShowMainMenu puts the window into its menu state, with the items the game's
    // progress allows.
    void ShowMainMenu();
    // The menu with its own track, as the start-up, Esc and the end of an ending bring it up. The music loop starts
    // the menu's track only once a track ends: a player that a movie left stopped, or on an area's track, would
    // keep the menu silent or under that track.
    void ShowMainMenuWithItsMusic();
    void HideMainMenu();
    void ReturnToGame();
    void lblMenu_Click(int16_t index);
    void lblMenu_MouseMove(int16_t index);
    void lblText_MouseMove(int16_t index);
    void Form_MouseMove();

    // Quick travel (FrmMain_quickTravel.cpp)
    void lblZip_Click(int16_t index);
    void lblZip_MouseMove(int16_t index);
    void Form_Click();
    // Shows the zip-to frame at a cursor position given in screen pixels, moved just far enough to lie wholly
    // inside the window; ManageZipMenu(kZipMenuPopUp) passes the mouse pointer's.
    void PopUpZipMenu(const QPoint& cursor);

    // ---- What the game's modules show here (engine/Views.h; windows/WindowViews.cpp passes them on) ----

    // The node (FrmMain_node.cpp): the ahead arrow shown or hidden on its wide band (a hop between the hall and
    // the books) or its tall one; the compass dot of the current heading alone; the panel hot spot and the camera
    // buttons hidden, then each placement shown; the turn arrows at a game's start.
    void PlaceAheadArrow(bool visible, bool hop);
    void UpdateCompass();
    void ShowHotSpots(std::span<const engine::HotSpotPlacement> placements);
    void ShowTurnArrows();

    // Slide (FrmMain_slide.cpp): takes the slide's memory copies of what the window shows and of `incoming` and
    // starts tmrSlide; the caller puts `incoming` into picHolder right after, to stand on the window at the end.
    void InitializeImages(const QPixmap& incoming);

    // Zip-to menu (FrmMain_quickTravel.cpp): shows the places the game's progress has opened and sizes the frame to
    // them, docked at the window's lower right corner or popped up at the mouse pointer.
    static constexpr int16_t kZipMenuDocked = 0;
    static constexpr int16_t kZipMenuPopUp = 9;
    void ManageZipMenu(int16_t mode);

private:
    // Qt's events, turned into the handlers above.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;  // Tab is a key of the game, not a move between controls
    // The window's own close button leaves the game the way the menu's Exit item does.
    void closeEvent(QCloseEvent* event) override;

    // Start-up
    void ShowStartupAnimation();
    // The chord keys' held flags that the start-up clears.
    bool blnHoldKeyDown = false;
    bool blnCheatTriggerDown = false;

    // Keyboard
    QString strKeyBuffer;  // the last seven typed keys
    bool blnCommanderKey1Down = false;
    bool blnCommanderKey2Down = false;
    bool blnCommanderTriggerDown = false;
    bool blnDeepKeyDown = false;
    bool blnDeepTriggerDown = false;
    void HandleKeyDown(int16_t keyCode);
    void AnswerTypedWord();
    bool ZipLetter(int16_t keyCode);  // true when the key was the letter of a zip-to entry
    void CommanderHotkey(int16_t keyCode);
    void PlayKey(int16_t keyCode);
    bool ChordKey(int16_t keyCode, bool down);  // true when it is one of the chord keys
    void StepBack();
    void Strafe(bool right);

    // Story pages and endings
    Continuation pendingContinuation_ = Continuation::None;  // recorded by ContinueAfterMovie for the next tick
    Continuation ContinuationByNode() const;
    void ShowTransportEnding();
    void ShowShipEnding();
    void ShowIntroAfterMovie();
    void ArriveByElevator();
    // Shows a page button or the endings' return label at `at`, at rest: a hover colour left on it from an
    // earlier page would stay until the pointer crossed the bare window.
    void ShowPageButton(vb::VbLabel& button, const vb::TwipsRect& at);

    // Panel hot spot
    void OpenPanel(const mainwindow::DispatchRow& row);
    bool PlayRecap(int16_t recap);  // true when the recap played
    void LeaveTheBase();
    void RideTheElevator();
    // The starfield without any hot spot, for a departure's movie and what follows it.
    void ShowDepartureView();
    void OpenCommunications(void (FrmCommunications::*openMenu)());

    // Main menu
    void NewGame();
    void ExitGame();

    // Navigation
    bool ArrowClickIgnored();
    void Turn(int16_t direction);
    void StepAhead();
    void LeaveThroughTheTransporter();

    // The window's controls, made once by the constructor.
    void CreateMainMenu();
    void CreateStoryPages();
    void CreateHotSpots();
    void CreatePictureBoxes();
    void CreateCompass();
    void CreateZipMenu();
    void CreateTimers();
    void ConnectHandlers();

    bool formPressed_ = false;  // a left press on the bare window, waiting for its release

private:
    std::vector<vb::VbTimer*> SequenceTimers() override { return {tmrVideo, tmrTurn, tmrSlide}; }
    void SequencesStopped() override;
};

inline vb::DefaultInstance<FrmMain> frmMain;
