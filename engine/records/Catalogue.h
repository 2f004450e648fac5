#pragma once

#include "engine/records/BaseRecord.h"

#include <array>
#include <cstdint>
#include <string>

class ModText;

// Which record a data panel shows for a (panel, item) pair and the game state, and the body it shows. Nothing
// here touches a form: the data panel writes what the selection says.
namespace records {

// The panels that carry records, in the order a panel id is tested.
inline constexpr std::array<int16_t, 9> kRecordPanels = {1, 2, 4, 5, 7, 9, 11, 14, 20};

// The records of a panel; null for an id that carries none.
const std::vector<Record>* PanelRecords(int16_t panel);
const Record* FindRecord(int16_t panel, int16_t item);

// What a record's variant depends on.
struct RecordState {
    int16_t difficulty = 1;
    bool emergencyLights = false;
    bool powerPlantOn = false;
    const ModText* found = nullptr;  // the hidden records' flags; none given: every hidden record counts as filed
};

struct Selection {
    enum class Kind : uint8_t {
        Nothing,  // no record, or a record with nothing to show in this state
        File,     // a hidden record opened for the first time: file it instead of showing it
        Show,     // show the record's title, its links and `body`
    };
    Kind kind = Kind::Nothing;
    const Record* record = nullptr;  // for File and Show
    std::u16string body;             // for Show
};

Selection SelectRecord(const Record* record, const RecordState& state);
Selection SelectRecord(int16_t panel, int16_t item, const RecordState& state);

// The Variant bit of a difficulty: Easy, Medium, Hard, or any other stored value.
uint16_t DifficultyVariant(int16_t difficulty);

// The body made of the paragraphs that stand in the given difficulty and state bits (state 0: a record whose
// body does not depend on the plant), joined by an empty line, with the extra and single breaks and the
// trailing break the record's data asks for.
std::u16string BuildBody(const Record& record, uint16_t difficultyBit, uint16_t stateBit);

}  // namespace records
