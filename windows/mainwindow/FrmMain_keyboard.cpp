// The keyboard of the main window: the typed words, the zip-to letters, the Commander hotkeys, the play keys,
// the cheat-mode keys and the chords that switch the hidden modes on.
#include "engine/ModGlobal.h"
#include "engine/ModMovies.h"
#include "engine/ModTransition.h"
#include "platform/ErrorModes.h"
#include "platform/KeyCodes.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "platform/Random.h"
#include "platform/widgets/Controls.h"
#include "windows/mainwindow/FrmDebug.h"
#include "windows/mainwindow/FrmMain.h"
#include "windows/mainwindow/FrmOldZipMenu.h"

#include <QKeyEvent>

#include <array>
#include <optional>

namespace {

using engine::Node;

constexpr qsizetype kKeyBufferLength = 7;

// The chord keys: seven keys no play key, zip letter or hotkey uses.
constexpr int16_t kHoldKey = vb::kKeyHome;
constexpr int16_t kCheatTrigger = vb::kKeyBackspace;
constexpr int16_t kCommanderKey1 = vb::kKeyPageUp;
constexpr int16_t kCommanderKey2 = vb::kKeyPageDown;
constexpr int16_t kCommanderTrigger = vb::kKeyInsert;
constexpr int16_t kDeepKey = vb::kKeyDelete;
constexpr int16_t kDeepTrigger = vb::kKeyEnd;

// Words a player may type in the game; each only answers. Tried longest first: the buffer's last characters
// are compared, and a word shorter than seven letters needs one more key in the buffer before it.
struct TypedWord {
    const char* word;
    bool needsCommanderMode;
    const char* message;
    int16_t movie;  // 0: none
};

constexpr std::array<TypedWord, 12> kTypedWords = {{
    {"plimsot", false, "Nice try, but you won't reach the Deep Cheat Mode that way!", 0},
    {"wardux", false, "Dace God Mode Enabled", 0},
    {"frelto", false, "Clipping Disabled", 0},
    {"radivu", true, "Rock on, Dace!", engine::kSeventhDayMovie},
    {"movask", false, "Welcome, Exile!", engine::kLiftoffMovie},
    {"glorp", false, "You're new at this, aren't you?", 0},
    {"zintu", false, nullptr, 0},  // the debug number
    {"casho", false, "I think you are in the wrong place...", 0},
    {"vupt", false, "Access Granted, Commander", 0},
    {"drel", false, "I think you may be in the wrong game...", 0},
    {"nafo", false, "Current Score Erased", 0},
    {"yek", false, "Good Endings Disabled", 0},  // only when no four-letter word answered
}};

// The zip-to entry of a letter while the frame shows, by lblZip index.
struct ZipLetterRow {
    char letter;
    int16_t entry;
};
constexpr std::array<ZipLetterRow, 13> kZipLetters = {{
    {'F', 0}, {'Y', 1}, {'W', 2}, {'T', 3}, {'L', 4}, {'I', 5}, {'E', 6},
    {'C', 7}, {'Z', 8}, {'A', 9}, {'S', 10}, {'H', 11}, {'R', 12},
}};

// The heading each keypad digit faces, by digit 1 to 9 (5 steps ahead instead).
constexpr std::array<int16_t, 10> kNumpadHeadings = {0, 7, 3, 6, 4, 0, 2, 8, 1, 5};

struct StepBackHop {
    Node from;
    Node to;
};
constexpr std::array<StepBackHop, 6> kStepBackHops = {{
    {{7, 1, 1}, {3, 11, 4}},
    {{3, 11, 2}, {7, 1, 3}},
    {{11, 1, 4}, {10, 8, 1}},
    {{10, 8, 3}, {11, 1, 2}},
    {{8, 8, 1}, {8, 7, 3}},
    {{8, 7, 1}, {8, 8, 3}},
}};

QString TrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

int16_t Reverse(int16_t heading)
{
    for (int turn = 0; turn < 4; ++turn)
        heading = ModGlobal::TurnLeft(heading);
    return heading;
}

bool InGame()
{
    return !vb::IsVisible(*frmMain->lblText(0));
}

// The debug number: Int(Rnd * 1290) / 3 + 1 as a single-precision number.
QString DebugNumber()
{
    vb::Randomize();
    const float value = static_cast<float>(static_cast<int>(vb::Rnd() * 1290.0f)) / 3.0f + 1.0f;
    return QString::number(value, 'g', 7);
}

}  // namespace

