#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the zero-point plant console shows, apart from its form: the menus, the fixed pages' texts, every value
// label's captions with the value each stands for, the confinement codes with their excerpts, and the messages
// the settings pages write. The console looks everything up here; nothing of it is a branch in the handlers.
namespace power {

// ---- Menus ----

// 0 Main, 1 Settings, 2 Power, 3 Reaction, 4 Emergency, 5 Advanced, 6 Control (intPlantMenu).
inline constexpr int16_t kPlantMenuCount = 7;

// What a menu item opens.
enum class PlantPage {
    SubMenu,  // the Main Menu's item i opens menu i
    SelfDiagnostic,
    SpatialRupture,
    EnergyConfinement,
    LargeScale,
    Stabilization,
    GridConnection,
    Distribution,  // the Power Menu's fixed texts
    Reaction,
    Emergency,
    Advanced,
    StartReactor,
};

struct PlantMenuItem {
    QString caption;
    PlantPage page = PlantPage::SubMenu;
    QString distributionText;  // the Power Menu's items: what the page shows
};

struct PlantMenu {
    QString name;  // lblMenu(7)
    std::vector<PlantMenuItem> items;  // lblMenu(1) onwards
};

// The menu `menu` (0 to 6); nullopt for any other value, which leaves the column as it is.
std::optional<PlantMenu> PlantMenuFor(int16_t menu);

// ---- Fixed texts ----

QString PlantHelpText();
QString SafetyOverrideText(bool overrideDisabled);
QString StatusHeading();       // lblMessage
QString StartWarningText();    // lblStartReactor
QString BuildLabel();          // "Build 14.1340.5" at the top right of every page
QString AdvancedWarningText();

// The captions of each page's label array in index order; an entry of a value or message label's index is the
// caption it starts with. Every text of the pages' headers, descriptions and field captions.
QStringList StartupCaptions();      // lblStartup(0..10)
QStringList RuptureCaptions();      // lblRupture(0..3)
QStringList ConfineCaptions();      // lblConfine(0..5)
QStringList LargeScaleCaptions();   // lblLargeScale(0..5)
QStringList StabilizeCaptions();    // lblStabilize(0..3)
QStringList GridCaptions();         // lblGrid(0..4)
QStringList ReactionCaptions();     // lblReaction(0..16)
QStringList EmergencyCaptions();    // lblEmergency(0..6)
QStringList PowerDistCaptions();    // lblPowerDist(0..2)
QStringList AdvancedCaptions();     // lblAdvanced(0..2)

// ---- Value labels ----

// One value a label can show: its caption, the stored value it stands for (a Boolean as -1 or 0) and the
// message the page shows when a click brings it (empty: the page has no message for it).
struct CaptionState {
    QString caption;
    int16_t value = 0;
    QString message;
};

// A value label's captions in the order clicks cycle through them.
struct CaptionCycle {
    std::vector<CaptionState> states;
    // The state a click gives when the caption is none of the states; nullopt: such a click changes nothing.
    std::optional<size_t> unknownCaptionGives;
    // The state painted for a stored value that no state holds.
    size_t otherValueShows = 0;

    // The state a click on a label showing `caption` gives.
    std::optional<size_t> Next(const QString& caption) const;
    // The state painted for the stored `value`.
    const CaptionState& ForValue(int16_t value) const;
};

const CaptionCycle& StartupCheckCycle(int check);  // lblStartupChecks(0..7)
const CaptionCycle& RuptureCycle();                 // lblRuptureCheck
const CaptionCycle& ConfinementCycle();             // lblConfineCheck(0), shown inverted
const CaptionCycle& ScalarProductionCycle();        // lblLargeScaleCheck(0)
const CaptionCycle& StabilizeCycle();               // lblStabilizeCheck
const CaptionCycle& GridUploadCycle();              // lblGridCheck(0)
const CaptionCycle& GridTypeCycle();                // lblGridCheck(1)
const CaptionCycle& ReactionSchemaCycle();          // lblReactionCheck
const CaptionCycle& EmergencyCycle(int setting);    // lblEmergencyCheck(0..3)

// The reaction page's six read-only advanced values, lblReaction(11..16), for a schema (1 PASSIVE, any other
// value ACTIVE).
std::array<QString, 6> AdvancedReactionValues(int16_t schema);

// ---- Large scale production ----

QString ScalarProductionMessage(const QString& productionCaption);
// The level message: the level N and the teracycles ((N^5 x 10)^3.14) in `locale`'s number format.
QString TeracycleMessage(int level, const QLocale& locale);

// ---- Confinement frequencies ----

inline constexpr int16_t kConfineLevels = 7;
// The three-character code of (level 1..7, frequency 1..3).
QString ConfineCode(int16_t level, int16_t frequency);
// The story excerpt that (level, frequency) shows.
QString ConfineExcerpt(int16_t level, int16_t frequency);

// The frequency a click stores at `level` when the label shows `caption`: the level's codes cycle 3, 1, 2, 3,
// so the third code gives 1, the first gives 2, and any other caption (the second code, another level's code)
// gives 3.
int16_t NextConfineFrequency(int16_t level, const QString& caption);

}  // namespace power
