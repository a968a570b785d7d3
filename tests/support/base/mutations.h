#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// Spoils good input as a bad link, a bad disk or a hostile peer would: flipped bits, bytes that
/// parsers care about, cuts, repeats and inserts. It draws on the seeded random source, so a test
/// meets the same variants on every run.
std::string Mutate(std::string_view original);

} // namespace tarnwick
