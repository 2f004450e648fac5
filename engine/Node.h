#pragma once

#include <cstdint>

namespace engine {

// A node of the walking graph: an area, a position inside it and a heading (1 N, 2 E, 3 S, 4 W, 5 NE, 6 SE,
// 7 SW, 8 NW).
struct Node {
    int16_t world;
    int16_t position;
    int16_t heading;

    bool operator==(const Node&) const = default;
};

}  // namespace engine