void FrmMain::Form_KeyDown(int16_t keyCode, int16_t /*shift*/)
{
    vb::Trap(QStringLiteral("frmMain.Form_KeyDown"), [&] { HandleKeyDown(keyCode); });
}

void FrmMain::HandleKeyDown(int16_t keyCode)
{
    strKeyBuffer += QChar(static_cast<char16_t>(keyCode));
    if (strKeyBuffer.size() > kKeyBufferLength)
        strKeyBuffer = strKeyBuffer.right(kKeyBufferLength);
    if (InGame())
        AnswerTypedWord();

    if (ZipLetter(keyCode))
        return;
    // Alt is what pops the frame up.
    if (keyCode != vb::kKeyAlt)
        HideUnpinnedZipMenu();

    if (modGlobal.blnCommanderMode && blnHoldKeyDown && InGame())
        CommanderHotkey(keyCode);

    if (!ChordKey(keyCode, true))
        PlayKey(keyCode);
}

void FrmMain::AnswerTypedWord()
{
    const QString typed = strKeyBuffer.toLower();
    auto answer = [](const TypedWord& word) {
        vb::MsgBox(word.message ? QString::fromLatin1(word.message)
                                : QStringLiteral("Debug Mode: ") + DebugNumber());
        if (word.movie != 0)
            modMovies.ShowMovie(word.movie);
    };
    // One word at most of each length; a group's tail needs a key before it in the buffer.
    bool fourLetterWordAnswered = false;
    for (qsizetype length : {7, 6, 5, 4, 3}) {
        if (length == 3 && fourLetterWordAnswered)
            break;
        const qsizetype needed = length == 7 ? 7 : length == 3 ? 5 : length + 1;
        if (length == 7 ? typed.size() != 7 : typed.size() < needed)
            continue;
        const QString tail = typed.right(length);
        for (const TypedWord& word : kTypedWords) {
            if (qsizetype(qstrlen(word.word)) != length || tail != QLatin1String(word.word))
                continue;
            if (word.needsCommanderMode && !modGlobal.blnCommanderMode)
                continue;
            answer(word);
            if (length == 4)
                fourLetterWordAnswered = true;
            break;
        }
    }
}

bool FrmMain::ZipLetter(int16_t keyCode)
{
    if (!vb::IsVisible(*frmZip))
        return false;
    for (const ZipLetterRow& row : kZipLetters) {
        if (keyCode != row.letter)
            continue;
        if (vb::IsVisible(*lblZip(row.entry)))
            lblZip_Click(row.entry);
        return true;
    }
    return false;
}

void FrmMain::CommanderHotkey(int16_t keyCode)
{
    QString message;
    switch (keyCode) {
    case '1':
    case '2':
    case '3': {
        static const char* const kLevels[] = {"Easy", "Medium", "Hard"};
        modGlobal.intDifficulty = static_cast<int16_t>(keyCode - '1');
        message = QStringLiteral("Game difficulty level set to ") + QLatin1String(kLevels[keyCode - '1']);
        break;
    }
    case '7':
        modGlobal.blnBadEndings = true;
        message = QStringLiteral("Bad endings enabled");
        break;
    case '8':
        modGlobal.blnOldGoodEnding = true;
        message = QStringLiteral("Old good ending enabled");
        break;
    case '9':
        modGlobal.blnOldIntro = true;
        message = QStringLiteral("Old intro enabled");
        break;
    case 'D':
        modGlobal.intWaterState = 2;
        message = QStringLiteral("Wormhole room cleared of ice and water");
        break;
    case 'E':
        modGlobal.blnEmergencyLights = !modGlobal.blnEmergencyLights;
        message = QStringLiteral("Emergency lights are on: ") + TrueFalse(modGlobal.blnEmergencyLights);
        break;
    case 'H':
        modGlobal.blnHoloDoorVisible = !modGlobal.blnHoloDoorVisible;
        message = QStringLiteral("Holographic door is visible: ") + TrueFalse(modGlobal.blnHoloDoorVisible);
        break;
    case 'M':
        modGlobal.blnDoorMelted = !modGlobal.blnDoorMelted;
        message = QStringLiteral("Door is melted: ") + TrueFalse(modGlobal.blnDoorMelted);
        break;
    case 'P':
        modGlobal.blnPowerPlantOn = !modGlobal.blnPowerPlantOn;
        if (modGlobal.blnPowerPlantOn)
            modGlobal.intPowerState = ModGlobal::kPlantOutput;
        message = QStringLiteral("Power plant is on: ") + TrueFalse(modGlobal.blnPowerPlantOn);
        break;
    case 'T':
        modGlobal.blnTransporterOn = !modGlobal.blnTransporterOn;
        message = QStringLiteral("Transporter is on: ") + TrueFalse(modGlobal.blnTransporterOn);
        break;
    default: return;
    }
    vb::MsgBox(message);
    modTransition.LoadImage();
}

