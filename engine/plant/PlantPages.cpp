/*
 * Supplies the plant console's menus, page captions, value-label cycles and confinement data.
 * PlantMenuFor maps a menu number to a title and items, each either opening a page or carrying the
 * text to show; each Captions function returns one page's labels in screen order; each
 * CaptionCycle pairs captions with stored values, so Next moves a clicked label to its following
 * caption and ForValue picks the caption and message a stored value shows. The cycles are
 * function-local statics built once, while menus and captions are rebuilt on every call. The
 * large-scale and confinement helpers format messages and read per-level tables, raising subscript
 * out of range on a bad index.
 */
#include "engine/plant/PlantPages.h"

#include "platform/VbError.h"

#include <cmath>

namespace power {

namespace {

QString Text(const char* utf8)
{
    // Every literal in this file passes through here or through Garbled, so its non-ASCII symbols
    // are read as UTF-8.
    return QString::fromUtf8(utf8);
}

// Damaged data: `pattern` repeated to exactly `length` characters. The console shows these where its files
// were lost; the lengths are the damaged records' own.
QString Garbled(const char* pattern, int length)
{
    // Decoding first makes length count characters, not UTF-8 bytes.
    const QString symbols = QString::fromUtf8(pattern);
    QString text;
    // Whole copies are appended until the length is reached or passed, then truncate cuts the last
    // one; e.g. a 10-character pattern at length 17 grows to 20 and is cut to 17.
    while (text.size() < length)
        text += symbols;
    text.truncate(length);
    return text;
}

int16_t Flag(bool value)
{
    // -1 and 0 are the values the cycles store for true and false, and what ForValue matches a
    // stored flag against.
    return value ? -1 : 0;
}

// ---- Menus ----

PlantMenuItem Opens(const char* caption, PlantPage page)
{
    // No text of its own: the item only opens its page.
    return {Text(caption), page, {}};
}

QString FaultPoliciesText()
{
    return Text(
        "A little note from your friendly Artilect Charlie: the power system at this base is shot all to pieces. "
        "My control over things is spotty at best; most of the base seems to be just plumb gone. I can't even "
        "think straight anymore. Trying to balance power distribution is just a lost cause, but if you want to try "
        "it you'll have to do it from the tachyon communications center downstairs. All bets are off, though: "
        "these systems are shot and if you can get anything to work you'll be doing well. I can feel my brain "
        "slipping away...");
}

QString GridLayoutText()
{
    // Served as the text of the Power Menu's first item rather than as a page of its own.
    return Garbled("  ¤¤ ¦¦ ·· ÷÷ «» ±± ¬¬ ¨¨ ¯¯ °° ", 81);
}

// ---- Confinement codes and excerpts ----

// Codes of one level for frequencies 1, 2, 3.
const std::array<std::array<const char*, 3>, kConfineLevels> kConfineCodes = {{
    {"œ‹ç", "œç‹", "‹œç"},
    {"N½Î", "NÎ½", "½NÎ"},
    {"RýU", "RUý", "ýRU"},
    {"Oƒ†", "O†ƒ", "ƒO†"},
    {"×‡Š", "×Š‡", "‡×Š"},
    {"ÆîÞ", "ÆÞî", "îÆÞ"},
    {"ÎŠ2", "Î2Š", "ŠÎ2"},
}};

// What the plant's records kept of each level's frequency trials, one excerpt per (level, frequency).
const std::array<std::array<const char*, 3>, kConfineLevels> kConfineExcerpts = {{
    {"Trial log, first scalar level. The field held for eleven seconds before the hum in the floor plates rose "
     "half a tone. Tovan said it sounded like a choir warming up. We shut it down anyway and wrote the frequency "
     "off as unusable.",
     "Second attempt at the lowest level. The confinement shell shimmered green, then grey, then nothing at all. "
     "The instruments swore the reaction was still there. Nobody on the night shift wanted to walk past the "
     "chamber until morning.",
     "The third frequency of the lowest level locked on at once. The shell went quiet, the gauges settled, and "
     "for the first time in weeks the plant gave the base clean power. Marisse left a bottle of something green "
     "on the console to celebrate."},
    {"Second level, first frequency. The shell formed lopsided, heavy on the north side, as if the reaction were "
     "leaning towards the canyon. We logged the drift and killed the run before the lean became a fall.",
     "A short one: the second frequency at level two tore the shell in under a second. Three fuses gone, one "
     "technician deaf in one ear for the afternoon. Do not use this setting again.",
     "Level two, third frequency: stable. The output is modest but the shell holds its shape for as long as we "
     "care to watch it. Dezadi wants it written into the standing orders for every cold start of the plant."},
    {"At the third level the first frequency produced a beat, a slow pulse of light through the viewing port, "
     "about once a minute. It was beautiful and the readings were nonsense. We stopped it before anyone fell in "
     "love with it.",
     "The second frequency of level three made the shell ring. Everything metal in the control room sang along "
     "for a while, and two of the older panels never worked properly again. The run was aborted at forty percent.",
     "Third frequency, third level: the best run we have had. Full output to the grid, the shell steady as "
     "glass, and the artilect reported that every downstairs system answered. If the plant must be restarted in a "
     "hurry, start it here."},
    {"Level four refuses to stabilize, whatever frequency we feed it. With the first one the reaction simply "
     "faded, like a candle in a draught, and the stabilizers had nothing to hold on to.",
     "Second frequency at level four. Same story: the reaction would not take. Charlie suggests the level itself "
     "is damaged in the control tables and that no frequency will ever make it ignite. I am inclined to agree.",
     "Even the third frequency fails at level four. We have stopped trying. Whatever the designers meant this "
     "level for, the plant no longer remembers it, and the stabilizers give up before the shell has formed."},
    {"Fifth level, first frequency: the shell formed, but the containment readings went straight into the red. "
     "The reaction pushed outward faster than the field could fold it back in. Aborted after six seconds.",
     "The second frequency at level five did no better. The containment system is simply not built for this "
     "much energy any more. Part of the chamber wall is discoloured where the field touched it.",
     "We tried the third frequency of level five on the designer's own recommendation. The designer was wrong. "
     "Containment failed within a second and the safety fuse blew so hard it left a mark on the ceiling. Level "
     "five is closed until the confinement system has been rebuilt."},
    {"Level six, first frequency: the large scale sequence could not be found at all. The control system went "
     "looking for it in the data core and came back with nothing but an error and a long silence.",
     "The second frequency at the sixth level never got as far as the shell. The large scale module is gone, "
     "and without it the plant will not even try. The core dump mentions a backup that nobody can find.",
     "Third frequency, sixth level: nothing. The sequence that drives the large scale reactions was lost with "
     "the data core. Until someone brings it back, levels six and seven are only numbers on a screen."},
    {"Level seven was the dream of the original project: enough power for the wormhole and everything else "
     "besides. With the first frequency the control system only told us, politely, that the sequence was "
     "missing.",
     "The second frequency of level seven, tried once in secret by someone who should have known better. The "
     "log of that night has been deleted. The scorch marks on the floor of the reactor hall have not.",
     "Last entry on level seven, third frequency. Do not try this with the safety override switch disabled. "
     "Without the override nothing stops a level seven reaction once it has begun, and the plant was never built "
     "to survive one. Neither were we."},
}};

void CheckConfineIndex(int16_t level, int16_t frequency)
{
    // Both indexes are 1-based: levels 1 to kConfineLevels and frequencies 1 to 3.
    if (level < 1 || level > kConfineLevels || frequency < 1 || frequency > 3)
        vb::Raise(vb::kSubscriptOutOfRange);
}

}  // namespace

// ---- Menus ----

std::optional<PlantMenu> PlantMenuFor(int16_t menu)
{
    switch (menu) {
    // The main menu's six items all open PlantPage::SubMenu; the item itself does not say which
    // submenu.
    case 0:
        return PlantMenu{Text("Main Menu"),
                         {Opens("STARTUP SETTINGS", PlantPage::SubMenu), Opens("POWER DISTRIBUTION", PlantPage::SubMenu),
                          Opens("REACTION SETTINGS", PlantPage::SubMenu), Opens("EMERGENCY SYSTEMS", PlantPage::SubMenu),
                          Opens("ADVANCED", PlantPage::SubMenu), Opens("ATTEMPT REACTION", PlantPage::SubMenu)}};
    case 1:
        // Six items, each opening its own module page.
        return PlantMenu{Text("Settings Menu"),
                         {Opens("SELF-DIAGNOSTIC", PlantPage::SelfDiagnostic),
                          Opens("INITIAL SPATIAL RUPTURE", PlantPage::SpatialRupture),
                          Opens("INITIAL ENERGY CONFINEMENT", PlantPage::EnergyConfinement),
                          Opens("LARGE SCALE PRODUCTION", PlantPage::LargeScale),
                          Opens("REACTION STABILIZATION", PlantPage::Stabilization),
                          Opens("GRID DEPLOYMENT", PlantPage::GridConnection)}};
    case 2:
        // All three items open the Distribution page and differ only in the text they carry.
        return PlantMenu{Text("Power Menu"),
                         {{Text("ELECTRICAL GRID LAYOUT"), PlantPage::Distribution, GridLayoutText()},
                          {Text("POWER CONVERSION SETTINGS"), PlantPage::Distribution,
                           Text("ERROR 319 SUBERROR 216 ON THREAD 291.3: DATACORE NOT FOUND.")},
                          {Text("FAULT POLICIES"), PlantPage::Distribution, FaultPoliciesText()}}};
    // Menus 3 to 6 hold a single item each.
    case 3:
        return PlantMenu{Text("Reaction Menu"), {Opens("REACTION SETTINGS", PlantPage::Reaction)}};
    case 4:
        return PlantMenu{Text("Emergency Menu"), {Opens("EMERGENCY SETTINGS", PlantPage::Emergency)}};
    case 5:
        return PlantMenu{Text("Advanced Menu"), {Opens("ADVANCED", PlantPage::Advanced)}};
    case 6:
        return PlantMenu{Text("Control Menu"), {Opens("ATTEMPT REACTION", PlantPage::StartReactor)}};
    default:
        // A number outside 0 to 6 gives no menu instead of raising.
        return std::nullopt;
    }
}

// ---- Fixed texts ----

QString PlantHelpText()
{
    return Text("The help system for the zero-point energy plant has been lost: the data core can no longer be "
                "reached. The problem appears to be related to the fact that the data core is no longer present "
                "anywhere on this facility. Since the help system is lost no help is available.");
}

QString SafetyOverrideText(bool overrideDisabled)
{
    if (overrideDisabled)
        return Text("Warning! The safety override switch has been disabled: this reactor could melt down. Proceed "
                    "with caution!");
    return Text("The safety override switch is enabled: this reactor cannot be melted down. The reactor is safe "
                "to use.");
}

QString StatusHeading()
{
    return Text("Most recent status message for the zero-point reactor:");
}

QString StartWarningText()
{
    return Text("Warning! This reactor is no longer in perfect working order and may behave in unexpected and "
                "unpredictable ways. Are you sure you want to start the reactor?");
}

QString BuildLabel()
{
    // The second caption of every page's caption list below.
    return Text("Build 14.1340.5");
}

QString AdvancedWarningText()
{
    return Text("WARNING: This is a secure area; unauthorized access is not allowed. Biometric sensors indicate "
                "that your DNA and brain patterns do not match any person who has access to this system. This "
                "section of the program has therefore denied you access. If you believe that you have received "
                "this message in error please see your system administrator.");
}

QStringList StartupCaptions()
{
    // Title, build label and warning, then eight check labels in screen order; StartupCheckCycle's
    // messages use an order of their own.
    return {Text("Power System: Self-Diagnostic Module"),
            BuildLabel(),
            Text("WARNING: Do not disable the ion beam check; doing so could cause permanent damage to this plant "
                 "under some circumstances."),
            Text("Electronics Check:"),
            Text("Ion Beam Check:"),
            Text("Spatial Displacement Check:"),
            Text("Energy Storage Check:"),
            Text("Artilect Check:"),
            Text("Data Core Check:"),
            Text("Grid Safety Check:"),
            Text("Emergency Systems Check:")};
}

QStringList RuptureCaptions()
{
    return {Text("Power System: Spatial Rupture Module"), BuildLabel(),
            Text("The spatial rupture module cannot be validated; it may not operate correctly. Please use with "
                 "caution. A spatial rupture is required for the operation of this power plant."),
            Text("Spatial Rupture:")};
}

QStringList ConfineCaptions()
{
    // Six entries, the last an empty QString; the garbled frequency label is cut to 17 characters.
    return {Text("Power System: Energy Confinement Module"), BuildLabel(),
            Text("The energy confinement module has been corrupted. Please proceed with caution. Some values may "
                 "not behave as expected."),
            Text("Energy Confinement:"), Garbled("Fr¤q§ÿ¦nc×: ", 17), QString()};
}

QStringList LargeScaleCaptions()
{
    return {Text("Power System: Large Scale Module"), BuildLabel(),
            Text("This module controls the amount of power produced by the energy plant. Please use caution: test "
                 "have revealed that all possible settings may not be valid."),
            Text("Test Data"), Text("Enable Scalar Production:"), Text("Production Level:")};
}

QStringList StabilizeCaptions()
{
    return {Text("Power System: Stabilization Module"), BuildLabel(), Text("Stabilize Zero-Point Reaction:"),
            Text("Error code 13: File not found. Drive point missing; the network could not be contacted. "
                 "Incorrect error code returned. Some settings may have been lost; other settings may not be "
                 "present. Please advise.")};
}

QStringList GridCaptions()
{
    return {Text("Power System: Grid Connection Module"), BuildLabel(), Text("Upload Power To Grid:"),
            Text("Grid Type:"), Text("Text")};
}

QStringList ReactionCaptions()
{
    // The description is joined from three pieces, with a garbled run of exactly 10 characters
    // between "For more i" and its tail.
    QStringList captions = {
        Text("Power System: Reaction Module"),
        BuildLabel(),
        Text("Reaction Schema:"),
        Text("This page controls the type of reaction attempted by this device. Individual advanced settings can "
             "only be changed by an administrator.") +
            Text(" For more i") + Garbled("¤¦§¨¬¯°±¶þ", 10) + Text(" overrun by oysters? No"),
        Text("Advanced Settings"),
        Text("Baumann Converter:"),
        Text("Starlight Constant:"),
        Text("Interdimensional Relay:"),
        Text("Port Settings:"),
        Text("Protocol Version:"),
        Text("Target Schema:")};
    // The six schema 1 values follow the eleven fixed captions, giving seventeen entries that open
    // on the passive values.
    for (const QString& value : AdvancedReactionValues(1))
        captions << value;
    return captions;
}

QStringList EmergencyCaptions()
{
    // The four labels after the paragraph follow EmergencyCycle's setting numbers 0 to 3.
    return {Text("Power System: Emergency Module"), BuildLabel(),
            Text("These settings determine the behavior of this base in the event of a critical malfunction. "
                 "Please choose these settings carefully: in the event of a real emergency it is highly unlikely "
                 "that you will have the time to come back, change the settings, and replay the emergency."),
            Text("Power Options:"), Text("Warning Siren:"), Text("Sensitivity:"), Text("Warning System:")};
}

QStringList PowerDistCaptions()
{
    // FaultPoliciesText also serves as the Power Menu's third item, so both show the same
    // paragraph.
    return {Text("Power System: Distribution Module"), BuildLabel(), FaultPoliciesText()};
}

QStringList AdvancedCaptions()
{
    // The Advanced page shows the access-denied text instead of any settings.
    return {Text("Power System: Advanced Module"), BuildLabel(), AdvancedWarningText()};
}

// ---- Value labels ----

std::optional<size_t> CaptionCycle::Next(const QString& caption) const
{
    // Returns the state after the matching caption, wrapping; with two states a match at 0 gives 1
    // and a match at 1 gives 0.
    for (size_t index = 0; index < states.size(); ++index) {
        if (states[index].caption == caption)
            return (index + 1) % states.size();
    }
    // A caption that matches no state gives unknownCaptionGives, which is empty for the reaction
    // schema and emergency cycles.
    return unknownCaptionGives;
}

const CaptionState& CaptionCycle::ForValue(int16_t value) const
{
    for (const CaptionState& state : states) {
        // The first state whose value matches wins; within each cycle here the values differ.
        if (state.value == value)
            return state;
    }
    // Any value that no state holds shows the otherValueShows state; every cycle in this file sets
    // that index inside its states, so at does not throw.
    return states.at(otherValueShows);
}

// kMessages pairs the enabled and disabled texts per check in the order electronics, ion beam,
// artilect, data core, grid safety, energy storage, spatial displacement, emergency systems, which
// is the index the check argument selects.
const CaptionCycle& StartupCheckCycle(int check)
{
    // The "enabled" and "disabled" texts of each check.
    static const std::array<std::pair<QString, QString>, 8> kMessages = {{
        {Garbled("¤ ÿ¦§ ±¬ þ×÷ ¨¯° ¶·¸ ¹º» ", 221),
         Text("Electronics check disabled. Who needs it, anyway? Either it works or it doesn't; you'll know if "
              "something is wrong.")},
        {Text("Ion beam check enabled. Auto-containment procedure initialized. Fail-safe circuit detected; see "
              "tachyon communications room for settings. Reliance on fail-safe is total: circuit must be present."),
         Text("Error: error loading error message.")},
        {Text("Artilect check enabled. Artilect not found; invalid system call. The system may be unstable; please "
              "advise."),
         Text("Artilect check disabled.")},
        {Text("Data core check enabled. System procedure checksum error. Please see your system administrator."),
         Text("Data core check disabled. No library link will be used. All settings adjustments must be made "
              "manually. Reference library will not be available.")},
        {Text("Grid safety check enabled. No grid safety check found. Using incompatible grid version."),
         Garbled("§¤ ¦Þ ¨þ ¬± ¯× °÷ ", 159)},
        {Text("Energy storage check enabled. The system may be corrupt; do not panic. All roads lead to Trantor."),
         Text("Energy storage check disabled. Circuit pattern valid.")},
        {Text("Spatial displacement check enabled. Build version matches checksum."),
         Text("Spatial displacement check disabled. Any damage due to spatial disruptions will not be covered under "
              "warranty. Please see your owner's manual for details.")},
        {Text("Emergency systems check enabled. Please see the tachyon communications room for more settings. Some "
              "messages may not be reliable."),
         Text("Emergency systems check disabled. They may work anyway but this is not guaranteed.")},
    }};
    // Built once on first use; kMessages, declared above it, is already initialised when the
    // lambda reads it.
    static const std::array<CaptionCycle, 8> kCycles = [] {
        std::array<CaptionCycle, 8> cycles;
        // Worked through: Next("ON") gives 1 and Next("OFF") gives 0; a stored flag other than -1
        // or 0 shows OFF with the disabled text.
        for (size_t index = 0; index < cycles.size(); ++index) {
            // "OFF" gives "ON"; any other caption gives "OFF".
            cycles[index] = {{{Text("ON"), Flag(true), kMessages[index].first},
                              {Text("OFF"), Flag(false), kMessages[index].second}},
                             1,
                             1};
        }
        return cycles;
    }();
    // Anything outside 0 to 7 raises before the array is read.
    if (check < 0 || check >= static_cast<int>(kCycles.size()))
        vb::Raise(vb::kSubscriptOutOfRange);
    return kCycles[static_cast<size_t>(check)];
}

const CaptionCycle& RuptureCycle()
{
    // Unlike the startup checks, an unknown caption moves to ON, and neither state carries a
    // message.
    static const CaptionCycle cycle{{{Text("ON"), Flag(true), {}}, {Text("OFF"), Flag(false), {}}}, 0, 1};
    return cycle;
}

const CaptionCycle& ConfinementCycle()
{
    // The label reads the opposite of the flag, and its message names the flag's new state.
    static const CaptionCycle cycle{
        {{Text("OFF"), Flag(true), Text("Confinement has been se") + Garbled("¤§¦¨¬±×÷þ¶", 41) + Text(" on")},
         {Text("ON"), Flag(false), Text("Confinement has bee") + Garbled("÷×±¬¨¦§¤", 14) + Text(" off")}},
        1,
        1};
    // A stored -1 shows OFF and the message ending in "on"; an unknown caption or stored value
    // lands on ON, flag 0.
    return cycle;
}

const CaptionCycle& ScalarProductionCycle()
{
    // An unknown caption or stored value lands on DISABLED.
    static const CaptionCycle cycle{{{Text("ENABLED"), Flag(true), {}}, {Text("DISABLED"), Flag(false), {}}}, 1, 1};
    return cycle;
}

const CaptionCycle& StabilizeCycle()
{
    // An unknown caption moves to YES, while an unknown stored value shows NO.
    static const CaptionCycle cycle{{{Text("YES"), Flag(true), {}}, {Text("NO"), Flag(false), {}}}, 0, 1};
    return cycle;
}

const CaptionCycle& GridUploadCycle()
{
    // Same layout as the stabilize cycle, with a message for each state.
    static const CaptionCycle cycle{
        {{Text("YES"), Flag(true), Text("All power generated by this reactor will be uploaded to the grid.")},
         {Text("NO"), Flag(false), Text("No power will be uploaded to the local power grid.")}},
        0,
        1};
    return cycle;
}

const CaptionCycle& GridTypeCycle()
{
    // An unknown caption or stored value lands on STATIC, with its grid-specification message.
    static const CaptionCycle cycle{
        {{Text("DYNAMIC"), Flag(true),
          Text("Before uploading power the plant will dynamically examine the grid to determine the optimal "
               "settings. Some areas, however, may not be powered due to corrupted system tables. If this is the "
               "case please contact your system administrator.")},
         {Text("STATIC"), Flag(false),
          Text("The power generated by this machine will be uploaded to the grid as defined in the 1.482.6 grid speci"
               "fication. It is assumed that the grid is fully operational and ready to reecive power.")}},
        1,
        1};
    return cycle;
}

const CaptionCycle& ReactionSchemaCycle()
{
    // Values 1 and 2 instead of flags; an unknown caption gives no next state, and any value other
    // than 1 shows ACTIVE.
    static const CaptionCycle cycle{{{Text("PASSIVE"), 1, {}}, {Text("ACTIVE"), 2, {}}}, std::nullopt, 1};
    return cycle;
}

const CaptionCycle& EmergencyCycle(int setting)
{
    // From CRITICAL SYSTEMS a click wraps to ALL SYSTEMS; an unknown stored value shows CRITICAL
    // SYSTEMS, index 2.
    static const CaptionCycle kPower{
        {{Text("ALL SYSTEMS"), 1, {}}, {Text("NO SYSTEMS"), 2, {}}, {Text("CRITICAL SYSTEMS"), 3, {}}},
        std::nullopt,
        2};
    static const CaptionCycle kOnOff{{{Text("OFF"), 1, {}}, {Text("ON"), 2, {}}}, std::nullopt, 1};
    static const CaptionCycle kSensitivity{{{Text("LOW"), 1, {}}, {Text("HIGH"), 2, {}}}, std::nullopt, 1};
    // setting follows EmergencyCaptions' labels: 0 power options, 1 warning siren, 2 sensitivity,
    // 3 warning system, with the siren and the warning system sharing one OFF/ON cycle.
    switch (setting) {
    case 0: return kPower;
    case 1:
    case 3: return kOnOff;
    case 2: return kSensitivity;
    default: vb::Raise(vb::kSubscriptOutOfRange);
    }
}

std::array<QString, 6> AdvancedReactionValues(int16_t schema)
{
    // Schema 1 is PASSIVE in ReactionSchemaCycle; any other number, not only 2, gets the active
    // values.
    if (schema == 1)
        return {Text("SYNCHRONOUS"), Text("FIXED 6.5358979"), Text("DISABLED"), Text("32384:62643"),
                Text("3.1415.92"), Text("UNUSED")};
    return {Text("DYNAMIC"), Text("HYBRID VARIABLE"), Text("ENABLED"), Text("FLOATING PORT"), Text("ERROR: NOT FOUND"),
            Text("KORSADE #9")};
}

// ---- Large scale production ----

QString ScalarProductionMessage(const QString& productionCaption)
{
    // productionCaption is appended as given, with no check of its contents.
    return Text("Scalar production settings saved. Current scalar production code: ") + productionCaption;
}

QString TeracycleMessage(int level, const QLocale& locale)
{
    // (level^5 x 10)^3.14; example: level 1 gives 10^3.14, about 1380.38, and level 2 gives
    // 320^3.14, roughly 73 million.
    const double teracycles = std::pow(std::pow(static_cast<double>(level), 5) * 10.0, 3.14);
    // The level is written with QString::number, but the teracycles with two decimals in the given
    // locale's own separators.
    return Text("Scalar production level saved. Currently selected level: ") + QString::number(level) +
           Text(". ") + locale.toString(teracycles, 'f', 2) +
           Text(" teracycles of Dodd-wavefront power will be produced at this level.");
}

// ---- Confinement frequencies ----

QString ConfineCode(int16_t level, int16_t frequency)
{
    CheckConfineIndex(level, frequency);
    // Subtracting one turns the 1-based indexes into array positions; level 3, frequency 2 reads
    // row 2, column 1.
    return Text(kConfineCodes[static_cast<size_t>(level - 1)][static_cast<size_t>(frequency - 1)]);
}

QString ConfineExcerpt(int16_t level, int16_t frequency)
{
    CheckConfineIndex(level, frequency);
    // Same checked indexing as ConfineCode, over the excerpt table.
    return Text(kConfineExcerpts[static_cast<size_t>(level - 1)][static_cast<size_t>(frequency - 1)]);
}

int16_t NextConfineFrequency(int16_t level, const QString& caption)
{
    // Each call compares with the codes of the given level, and ConfineCode raises first if the
    // level is out of range.
    if (caption == ConfineCode(level, 3))
        return 1;
    if (caption == ConfineCode(level, 1))
        return 2;
    // Frequency 3's code moves to 1, frequency 1's to 2, and frequency 2's code or any unknown
    // caption to 3.
    return 3;
}

}  // namespace power
