#pragma once

#include <cstdint>
#include <memory>

#include "base/single.h"

namespace tarnwick {

/// The only source of random numbers. Not for secrets.
class Random : public Single<Random> {
public:
    Random();
    ~Random();

    void Seed(std::uint32_t seed);

    /// Both ends are included, and may come in either order.
    int Integer(int min, int max);
    float Range(float min, float max);

private:
    struct Generator;
    std::unique_ptr<Generator> generator;
};

} // namespace tarnwick
