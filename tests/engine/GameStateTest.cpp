/*
 * Checks what ResetForNewGame leaves in every game-state variable, both in a fresh process and
 * after a game played to its end, and checks the heater's level table and its overflow. Each
 * Variable has a setter that writes a played value and a getter that renders the current value as
 * text, so one loop compares variables from every module. Becomes, Restarts and Survives differ
 * only in the text they expect: the new-game value, the fresh value, or the played value kept.
 * Survives entries are checked only after a played game. The fixtures reset the process state
 * before and after each test because the modules are shared globals.
 */
#include "engine/GameState.h"
#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModText.h"
#include "engine/ModWormhole.h"
#include "platform/GamePaths.h"
#include "platform/VbError.h"
#include "windows/communications/FrmCommunications.h"
#include "windows/frontend/FrmViewAnimations.h"
#include "windows/plant/FrmHeater.h"
#include "windows/ProcessState.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

QString Show(bool value)
{
    // Renders values as text so values of every type are compared as strings; booleans read True
    // or False.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString Show(int32_t value)
{
    return QString::number(value);
}

QString Show(int16_t value)
{
    return QString::number(value);
}

QString Show(const QString& value)
{
    // Quotes strings, so an empty string shows as "" in the failure output.
    return QLatin1Char('"') + value + QLatin1Char('"');
}

template <class T>
QString Show(const vb::VbArray<T>& values)
{
    // Only the element values are joined with ", "; the array's bounds do not appear in the text.
    QStringList shown;
    for (const T& value : values)
        shown << Show(value);
    return shown.join(QStringLiteral(", "));
}

template <class T>
vb::VbArray<T> Array(int32_t lower, std::initializer_list<T> values)
{
    // The upper bound is lower plus count minus 1: Array(1, {a, b, c}) has bounds 1 to 3.
    vb::VbArray<T> array(lower, lower + static_cast<int32_t>(values.size()) - 1);
    std::copy(values.begin(), values.end(), array.begin());
    return array;
}

template <class T>
vb::VbArray<T> Filled(int32_t lower, int32_t upper, T value)
{
    // Both bounds are inclusive: Filled(0, 8, x) holds nine copies of x.
    vb::VbArray<T> array(lower, upper);
    array.Fill(value);
    return array;
}

// One variable of the game state: the value a game in progress gives it, and what a new game must leave.
struct Variable {
    // Shown in every failure message for this variable.
    QString name;
    // Writes the played value into the module member.
    std::function<void()> play;
    // Reads the member now, through the matching Show overload.
    std::function<QString()> now;
    // The text the variable must show after ResetForNewGame.
    QString expected;
    bool expectedWithoutPlay;  // the new-game value holds even when no game was played before
};

template <class Module, class T>
Variable MakeVariable(const char* name, Module& module, T Module::*member, T played, const QString& expected,
                      bool expectedWithoutPlay)
{
    // The module is captured by reference and the member pointer and played value by copy, so play
    // can be called any number of times; the modules are globals that outlive every Variable.
    return {QString::fromLatin1(name), [&module, member, played] { module.*member = played; },
            [&module, member] { return Show(module.*member); }, expected, expectedWithoutPlay};
}

// Set by the new game to its own value.
template <class Module, class T>
Variable Becomes(const char* name, Module& module, T Module::*member, T played, T newGame)
{
    return MakeVariable(name, module, member, played, Show(newGame), true);
}

// Progress that a new game takes back to where a fresh process has it: 0, False, "".
template <class Module, class T>
Variable Restarts(const char* name, Module& module, T Module::*member, T played, T fresh)
{
    return MakeVariable(name, module, member, played, Show(fresh), true);
}

// Belongs to the player or to the run of the program, not to a game.
template <class Module, class T>
Variable Survives(const char* name, Module& module, T Module::*member, T played)
{
    // Expects the played value itself. The flag is false, so a fresh-process run, which never
    // wrote that value, skips the check.
    return MakeVariable(name, module, member, played, Show(played), false);
}

std::vector<Variable> NewGameValues()
{
    // The exact status text a new game must leave in strReactorStatus.
    const QString reactorStatus = QStringLiteral(
        "There has been an error (#313) loading the status message: no status message could be found. The "
        "status message will not be displayed.");
    // Each played value differs from its expected one, so a variable that ResetForNewGame leaves
    // untouched fails in the played-game run.
    return {
        Becomes("blnGameFinished", modGlobal, &ModGlobal::blnGameFinished, true, false),
        Becomes("blnGameInProgress", modGlobal, &ModGlobal::blnGameInProgress, false, true),
        Becomes("blnGameSaved", modGlobal, &ModGlobal::blnGameSaved, true, false),
        Becomes("intDifficulty", modGlobal, &ModGlobal::intDifficulty, int16_t{2}, int16_t{1}),
        Becomes("blnGridUpload", modGlobal, &ModGlobal::blnGridUpload, false, true),
        Becomes("blnGridDynamic", modGlobal, &ModGlobal::blnGridDynamic, true, false),
        Becomes("blnStabilize", modGlobal, &ModGlobal::blnStabilize, true, false),
        Becomes("intScalarLevel", modGlobal, &ModGlobal::intScalarLevel, int16_t{3}, int16_t{7}),
        Becomes("blnScalarProduction", modGlobal, &ModGlobal::blnScalarProduction, false, true),
        Becomes("blnConfinementOn", modGlobal, &ModGlobal::blnConfinementOn, true, false),
        Becomes("blnSpatialRupture", modGlobal, &ModGlobal::blnSpatialRupture, false, true),
        Becomes("intReactionSchema", modGlobal, &ModGlobal::intReactionSchema, int16_t{2}, int16_t{1}),
        Becomes("blnAnimationSeen", modGlobal, &ModGlobal::blnAnimationSeen, Filled(0, 13, true),
                Array(0, {true, false, false, false, false, false, false, false, false, false, false, false, false,
                          true})),
        Becomes("intEmergencySettings", modGlobal, &ModGlobal::intEmergencySettings,
                Array<int16_t>(0, {3, 1, 2, 1}), Array<int16_t>(0, {2, 2, 1, 2})),
        Becomes("blnStartupChecks", modGlobal, &ModGlobal::blnStartupChecks, Filled(0, 7, false),
                Filled(0, 7, true)),
        Becomes("strReactorStatus", modGlobal, &ModGlobal::strReactorStatus, QStringLiteral("Meltdown"),
                reactorStatus),
        Becomes("blnEmergencyLights", modGlobal, &ModGlobal::blnEmergencyLights, true, false),
        Becomes("blnPowerPlantOn", modGlobal, &ModGlobal::blnPowerPlantOn, true, false),
        Becomes("intWaterState", modGlobal, &ModGlobal::intWaterState, int16_t{2}, int16_t{0}),
        Becomes("blnTransporterOn", modGlobal, &ModGlobal::blnTransporterOn, true, false),
        Becomes("blnPanelBooted", modText, &ModText::blnPanelBooted, true, false),
        Becomes("blnBadMeltdown", modGlobal, &ModGlobal::blnBadMeltdown, false, true),
        Becomes("blnTransportDoorOpen", modGlobal, &ModGlobal::blnTransportDoorOpen, true, false),
        Becomes("blnMessageBootup", modGlobal, &ModGlobal::blnMessageBootup, false, true),
        Becomes("blnPlantMeltdown", modGlobal, &ModGlobal::blnPlantMeltdown, true, false),
        Becomes("blnSafetyOverrideDisabled", modGlobal, &ModGlobal::blnSafetyOverrideDisabled, true, false),
        Becomes("intHeaterPowerLevel", modHeater, &ModHeater::intHeaterPowerLevel, int16_t{5}, int16_t{2}),
        Becomes("intPowerFrequency", modHeater, &ModHeater::intPowerFrequency, int16_t{3500}, int16_t{2000}),
        Becomes("intPowerPort", modHeater, &ModHeater::intPowerPort, int16_t{1800}, int16_t{1749}),
        Becomes("intPowerDrainLevel", modHeater, &ModHeater::intPowerDrainLevel, int16_t{1000}, int16_t{2000}),
        Becomes("intSurgePeak", modHeater, &ModHeater::intSurgePeak, int16_t{1160}, int16_t{580}),
        Becomes("intAcceptableVariance", modHeater, &ModHeater::intAcceptableVariance, int16_t{200}, int16_t{40}),
        Becomes("intSelectedPowerItem", modCamera, &ModCamera::intSelectedPowerItem, int16_t{3}, int16_t{-1}),
        Becomes("intShiftMode", modCamera, &ModCamera::intShiftMode, int16_t{3}, int16_t{0}),
        Becomes("intCameraTicks", modCamera, &ModCamera::intCameraTicks, int16_t{40}, int16_t{0}),
        Becomes("intCameraIndex", modCamera, &ModCamera::intCameraIndex, int16_t{2}, int16_t{0}),
        Becomes("intQuadrant", modCamera, &ModCamera::intQuadrant, int16_t{4}, int16_t{0}),
        Becomes("intCommBootStep", modCamera, &ModCamera::intCommBootStep, int16_t{30}, int16_t{0}),
        Becomes("intGridDeviceCount", modCamera, &ModCamera::intGridDeviceCount, int16_t{9}, int16_t{0}),
        Becomes("blnCoordEntered", modCamera, &ModCamera::blnCoordEntered, true, false),
        Becomes("blnPlanetFound", modCamera, &ModCamera::blnPlanetFound, true, false),
        Becomes("strGridDevice", modCamera, &ModCamera::strGridDevice, Filled(0, 8, QStringLiteral("?")),
                Array(0, {QStringLiteral("Holograph Door"), QStringLiteral("Backup EMSA Unit"),
                          QStringLiteral("Energy Storage"), QStringLiteral("Tachyon Receiver"),
                          QStringLiteral("Atmos Control"), QStringLiteral("Nano Repair Lab"),
                          QStringLiteral("Lower Dormitories"), QStringLiteral("Vending Machines"),
                          QStringLiteral("Cafeteria Door")})),
        Becomes("blnPowerItemShown", modCamera, &ModCamera::blnPowerItemShown, Filled(0, 9, true),
                Filled(0, 9, false)),
        Becomes("blnDeviceOnGrid", modCamera, &ModCamera::blnDeviceOnGrid, Filled(0, 8, true),
                Filled(0, 8, false)),
        Becomes("lngCommSecureBlock", modCamera, &ModCamera::lngCommSecureBlock, Filled(0, 8, int32_t{0xFF}),
                Filled(0, 8, int32_t{0x808080})),
        Becomes("blnBootPanelLoaded", modWormhole, &ModWormhole::blnBootPanelLoaded, true, false),
        Becomes("blnWormholeFlag", modWormhole, &ModWormhole::blnWormholeFlag, true, false),
        Becomes("blnWormholeLock", modWormhole, &ModWormhole::blnWormholeLock, true, false),
        Becomes("blnSecurityLocked", modWormhole, &ModWormhole::blnSecurityLocked, false, true),
        Becomes("lngSecureBlock", modWormhole, &ModWormhole::lngSecureBlock, Filled(0, 8, int32_t{0xFF00}),
                Filled(0, 8, int32_t{0x404040})),
        Becomes("blnDoorLocked", modCharlie, &ModCharlie::blnDoorLocked, false, true),
        Becomes("blnCharlieAdminLocked", modCharlie, &ModCharlie::blnCharlieAdminLocked, false, true),
        Becomes("blnDoorMelted", modGlobal, &ModGlobal::blnDoorMelted, true, false),
        Becomes("blnDoorOverride", modCharlie, &ModCharlie::blnDoorOverride, true, false),
        Becomes("blnOverpower", modCharlie, &ModCharlie::blnOverpower, true, false),
        Becomes("blnAreaOnGrid", modCharlie, &ModCharlie::blnAreaOnGrid, Array(0, {false, true, true, true, true, false}),
                Array(0, {true, true, true, true, false, true})),
        Becomes("intAreaTemp", modCharlie, &ModCharlie::intAreaTemp, Filled(0, 5, int16_t{1}),
                Array<int16_t>(0, {250, 900, -100, 100, 80, 150})),
        Becomes("intAreaPower", modCharlie, &ModCharlie::intAreaPower, Filled(0, 5, int16_t{1}),
                Array<int16_t>(0, {8, 25, 10750, 20, 1, 15})),
        Becomes("intAreaActivePower", modCharlie, &ModCharlie::intAreaActivePower, Filled(0, 5, int16_t{0}),
                Array<int16_t>(0, {8, 25, 10750, 20, 1, 15})),
        Becomes("strAreaName", modCharlie, &ModCharlie::strAreaName, Filled(0, 5, QString()),
                Array(0, {QStringLiteral("Comm Lab"), QStringLiteral("Heat Lab"), QStringLiteral("Worm Lab"),
                          QStringLiteral("Repli Lab"), QStringLiteral("Door"), QStringLiteral("Nano Lab")})),
        Becomes("intAvailablePower", modCharlie, &ModCharlie::intAvailablePower, int16_t{0}, int16_t{20}),
        Becomes("blnAreaFlag", modCharlie, &ModCharlie::blnAreaFlag, Filled(0, 5, false), Filled(0, 5, true)),
    };
}

// What a finished game leaves behind that the next game must not start with.
std::vector<Variable> PreviousGamesProgress()
{
    // Each played value is nonzero, true or nonempty, and the expected value is 0, False or empty
    // strings, so any leftover progress shows up.
    return {
        Restarts("intPowerState", modGlobal, &ModGlobal::intPowerState, int16_t{2}, int16_t{0}),
        Restarts("blnHoloDoorVisible", modGlobal, &ModGlobal::blnHoloDoorVisible, true, false),
        Restarts("blnVendingPowered", modGlobal, &ModGlobal::blnVendingPowered, true, false),
        Restarts("intConfineFrequency", modGlobal, &ModGlobal::intConfineFrequency,
                 Array<int16_t>(1, {1, 2, 3, 1, 2, 3, 1}), Filled(1, 7, int16_t{0})),
        Restarts("intReactorStep", modGlobal, &ModGlobal::intReactorStep, int16_t{48}, int16_t{0}),
        Restarts("intElevatorPanel", modGlobal, &ModGlobal::intElevatorPanel, int16_t{2}, int16_t{0}),
        Restarts("intElevatorTrip", modGlobal, &ModGlobal::intElevatorTrip, int16_t{1}, int16_t{0}),
        Restarts("intPlantMenuMode", modGlobal, &ModGlobal::intPlantMenuMode, int16_t{1}, int16_t{0}),
        Restarts("intPlantMenu", modGlobal, &ModGlobal::intPlantMenu, int16_t{6}, int16_t{0}),
        Restarts("intTurnPending", modGlobal, &ModGlobal::intTurnPending, int16_t{2}, int16_t{0}),
        Restarts("intPanel", modText, &ModText::intPanel, int16_t{14}, int16_t{0}),
        Restarts("intEnding", modText, &ModText::intEnding, int16_t{4}, int16_t{0}),
        Restarts("blnFoundZavazFile", modText, &ModText::blnFoundZavazFile, true, false),
        Restarts("blnFoundDezadiFile", modText, &ModText::blnFoundDezadiFile, true, false),
        Restarts("blnFoundDiraduNote", modText, &ModText::blnFoundDiraduNote, true, false),
        Restarts("blnFoundWormholeUpdate", modText, &ModText::blnFoundWormholeUpdate, true, false),
        Restarts("blnFoundWormholeFailure", modText, &ModText::blnFoundWormholeFailure, true, false),
        Restarts("blnFoundBaseEvacuation", modText, &ModText::blnFoundBaseEvacuation, true, false),
        Restarts("intPanelItem", modText, &ModText::intPanelItem, int16_t{6}, int16_t{0}),
        Restarts("intPanelStep", modText, &ModText::intPanelStep, int16_t{142}, int16_t{0}),
        Restarts("intFileLocation", modText, &ModText::intFileLocation, int16_t{11}, int16_t{0}),
        Restarts("intFileItem", modText, &ModText::intFileItem, int16_t{3}, int16_t{0}),
        Restarts("intCharlieComment", modCharlie, &ModCharlie::intCharlieComment, int16_t{11}, int16_t{0}),
        Restarts("intCharlieSetting8000", modCharlie, &ModCharlie::intCharlieSetting8000, int16_t{8000}, int16_t{0}),
        Restarts("intCharlieSetting100", modCharlie, &ModCharlie::intCharlieSetting100, int16_t{100}, int16_t{0}),
        Restarts("intCharlieSetting20", modCharlie, &ModCharlie::intCharlieSetting20, int16_t{20}, int16_t{0}),
        Restarts("intDoorUnlockStep", modCharlie, &ModCharlie::intDoorUnlockStep, int16_t{17}, int16_t{0}),
        Restarts("strCoolPipe", modHeater, &ModHeater::strCoolPipe,
                 Array(0, {QStringLiteral("[END]"), QStringLiteral("[END]"), QStringLiteral("(87)"),
                           QStringLiteral("(34)"), QStringLiteral("[OUT]")}), Filled(0, 4, QString())),
        Restarts("strAirPipe", modHeater, &ModHeater::strAirPipe,
                 Array(0, {QStringLiteral("[END]"), QStringLiteral("(46)"), QStringLiteral("(72)"),
                           QStringLiteral("(17)"), QStringLiteral("[OUT]")}), Filled(0, 4, QString())),
        Restarts("blnDrainSelected", modHeater, &ModHeater::blnDrainSelected, true, false),
        Restarts("blnSurgeSelected", modHeater, &ModHeater::blnSurgeSelected, true, false),
        Restarts("blnVarianceSelected", modHeater, &ModHeater::blnVarianceSelected, true, false),
        Restarts("intPipeIndex", modHeater, &ModHeater::intPipeIndex, int16_t{5}, int16_t{0}),
        Restarts("intPipeCode", modHeater, &ModHeater::intPipeCode, int16_t{93}, int16_t{0}),
        Restarts("intSecureCursor", modWormhole, &ModWormhole::intSecureCursor, int16_t{8}, int16_t{0}),
        Restarts("intWormBootStep", modWormhole, &ModWormhole::intWormBootStep, int16_t{155}, int16_t{0}),
        Restarts("lngTargetTicks", modCamera, &ModCamera::lngTargetTicks, int32_t{70000}, int32_t{0}),
        Restarts("intGridDevice", modCamera, &ModCamera::intGridDevice, int16_t{7}, int16_t{0}),
        Restarts("blnGridMode", modCamera, &ModCamera::blnGridMode, true, false),
    };
}

// The player's settings, the hidden modes and what the program keeps for the whole run.
std::vector<Variable> RunAndPlayerState()
{
    // Each is played as a non-default value and must still hold it after the reset.
    return {
        Survives("blnPlayTeaser", modGlobal, &ModGlobal::blnPlayTeaser, true),
        Survives("blnPlaySounds", modGlobal, &ModGlobal::blnPlaySounds, true),
        Survives("blnPlayMusic", modGlobal, &ModGlobal::blnPlayMusic, true),
        Survives("blnUseTransitions", modGlobal, &ModGlobal::blnUseTransitions, true),
        Survives("blnChangeResolution", modGlobal, &ModGlobal::blnChangeResolution, true),
        Survives("blnConfirmExit", modGlobal, &ModGlobal::blnConfirmExit, true),
        Survives("blnPlayIntro", modGlobal, &ModGlobal::blnPlayIntro, true),
        Survives("blnShowCompass", modGlobal, &ModGlobal::blnShowCompass, true),
        Survives("blnShowRecaps", modGlobal, &ModGlobal::blnShowRecaps, true),
        Survives("blnPinZipMenu", modGlobal, &ModGlobal::blnPinZipMenu, true),
        Survives("blnNeverAsk", modGlobal, &ModGlobal::blnNeverAsk, true),
        Survives("blnFullScreen", modGlobal, &ModGlobal::blnFullScreen, true),
        Survives("blnCommanderMode", modGlobal, &ModGlobal::blnCommanderMode, true),
        Survives("blnDeepCheatMode", modGlobal, &ModGlobal::blnDeepCheatMode, true),
        Survives("blnCheatMode", modGlobal, &ModGlobal::blnCheatMode, true),
        Survives("strAppPath", modGlobal, &ModGlobal::strAppPath, QStringLiteral("/games/tessarine/")),
        Survives("blnResolutionChanged", modGlobal, &ModGlobal::blnResolutionChanged, true),
        Survives("intOldScreenWidth", modGlobal, &ModGlobal::intOldScreenWidth, int16_t{1280}),
        Survives("intOldScreenHeight", modGlobal, &ModGlobal::intOldScreenHeight, int16_t{1024}),
        Survives("intMusicState", modGlobal, &ModGlobal::intMusicState, int16_t{1}),
        Survives("blnDirectShowFailed", modGlobal, &ModGlobal::blnDirectShowFailed, true),
        Survives("blnLoadPreview", modGlobal, &ModGlobal::blnLoadPreview, true),
        Survives("blnDisplayMoves", modGlobal, &ModGlobal::blnDisplayMoves, true),
        Survives("blnAutoTurn", modGlobal, &ModGlobal::blnAutoTurn, true),
        Survives("intPuzzle", modGlobal, &ModGlobal::intPuzzle, int16_t{5}),
        Survives("blnBadEndings", modGlobal, &ModGlobal::blnBadEndings, true),
        Survives("blnOldGoodEnding", modGlobal, &ModGlobal::blnOldGoodEnding, true),
        Survives("blnOldIntro", modGlobal, &ModGlobal::blnOldIntro, true),
        Survives("blnMusicBefore", modGlobal, &ModGlobal::blnMusicBefore, true),
        Survives("blnDecideYes", modGlobal, &ModGlobal::blnDecideYes, true),
        Survives("intExitKey", modCamera, &ModCamera::intExitKey, int16_t{27}),
    };
}

std::vector<Variable> EveryVariable()
{
    // Joins the three groups in a fixed order: new-game values, previous progress, then run and
    // player state.
    std::vector<Variable> all = NewGameValues();
    for (auto&& group : {PreviousGamesProgress(), RunAndPlayerState()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// A game played to its end: the base powered, the door revealed, the records found, the grid filled,
// the heater set up with its override disabled.
void PlayAGame()
{
    // Writes every played value first, then fills the ten power-item captions and makes them
    // visible, which are not in the variable lists. Last, UpdatePowerSettings puts the played
    // heater values and the DISABLED override into the heater's labels, so the heater test must
    // see ResetForNewGame change them back.
    for (const Variable& variable : EveryVariable())
        variable.play();
    for (int32_t index = 0; index <= 9; ++index) {
        modCamera.strPowerItemCaption(index) = QStringLiteral("Device %1").arg(index);
        modCamera.blnPowerItemVisible(index) = true;
    }
    frmHeater->UpdatePowerSettings();
}

enum class Before { FreshProcess, PlayedGame };

class GameStateNewGame : public ::testing::TestWithParam<Before> {
protected:
    // The process state is reset first, so a played game always starts from the same base.
    void SetUp() override
    {
        ResetProcessState();
        if (GetParam() == Before::PlayedGame)
            PlayAGame();
    }
    void TearDown() override { ResetProcessState(); }
};

TEST_P(GameStateNewGame, EveryVariableHoldsItsNewGameValue)
{
    const bool played = GetParam() == Before::PlayedGame;
    ResetForNewGame();
    for (const Variable& variable : EveryVariable()) {
        // Survives entries are skipped in a fresh process; there, their expected text is a played
        // value that was never written.
        if (played || variable.expectedWithoutPlay) {
            EXPECT_EQ(variable.now(), variable.expected) << variable.name.toStdString();
        }
    }
}

TEST_P(GameStateNewGame, TheHeaterPanelShowsLevelTwoEvenIfNeverOpened)
{
    ResetForNewGame();
    // In the fresh-process run the heater panel was never updated, so the level-2 captions here
    // must come from ResetForNewGame itself; they match the Becomes entries 2000, 1749, 2000, 580
    // and 40.
    const FrmHeater& heater = *frmHeater;
    EXPECT_EQ(heater.lblPowerCheck->Caption(), "LEVEL 2");
    EXPECT_EQ(heater.lblFrequency->Caption(), "2000");
    EXPECT_EQ(heater.lblPort->Caption(), "1749");
    EXPECT_EQ(heater.lblPowerDrainLevel->Caption(), "2000");
    EXPECT_EQ(heater.lblSurgePeak->Caption(), "580");
    EXPECT_EQ(heater.lblVariance->Caption(), "40");
    EXPECT_EQ(heater.lblOverride->Caption(), "ENABLED") << "the override must be cleared before it is shown";
}

TEST_P(GameStateNewGame, TheGridListIsEmptyAndHidden)
{
    // The communications view, up with the previous game's list, shows the new game's.
    frmCommunications->PrepareForVisit();
    ResetForNewGame();
    // Ten items, indices 0 to 9: the module's captions and visibility must be cleared, and so must
    // the labels on the communications form.
    for (int32_t index = 0; index <= 9; ++index) {
        EXPECT_EQ(modCamera.strPowerItemCaption(index), QString()) << index;
        EXPECT_FALSE(modCamera.blnPowerItemVisible(index)) << index;
        const vb::VbLabel& item = *frmCommunications->lblPowerItem(index);
        EXPECT_EQ(item.Caption(), QString()) << index;
        EXPECT_FALSE(vb::IsVisible(item)) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(, GameStateNewGame, ::testing::Values(Before::FreshProcess, Before::PlayedGame),
                         [](const ::testing::TestParamInfo<Before>& before) {
                             // Gives each instance a readable name in the test list instead of a
                             // number.
                             return before.param == Before::FreshProcess ? "FromAFreshProcess" : "AfterAPlayedGame";
                         });

class FreshProcess : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

using GameStateHeater = FreshProcess;

TEST_F(GameStateHeater, TheFivePowerSettingsFollowTheLevel)
{
    struct Row {
        int16_t level, frequency, port, drain, surge, variance;
    };
    // Each level up adds 500 to the frequency, 17 to the port, 750 to the drain and 100 to the
    // surge peak, and takes 10 from the variance. Level 1 is 1500, 1732, 1250, 480, 50.
    const Row rows[] = {
        {1, 1500, 1732, 1250, 480, 50}, {2, 2000, 1749, 2000, 580, 40}, {3, 2500, 1766, 2750, 680, 30},
        {4, 3000, 1783, 3500, 780, 20}, {5, 3500, 1800, 4250, 880, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        modHeater.intHeaterPowerLevel = row.level;
        modHeater.intPowerDrainLevel = 9999;  // a multiplier applied at the previous level
        // Despite the name, the call must recompute all five settings for the current level
        // without changing the level.
        frmHeater->IncrementPowerLevel();
        EXPECT_EQ(modHeater.intHeaterPowerLevel, row.level) << "the level stays";
        EXPECT_EQ(modHeater.intPowerFrequency, row.frequency);
        EXPECT_EQ(modHeater.intPowerPort, row.port);
        EXPECT_EQ(modHeater.intPowerDrainLevel, row.drain);
        EXPECT_EQ(modHeater.intSurgePeak, row.surge);
        EXPECT_EQ(modHeater.intAcceptableVariance, row.variance);

        // The labels change only through UpdatePowerSettings, so it is called before reading them.
        frmHeater->UpdatePowerSettings();
        EXPECT_EQ(frmHeater->lblPowerCheck->Caption(), QStringLiteral("LEVEL %1").arg(row.level));
        EXPECT_EQ(frmHeater->lblSurgePeak->Caption(), QString::number(row.surge));
    }
}

TEST_F(GameStateHeater, TheOverrideLabelFollowsTheFlag)
{
    // The flag lives in modGlobal, but the caption is on the heater form, and it updates only when
    // UpdatePowerSettings runs.
    modGlobal.blnSafetyOverrideDisabled = true;
    frmHeater->UpdatePowerSettings();
    EXPECT_EQ(frmHeater->lblOverride->Caption(), "DISABLED");
    modGlobal.blnSafetyOverrideDisabled = false;
    frmHeater->UpdatePowerSettings();
    EXPECT_EQ(frmHeater->lblOverride->Caption(), "ENABLED");
}

TEST_F(GameStateHeater, ALevelFromADamagedSaveOverflowsInsteadOfWrapping)
{
    // 51000 is above the int16_t maximum of 32767, so the call must raise a VbError with kOverflow
    // instead of storing a wrapped value.
    modHeater.intHeaterPowerLevel = 100;  // the frequency would be 51000
    try {
        frmHeater->IncrementPowerLevel();
        // Reached only if no VbError was thrown; any other exception escapes and also fails the
        // test.
        FAIL() << "no overflow";
    } catch (const vb::VbError& error) {
        EXPECT_EQ(error.number(), vb::kOverflow);
    }
}

}  // namespace
