#pragma once

#include "engine/Node.h"
#include "platform/VbArray.h"

#include <QString>

#include <cstdint>

// The game's shared state: settings, run-time flags, the player's position, story progress and the energy
// plant's settings. Every form and module reads and writes these fields directly, as the saved game does.
// A fresh object holds the values of a process that has just started: 0, False, "".
class ModGlobal {
public:
    // Settings, kept in settings.ini. A new game never touches them and a saved game does not hold them.
    bool blnPlayTeaser = false;        // the logo movie at start
    bool blnPlaySounds = false;        // sound effects
    bool blnPlayMusic = false;         // menu and hall music
    bool blnUseTransitions = false;    // slide the picture after a left or right turn
    bool blnChangeResolution = false;  // switch the screen to 1024 x 768 at start without asking
    bool blnConfirmExit = false;       // the Exit menu item asks first
    bool blnPlayIntro = false;         // a new game asks for difficulty and introduction
    bool blnShowCompass = false;
    bool blnShowRecaps = false;        // the recap movies
    bool blnPinZipMenu = false;        // keep the quick-travel frame docked
    bool blnNeverAsk = false;          // never ask about a screen larger than 1024 x 768
    bool blnFullScreen = false;        // movies at 1024 x 768 instead of 640 x 480

    // Run-time flags and modes; not saved.
    bool blnCheatMode = false;          // hidden; needs blnDeepCheatMode
    bool blnMessageBootup = false;      // developer-panel option that nothing else reads
    bool blnCommanderMode = false;      // hidden
    bool blnDeepCheatMode = false;      // hidden
    bool blnAutoTurn = false;           // a turn that ends on a diagonal heading turns once more
    QString strAppPath;                 // program folder with its trailing separator; prefix of every data path
    int16_t intIntroPage = 0;           // page of the text introduction and the text ending
    bool blnLoadPreview = false;        // node pictures go to the load dialog's preview image
    bool blnStartWithIntro = false;     // the new-game dialog's answer
    bool blnGameInProgress = false;
    bool blnGameSaved = false;          // saved and not resumed since: Exit does not warn
    bool blnResolutionChanged = false;  // the game changed the screen mode and restores it on exit
    int16_t intOldScreenWidth = 0;      // screen size in pixels before that change
    int16_t intOldScreenHeight = 0;
    int16_t intMusicState = 0;          // 1 while a hall track runs
    bool blnDirectShowFailed = false;   // playback failed once: no sound or music for the rest of the run
    int16_t intPuzzle = 0;              // walkthrough puzzle chosen, 1 to 7
    bool blnBadEndings = false;         // bad endings allowed (the ship's hot spot)
    bool blnGameFinished = false;       // the good ending was reached
    bool blnVendingPowered = false;     // the vending machines have power from the communications grid
    bool blnOldGoodEnding = false;      // the text ending instead of the finale movies
    bool blnOldIntro = false;           // the text introduction instead of the introduction movie
    bool blnDecideYes = false;          // the answer given at the ship
    bool blnMusicBefore = false;        // blnPlayMusic as it was before the settings dialog
    vb::VbArray2<int16_t> intAhead{1, 16, 1, 8};  // ahead table of the current area: (position, heading)

