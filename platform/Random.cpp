#include "platform/Random.h"

#include "platform/Clock.h"

#include <cstring>

namespace vb {

void Randomize()
{
    RandomNumbers::Get().Seed(Timer());
}

float Rnd()
{
    return RandomNumbers::Get().Next();
}

void LinearRandom::Seed(double seed)
{
    // Fold all bits of the seed into the 24-bit state, so nearby seeds give different sequences.
    uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const auto folded = static_cast<uint32_t>(bits ^ (bits >> 24) ^ (bits >> 48));
    state_ = (state_ ^ folded) & 0xFFFFFFu;
}


float LinearRandom::Next()
{
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace vb
