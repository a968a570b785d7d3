#pragma once

#include "base/image.h"
#include "engine/render/assets/mesh.h"
#include "harness/bench.h"
#include "support/engine/engine_fixture.h"

// For benchmarks that draw, and their baseline of bare GL.
namespace tarnwick {

inline constexpr int screenWidth = 1280;
inline constexpr int screenHeight = 720;
inline constexpr int framesTimed = 20;

struct Stage : Bench::Rig<EngineFixture> {
    Stage() : Rig(EngineOptions{.width = screenWidth, .height = screenHeight}) {}

    using EngineFixture::RunFrames;
};

/// It shows a sprite's pixel as one of the screen, from the bottom left.
void AddScreenCamera();

/// Times each frame until the driver has drawn it.
void TimeFrames(benchmark::State& state, const std::function<void(int frame)>& draw);

/// Times a loop that draws, from one buffer, the blended quads that `fill` gives in pixels.
void TimeBareQuads(benchmark::State& state, const Image& texture, int quadCount,
                   const std::function<void(std::span<Vertex>, int frame)>& fill);

} // namespace tarnwick
