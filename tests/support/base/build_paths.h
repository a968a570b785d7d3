#pragma once

#include <filesystem>
#include <string_view>

/// Where this build's files lie.
namespace tarnwick::BuildPaths {

/// The sample game's sources.
std::filesystem::path Content();

/// The packed sample, with package/ and cdn/. Tests that read it depend on the target `sample`.
std::filesystem::path Sample();

std::filesystem::path Program(std::string_view name);

} // namespace tarnwick::BuildPaths