bool FrmMain::ChordKey(int16_t keyCode, bool down)
{
    switch (keyCode) {
    case kHoldKey: blnHoldKeyDown = down; break;
    case kCheatTrigger: blnCheatTriggerDown = down; break;
    case kCommanderKey1: blnCommanderKey1Down = down; break;
    case kCommanderKey2: blnCommanderKey2Down = down; break;
    case kCommanderTrigger: blnCommanderTriggerDown = down; break;
    case kDeepKey: blnDeepKeyDown = down; break;
    case kDeepTrigger: blnDeepTriggerDown = down; break;
    default: return false;
    }
    if (!down)
        return true;
    if (keyCode == kCheatTrigger && blnHoldKeyDown && !modGlobal.blnCheatMode && modGlobal.blnDeepCheatMode) {
        modGlobal.blnCheatMode = true;
        vb::MsgBox(QStringLiteral("Cheat mode enabled!"), vb::MsgStyle::Information);
    } else if (keyCode == kCommanderTrigger && blnCommanderKey1Down && blnCommanderKey2Down &&
               !modGlobal.blnCommanderMode) {
        modGlobal.blnCommanderMode = true;
        vb::MsgBox(QStringLiteral("Nice to see you again, Commander!"));
    } else if (keyCode == kDeepTrigger && blnDeepKeyDown && blnCommanderTriggerDown && !modGlobal.blnDeepCheatMode) {
        modGlobal.blnDeepCheatMode = true;
        vb::MsgBox(QStringLiteral("Deep Cheat Mode Enabled"));
    }
    return true;
}

void FrmMain::PlayKey(int16_t keyCode)
{
    const bool arrowsShown = vb::IsVisible(*imgLeft);
    const bool cheatKeys = arrowsShown && modGlobal.blnCheatMode;
    switch (keyCode) {
    case vb::kKeyReturn:
        if (vb::IsVisible(*imgPanel))
            imgPanel_Click();
        break;
    case vb::kKeyLeft:
        if (arrowsShown)
            imgLeft_Click();
        break;
    case vb::kKeyRight:
        if (vb::IsVisible(*imgRight))
            imgRight_Click();
        break;
    case vb::kKeyUp:
    case vb::kKeyNumpad5:
        if (vb::IsVisible(*imgAhead))
            imgAhead_Click();
        break;
    case vb::kKeyDown:
        if (arrowsShown)
            StepBack();
        break;
    case vb::kKeyX:
    case vb::kKeyZ:
        if (arrowsShown)
            Strafe(keyCode == vb::kKeyX);
        break;
    case vb::kKeyEscape:
        // While a movie's follow-up waits, the game is between two scenes: neither the menu nor the way out.
        if (tmrVideo->Enabled())
            break;
        // The half-step of a diagonal turn hides the arrows for a moment, but the player is still in the game:
        // drop the pending second turn so the game goes to the menu, not out of the program.
        if (tmrTurn->Enabled())
            CancelPendingHalfStep();
        // From the game or the end of an ending to the menu; on the menu or a story page, the way out.
        if (vb::IsVisible(*imgLeft) || vb::IsVisible(*lblTheEnd(1)))
            ShowMainMenuWithItsMusic();
        else
            lblMenu_Click(mainwindow::MenuItem::kExit);
        break;
    case vb::kKeyAlt:
        if (arrowsShown && !modGlobal.blnPinZipMenu)
            ManageZipMenu(kZipMenuPopUp);
        break;
    case vb::kKeyF6: lblMenu_Click(mainwindow::MenuItem::kWalkthrough); break;
    case vb::kKeyControl:
        if (cheatKeys)
            vb::ShowModal(*frmOldZipMenu);
        break;
    case vb::kKeyF1:
        if (cheatKeys)
            vb::MsgBox(QStringLiteral("Difficulty level: ") + QString::number(modGlobal.intDifficulty),
                       vb::MsgStyle::Information);
        break;
    case vb::kKeyF5:
        if (cheatKeys)
            vb::MsgBox(QStringLiteral("intWorld: %1\nintPosition: %2\nintFacing: %3")
                           .arg(modGlobal.intWorld)
                           .arg(modGlobal.intPosition)
                           .arg(modGlobal.intFacing));
        break;
    case vb::kKeyDeveloperPanel:
        if (cheatKeys) {
            frmDebug->PresetFlagOptions();
            vb::ShowModal(*frmDebug);
            ManageZipMenu(kZipMenuDocked);
        }
        break;
    default:
        if (keyCode > vb::kKeyNumpad0 && keyCode <= vb::kKeyNumpad9 && arrowsShown) {
            modGlobal.intFacing = kNumpadHeadings[keyCode - vb::kKeyNumpad0];
            modTransition.LoadImage();
            modGlobal.SpecialRequests();
        }
        break;
    }
}

