/*
 * Keeps the destroyers on a stack and runs them from the top until none is left.
 */
#include "base/single.h"

#include <vector>

namespace tarnwick {

namespace {
constinit std::vector<void (*)()> destroyers;
}

void detail::AtSinglesTearDown(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void TearDownSingles() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Taken off before it runs, since a destructor may make another instance and so push a
        // destroyer.
        destroyers.pop_back();
        destroy();
    }
}

} // namespace tarnwick
