#pragma once

#include <filesystem>

#include "engine/render/assets/material.h"
#include "engine/render/assets/render_target.h"

namespace tarnwick {

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Drawing and reading outside the cameras. An empty target is the screen, which keeps its picture
/// until the next frame's cameras draw.
namespace Graphics {

inline constexpr int allPasses = -1;

/// Covers `destination` with `source`: as a plain copy, or as the main texture of `material`.
void Blit(Texture& source, const Ref<RenderTarget>& destination,
          const Ref<Material>& material = nullptr, int pass = allPasses);

/// What lies outside the target reads as clear.
Image ReadPixels(const Ref<RenderTarget>& target, int x, int y, int width, int height);
Image ReadScreen();

/// Writes the screen as PNG when this frame ends. A failure is logged.
void SaveScreenshot(std::filesystem::path path);

/// Counted since the cameras last began a frame.
FrameStatistics Statistics();

/// How many textures, buffers, programs and the like the driver holds for us, for finding leaks.
int GpuObjectCount();

} // namespace Graphics

} // namespace tarnwick
