/*
 * Turns a (panel, item) pair and the game state into what a data panel shows. PanelRecords picks a
 * panel's table and FindRecord scans it. SelectRecord then answers File for a hidden record whose
 * found flag is still false. Otherwise it asks StateVariant for a state bit, maps the difficulty
 * through DifficultyVariant, and lets BuildBody join the paragraphs that StandsIn those two bits.
 * Nothing here keeps state between calls, and a Selection's record pointer points into the table
 * PanelRecords returned.
 */
#include "engine/records/Catalogue.h"

#include "engine/ModText.h"

namespace records {

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";
constexpr uint16_t kStateBits = kFirstState | kSecondState;

// A paragraph that names no difficulty stands in every difficulty, and one that names no state in both states.
bool StandsIn(const Paragraph& paragraph, uint16_t difficultyBit, uint16_t stateBit)
{
    const uint16_t difficulties = paragraph.shownIn & kAnyDifficulty;
    const uint16_t states = paragraph.shownIn & kStateBits;
    // Example: a paragraph marked kEasy | kMedium has difficulties 3, and with difficultyBit kHard
    // (4) the test 3 & 4 is 0, so it is dropped. The default kEveryVariant gives 0xF here and fits
    // every difficulty.
    const bool difficultyFits = difficulties == 0 || (difficulties & difficultyBit) != 0;
    // A stateBit of 0 comes from a record without a state rule, so its paragraphs' state bits are
    // ignored; kEveryVariant carries both state bits and fits either state.
    const bool stateFits = states == 0 || stateBit == 0 || (states & stateBit) != 0;
    return difficultyFits && stateFits;
}

// The state bit the game state chooses for the record; 0 for a record without state variants, and nullopt when
// the record has nothing to show in this state.
std::optional<uint16_t> StateVariant(const Record& record, const RecordState& state)
{
    switch (record.stateRule) {
    case StateRule::None:
        return uint16_t{0};
    case StateRule::PlantStatus:
        if (state.emergencyLights)
            return uint16_t{kFirstState};
        if (state.powerPlantOn)
            return uint16_t{kSecondState};
        // With neither lights nor plant, SelectRecord turns this into Kind::Nothing; the lights
        // are tested first, so they win when both flags are set.
        return std::nullopt;
    case StateRule::ArtilectStatus:
        return uint16_t{state.powerPlantOn ? kSecondState : kFirstState};
    }
    return std::nullopt;
}

}  // namespace

const std::vector<Record>* PanelRecords(int16_t panel)
{
    switch (panel) {
    case 1:
        return &EntranceAirlockRecords();
    case 2:
        return &SecuredLaboratoryRecords();
    case 4:
        return &BaseCafeteriaRecords();
    case 5:
        return &EnergyPlantRecords();
    case 7:
        return &ArtilectResearchRecords();
    case 9:
        return &CommunicationsCenterRecords();
    case 11:
        return &WormholeResearchRecords();
    case 14:
        return &WormholeSystemRecords();
    case 20:
        return &ExperimentalLaboratoryRecords();
    default:
        return nullptr;
    }
}

const Record* FindRecord(int16_t panel, int16_t item)
{
    const std::vector<Record>* table = PanelRecords(panel);
    if (!table)
        return nullptr;
    // This is a linear scan: when two records share an item the first in the table wins, and an
    // item absent from the table yields null.
    for (const Record& record : *table)
        if (record.item == item)
            return &record;
    return nullptr;
}

uint16_t DifficultyVariant(int16_t difficulty)
{
    switch (difficulty) {
    case 0:
        return kEasy;
    case 1:
        return kMedium;
    case 2:
        return kHard;
    // Every value but 0, 1 or 2, such as -1 or 3, shares this one bit.
    default:
        return kOtherDifficulty;
    }
}

std::u16string BuildBody(const Record& record, uint16_t difficultyBit, uint16_t stateBit)
{
    std::u16string body;
    bool first = true;
    for (const Paragraph& paragraph : record.paragraphs) {
        if (!StandsIn(paragraph, difficultyBit, stateBit))
            continue;
        // The body never starts with a break, whichever paragraph opens it in this variant.
        if (!first) {
            // Worked example: after paragraph A, a paragraph with extraBreaksBefore 1 gets 1 + 1 +
            // 1 = three CR LF, and a following one with singleBreakBefore and no extras gets one.
            // The breaks of a skipped paragraph are never written.
            for (int extra = 0; extra < paragraph.extraBreaksBefore; ++extra)
                body += kLineBreak;
            body += kLineBreak;
            if (!paragraph.singleBreakBefore)
                body += kLineBreak;
        }
        body += paragraph.text;
        first = false;
    }
    // Added even when no paragraph stood in, so such a body is just two CR LF.
    if (record.trailingBreak) {
        body += kLineBreak;
        body += kLineBreak;
    }
    return body;
}

Selection SelectRecord(const Record* record, const RecordState& state)
{
    Selection selection;
    if (!record)
        return selection;
    selection.record = record;
    // Filing is tested only when found flags are given, and before the state rule, so an unfound
    // hidden record is filed even in a state that shows nothing. Nothing here sets the flag, so
    // the same flags give File again.
    if (record->filing && state.found && !(state.found->*record->filing->foundFlag)) {
        selection.kind = Selection::Kind::File;
        return selection;
    }
    const std::optional<uint16_t> stateBit = StateVariant(*record, state);
    if (!stateBit) {
        // Cleared so that Kind::Nothing carries no record.
        selection.record = nullptr;
        return selection;
    }
    selection.kind = Selection::Kind::Show;
    selection.body = BuildBody(*record, DifficultyVariant(state.difficulty), *stateBit);
    return selection;
}

Selection SelectRecord(int16_t panel, int16_t item, const RecordState& state)
{
    return SelectRecord(FindRecord(panel, item), state);
}

}  // namespace records
