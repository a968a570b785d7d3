/*
 * Draws every number from one Mersenne Twister, seeded from the system's random device until Seed
 * restarts it; from then on the same calls repeat the same numbers.
 */
#include "base/random.h"

#include <algorithm>
#include <random>

namespace tarnwick {

struct Random::Generator {
    std::mt19937 bits{std::random_device{}()};
};

Random::Random() : generator(std::make_unique<Generator>()) {}

// Defined here because the unique_ptr can delete a Generator only where that type is complete.
Random::~Random() = default;

void Random::Seed(std::uint32_t seed) {
    generator->bits.seed(seed);
}

int Random::Integer(int min, int max) {
    return std::uniform_int_distribution(std::min(min, max), std::max(min, max))(generator->bits);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, std::uniform_real_distribution<float>()(generator->bits));
}

} // namespace tarnwick