void FrmMain::StepBack()
{
    modGlobal.blnDisplayMoves = false;
    const Node here = modGlobal.CurrentNode();
    const auto hop = std::find_if(kStepBackHops.begin(), kStepBackHops.end(),
                                  [&](const StepBackHop& row) { return row.from == here; });
    if (hop != kStepBackHops.end()) {
        modGlobal.MoveTo(hop->to);
        if (hop->to.world != here.world)
            modGlobal.LoadLocationFile(modGlobal.LocationFilePath(hop->to.world));
    } else {
        const int16_t reverse = Reverse(here.heading);
        const int16_t behind = modGlobal.intAhead(here.position, reverse);
        if (behind > 100) {
            // A position and heading code: the node it names, faced the other way, so the player still looks
            // the way they looked.
            const Node target = ModGlobal::AheadTarget(Node{here.world, here.position, reverse}, behind);
            modGlobal.MoveTo(Node{target.world, target.position, Reverse(target.heading)});
        } else if (behind != 0) {
            modGlobal.intPosition = behind;
        } else if (modGlobal.IsAreaExit(here.world, here.position, reverse)) {
            modGlobal.intFacing = reverse;
            imgAhead_Click();
            modGlobal.intFacing = here.heading;
        }
    }
    modGlobal.blnDisplayMoves = true;
    modTransition.LoadImage();
    modGlobal.SpecialRequests();
}

void FrmMain::Strafe(bool right)
{
    modGlobal.blnDisplayMoves = false;
    auto turn = [this](bool toTheRight) {
        toTheRight ? imgRight_Click() : imgLeft_Click();
        if (modGlobal.intFacing > 4)
            toTheRight ? imgRight_Click() : imgLeft_Click();
    };
    turn(right);
    imgAhead_Click();
    turn(!right);
    modGlobal.blnDisplayMoves = true;
    modTransition.LoadImage();
    modGlobal.SpecialRequests();
}

void FrmMain::Form_KeyUp(int16_t keyCode, int16_t /*shift*/)
{
    ChordKey(keyCode, false);
}

void FrmMain::ReleaseChordKeys()
{
    blnHoldKeyDown = false;
    blnCheatTriggerDown = false;
    blnCommanderKey1Down = false;
    blnCommanderKey2Down = false;
    blnCommanderTriggerDown = false;
    blnDeepKeyDown = false;
    blnDeepTriggerDown = false;
}

void FrmMain::keyPressEvent(QKeyEvent* event)
{
    vb::RunHandler(QStringLiteral("frmMain.Form_KeyDown"),
                   [&] { Form_KeyDown(vb::VirtualKeyCode(*event), vb::ShiftState(*event)); });
}

void FrmMain::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats as presses and releases; only its last release lets go of it.
    if (event->isAutoRepeat())
        return;
    Form_KeyUp(vb::VirtualKeyCode(*event), vb::ShiftState(*event));
}

bool FrmMain::event(QEvent* event)
{
    // A key let go while a message box or another window has the keyboard never comes here.
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::FocusOut)
        ReleaseChordKeys();
    return VbForm::event(event);
}

bool FrmMain::focusNextPrevChild(bool /*next*/)
{
    return false;
}
