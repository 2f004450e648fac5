#include "engine/communications/CommCodes.h"

#include "platform/VbError.h"

namespace comm {

namespace {

// Devices 0 to 6: four colours, then the palette grey in blocks 4 to 8 (an unentered block does not count).
constexpr Blocks FourColourCode(uint32_t b0, uint32_t b1, uint32_t b2, uint32_t b3)
{
    return {b0, b1, b2, b3, kGrey, kGrey, kGrey, kGrey, kGrey};
}

constexpr std::array<Blocks, 8> kDeviceCodes = {
    FourColourCode(kRed, kYellow, kRed, kBlue),     // Holograph Door
    FourColourCode(kRed, kRed, kGreen, kRed),       // Backup EMSA Unit
    FourColourCode(kRed, kBlue, kBlue, kYellow),    // Energy Storage
    FourColourCode(kRed, kYellow, kGreen, kGreen),  // Tachyon Receiver
    FourColourCode(kRed, kGreen, kYellow, kRed),    // Atmos Control
    FourColourCode(kRed, kRed, kGreen, kBlue),      // Nano Repair Lab
    FourColourCode(kRed, kYellow, kRed, kRed),      // Lower Dormitories
    // Vending Machines: eight colours, the middle block left empty.
    Blocks{kRed, kGreen, kRed, kOrange, kYellow, kGrey, kOrange, kBlue, kEmptyBlock},
};

// The Cafeteria Door's code holds digits no colour stands for; the desk knows it by its orange middle block.
constexpr int16_t kCafeteriaDoor = 8;

constexpr Blocks kOldCoordinateBlocks = {kRed, kBlue, kGreen, kBlue, kYellow, kYellow, kBlue, kGreen, kGrey};
constexpr Blocks kCurrentCoordinateBlocks = {kRed, kBlue, kGreen, kBlue, kBlue, kYellow, kRed, kGreen, kGrey};

}  // namespace

std::optional<int16_t> DecodeGrid(const Blocks& blocks)
{
    for (size_t device = 0; device < kDeviceCodes.size(); ++device) {
        if (blocks == kDeviceCodes.at(device))
            return static_cast<int16_t>(device);
    }
    if (blocks.at(8) == kOrange)
        return kCafeteriaDoor;
    return std::nullopt;
}

Destination DecodeDestination(const Blocks& blocks)
{
    if (blocks == kOldCoordinateBlocks)
        return Destination::OldCoordinate;
    if (blocks == kCurrentCoordinateBlocks)
        return Destination::CurrentCoordinate;
    return Destination::Invalid;
}

Entry EnterColour(int16_t cursor)
{
    // The cursor is the form's own and stays in 0..8; anything else is a fault to report, not a block to write.
    if (cursor < 0 || cursor > 8)
        vb::Raise(9);
    const int16_t next = cursor + 1 > 8 ? int16_t{0} : static_cast<int16_t>(cursor + 1);
    return {cursor, next};
}

}  // namespace comm
