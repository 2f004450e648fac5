#pragma once

#include "platform/Seam.h"

#include <cstdint>

namespace vb {

class RandomSource {
public:
    static constexpr const char* kSeamName = "random numbers";
    virtual ~RandomSource() = default;
    virtual void Seed(double seed) = 0;
    // The next number in [0, 1).
    virtual float Next() = 0;
};

using RandomNumbers = Seam<RandomSource>;

// Seeds the generator from the clock's seconds since midnight.
void Randomize();
float Rnd();

// The game's own generator: a 24-bit linear congruential sequence, cheap and repeatable for a seed.
class LinearRandom final : public RandomSource {
public:
    void Seed(double seed) override;
    float Next() override;

private:
    uint32_t state_ = 0x50000;
};

}  // namespace vb
