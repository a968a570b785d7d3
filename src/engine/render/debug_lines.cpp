/*
 * Keeps a list of coloured lines and draws each as a quad one pixel wide. `Add` stamps a line with
 * the game time at which it ends, `Submit` builds the quads anew for each camera, and a handler in
 * the `Present` phase drops the lines whose time is up.
 */
#include "engine/render/debug_lines.h"

#include "base/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/assets/material.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace tarnwick {

DebugLines::DebugLines() : material(Material::DefaultForSprites()) {
    frameEnd = FrameLoop::Instance().On(FramePhase::Present, [this] {
        const double now = Clock::Instance().GameTime();
        // A line of 0 seconds ends at the time it was added, so the first pass after that removes
        // it.
        std::erase_if(lines, [&](const Line& line) { return line.endTime <= now; });
    });
    StartDrawing();
}

void DebugLines::Add(Vector3 from, Vector3 to, Color color, float seconds) {
    lines.push_back({from, to, color.ToBytes(), Clock::Instance().GameTime() + seconds});
}

void DebugLines::Submit(DrawList& list) {
    if (lines.empty() || !list.ShowsLayer(0)) return;
    const Camera& camera = list.GetCamera();
    const DrawItem item{.material = material.Get(), .renderQueue = Queues::overlay};
    for (const Line& line : lines) {
        const Vector3 from = camera.WorldToScreenPoint(line.from);
        const Vector3 to = camera.WorldToScreenPoint(line.to);
        // The line's direction on the screen, turned by 90 degrees and cut to one pixel: from (0,
        // 0) to (10, 0) it is (0, 1). Its z is 0, so the shifted corners keep their distance from
        // the camera.
        const Vector3 pixelAcross = Normalized({from.y - to.y, to.x - from.x, 0});
        const std::span<Vertex> quad = list.AddQuads(item, 1);
        quad[0] = {line.from, {}, line.color};
        quad[1] = {camera.ScreenToWorldPoint(from + pixelAcross), {}, line.color};
        quad[2] = {camera.ScreenToWorldPoint(to + pixelAcross), {}, line.color};
        quad[3] = {line.to, {}, line.color};
    }
}

} // namespace tarnwick