    // Position, progress and the plant; saved.
    int16_t intWorld = 0;        // area 1 to 12
    int16_t intPosition = 0;     // node 1 to 16 within the area
    int16_t intFacing = 0;       // heading 1 N, 2 E, 3 S, 4 W, 5 NE, 6 SE, 7 SW, 8 NW
    int16_t intDifficulty = 0;   // 0 Easy, 1 Medium, 2 Hard
    int16_t intElevatorPanel = 0;  // lit buttons of the elevator call panel: 1 green, 2 red, 3 both
    int16_t intElevatorTrip = 0;   // pending ride: 1 towards the laboratory, 2 towards the tunnel
    bool blnEmergencyLights = false;  // after the plant meltdown
    bool blnPowerPlantOn = false;
    int16_t intWaterState = 0;  // wormhole room: 0 ice, 1 water, 2 drained
    bool blnTransporterOn = false;
    bool blnDoorMelted = false;       // the security door to the ice tunnels
    bool blnHoloDoorVisible = false;  // the holographic door is revealed
    bool blnBadMeltdown = false;      // developer-panel option that no game logic reads
    bool blnTransportDoorOpen = false;  // between the wormhole laboratory and the transporter room
    bool blnDisplayMoves = false;       // a new node picture is shown at once (off while a key runs hidden moves)
    // Plant self-diagnostics: 0 Electronics, 1 Ion beam, 2 Artilect, 3 Data core, 4 Grid safety,
    // 5 Energy storage, 6 Spatial displacement, 7 Emergency systems.
    vb::VbArray<bool> blnStartupChecks{0, 7};
    // (0) 1 ALL SYSTEMS, 2 NO SYSTEMS, 3 CRITICAL SYSTEMS; (1) and (3) 1 OFF, 2 ON; (2) 1 LOW, 2 HIGH.
    vb::VbArray<int16_t> intEmergencySettings{0, 3};
    int16_t intReactionSchema = 0;  // 1 PASSIVE, 2 ACTIVE
    bool blnSpatialRupture = false;
    bool blnConfinementOn = false;
    vb::VbArray<int16_t> intConfineFrequency{1, 7};  // per scalar level: 0 none, 1 to 3
    bool blnScalarProduction = false;
    int16_t intScalarLevel = 0;  // 1 to 7
    bool blnStabilize = false;
    bool blnGridUpload = false;   // upload the reactor power to the grid
    bool blnGridDynamic = false;  // grid deployment DYNAMIC, else STATIC
    QString strReactorStatus;     // message of the last reactor run
    int16_t intReactorStep = 0;   // step 0 to 48 of the reactor start-up
    int16_t intPowerState = 0;    // plant output: 0 none, kPlantOutput on
    // The plant's output at which the base's powered panels act.
    static constexpr int16_t kPlantOutput = 2;
    // The plant delivers its output: the powered panels act.
    bool PlantOutputOn() const { return intPowerState == kPlantOutput; }
    bool blnSafetyOverrideDisabled = false;  // set by the heater, read by the reactor start-up
    bool blnPlantMeltdown = false;
    int16_t intPlantMenuMode = 0;  // the plant console's menus act only at 1
    // 0 Main, 1 Settings, 2 Power, 3 Reaction, 4 Emergency, 5 Advanced, 6 Control.
    int16_t intPlantMenu = 0;
    int16_t intTurnPending = 0;    // automatic second turn waiting: 1 left, 2 right
    // One per replayable movie: 0 introduction, 1 to 5 recaps, 6 ending, 7 finale, 8 door melting,
    // 9 ice melting, 10 water draining, 11 holographic door, 12 credits, 13 logo. The animation viewer has a
    // label for each, and a saved game a line.
    static constexpr int16_t kAnimationCount = 14;
    vb::VbArray<bool> blnAnimationSeen{0, kAnimationCount - 1};

    // The start values of a run of the program, set by the main window's start-up once settings.ini is read and
    // before the screen mode is settled (which may set blnResolutionChanged again); the tests' fixtures start
    // from them too.
    void ApplyStartValues();

    // A new game: every value of play back from the previous game and given the new game's value; the settings,
    // the hidden modes and what the program keeps for the run survive.
    void ApplyNewGameValues();

    // Settings file: settings.ini in the program folder, one line "1" or "0" for each of the twelve settings.
    // The defaults; no file is touched.
    void SetDefaultSettings();
    // Replace the file with the settings, or report the error and return False with the old file kept.
    bool WriteINIFile();
    // Read the file into the settings; only a line that is exactly "1" is True. False after a reported error;
    // the flags of the lines not read keep their values.
    bool LoadINIFIle();

    // Saved games (ModGlobal_savedGame.cpp): the whole game state as the lines of one text file, kept damaged on
    // disk between uses. Writing replaces the file only once the new text is complete; False after the reported
    // error, with the old file kept.
    bool WriteSavedGame(const QString& file, const QString& descriptionLine);
    // Reads every value before any is used: a complete, valid file replaces the running game and shows its node;
    // any failure is reported and leaves the running game as it was (False).
    bool LoadSavedGame(const QString& file);
    // The same for the running game's own text held in memory (the load dialog's copy of the game it opened
    // over): its values come back as they were, without the check of the saved indices.
    bool LoadSavedGameText(const QByteArray& plainText);

    // Walking graph. These procedures decide what the main window shows and it shows it (engine/Views.h); the
    // quick-travel menu is wholly the main window's (frmMain.ManageZipMenu).
    void StartTheGame();
    // Fills the ahead table from a location file; a missing file ends the game. An entry that leads off the graph
    // reads as 0 and the reading goes on; a line that is no number, a file that is empty or ends inside a record,
    // or a seventeenth record ends the reading. Either way the file's first fault is reported once, naming it.
    void LoadLocationFile(const QString& path);
    void CheckNewLocation();
    // Where a step leads by a non-zero ahead entry, from `node` in the current area: 1 to 100 a position with
    // the heading kept, above 100 a code whose first decimal digit is the position and whose last the heading.
    static engine::Node AheadTarget(const engine::Node& node, int16_t entry);
    bool IsAreaExit(int16_t world, int16_t position, int16_t heading) const;
    static int16_t TurnLeft(int16_t heading);
    static int16_t TurnRight(int16_t heading);
    void SetAheadArrow();
    // The location file of an area, under the program folder; error 9 for an area outside 1 to 12.
    QString LocationFilePath(int16_t world) const;
    // The player's node, and putting the player at another one (no picture is shown, no file read).
    engine::Node CurrentNode() const;
    void MoveTo(const engine::Node& node);

    // Hot spots
    // Hides the panel hot spot and the camera buttons, then shows the ones of the current node (engine/HotSpots.h).
    void SpecialRequests();
};

inline ModGlobal modGlobal;
