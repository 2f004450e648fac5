#pragma once

#include "engine/Palette.h"
#include <array>
#include <cstdint>
#include <optional>

// The colour codes of the communications centre: nine blocks, read as four groups of two (blocks 0-1, 2-3, 4-5,
// 6-7) and a middle block 8. A code names either a destination coordinate or a device for the electrical grid.
namespace comm {

// Colours as the game holds them in numbers, red + 256 x green + 65536 x blue.
inline constexpr uint32_t kRed = palette::kRed;
inline constexpr uint32_t kYellow = palette::kYellow;
inline constexpr uint32_t kBlue = palette::kBlue;
inline constexpr uint32_t kGreen = palette::kGreen;
inline constexpr uint32_t kGrey = palette::kGrey;
inline constexpr uint32_t kOrange = palette::kOrange;
// A block nothing has been entered into: darker than the palette's grey, and no palette colour.
inline constexpr uint32_t kEmptyBlock = palette::kDarkGrey;

// The palette squares lblColorBlock(0..5) in index order.
inline constexpr std::array<uint32_t, 6> kPalette = {kRed, kYellow, kBlue, kGreen, kGrey, kOrange};

using Blocks = std::array<uint32_t, 9>;

// The device (0 to 8, as strGridDevice) whose code the blocks hold, tried in device order; none when no code
// matches.
std::optional<int16_t> DecodeGrid(const Blocks& blocks);

enum class Destination { Invalid, OldCoordinate, CurrentCoordinate };
Destination DecodeDestination(const Blocks& blocks);

inline constexpr const char* kOldCoordinate = "0466 8729 5749 4386";
inline constexpr const char* kCurrentCoordinate = "4912 6458 2785 6465";

// Where the next colour goes and what it is, once a colour is entered: the block filled, and the cursor that
// follows it (after block 8 the entry starts again at block 0).
struct Entry {
    int16_t block;
    int16_t nextCursor;
};
Entry EnterColour(int16_t cursor);

}  // namespace comm
