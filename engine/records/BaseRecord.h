#pragma once

#include "engine/ModText.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The records of the base's data panels as data: one table per panel, each in the file named after its panel.
// Code never builds or changes a record's text; it only picks the paragraphs that stand in the current variant
// and joins them.
namespace records {

// The variants a paragraph stands in, as a mask. Difficulty: Easy, Medium, Hard or any other stored value.
// A record whose variant depends on the plant (its `stateRule` says which) marks its paragraphs with the two
// state bits; a paragraph that names no state bit stands in both.
enum Variant : uint16_t {
    kEasy = 1u << 0,
    kMedium = 1u << 1,
    kHard = 1u << 2,
    kOtherDifficulty = 1u << 3,
    kAnyDifficulty = kEasy | kMedium | kHard | kOtherDifficulty,
    kFirstState = 1u << 4,   // PlantStatus: emergency lights on; ArtilectStatus: plant off
    kSecondState = 1u << 5,  // PlantStatus: plant on, lights off; ArtilectStatus: plant on
    kEveryVariant = 0xFFFFu,
};

// Which game state chooses between a record's two state variants.
enum class StateRule : uint8_t {
    None,
    PlantStatus,     // first state when the emergency lights are on, else second when the plant runs, else nothing
    ArtilectStatus,  // first state when the plant is off, else second
};

struct Paragraph {
    std::u16string_view text;
    uint16_t shownIn = kEveryVariant;  // a mask of Variant bits
    uint8_t extraBreaksBefore = 0;     // empty lines more before the paragraph (one CR LF each)
    bool singleBreakBefore = false;    // joined to the one before by a single CR LF (the Born/Died lines)
};

struct Link {
    std::u16string_view caption;
    int16_t target;  // the item of the same panel the link opens
};

// A record filed by its first opening and shown only on a later one.
struct Filing {
    bool ModText::* foundFlag;
    int16_t fileLocation;  // the panel whose place the filing sequence names
};

struct Record {
    int16_t item;
    std::u16string_view title;
    std::vector<Link> links = {};  // zero to three, in the order of lblRelated(1..3)
    std::vector<Paragraph> paragraphs;
    StateRule stateRule = StateRule::None;
    std::optional<Filing> filing = {};
    bool trailingBreak = false;  // the body ends with CR LF CR LF after its last paragraph
};

// One table per panel, items ascending.
const std::vector<Record>& EntranceAirlockRecords();         // panel 1
const std::vector<Record>& SecuredLaboratoryRecords();       // panel 2
const std::vector<Record>& BaseCafeteriaRecords();           // panel 4
const std::vector<Record>& EnergyPlantRecords();             // panel 5
const std::vector<Record>& ArtilectResearchRecords();        // panel 7
const std::vector<Record>& CommunicationsCenterRecords();    // panel 9
const std::vector<Record>& WormholeResearchRecords();        // panel 11
const std::vector<Record>& WormholeSystemRecords();          // panel 14
const std::vector<Record>& ExperimentalLaboratoryRecords();  // panel 20

}  // namespace records
