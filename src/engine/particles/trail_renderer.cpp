#include "engine/particles/trail_renderer.h"

#include "base/clock.h"
#include "engine/object/fields.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {
const Registration<TrailRenderer> registration;
}

void TrailRenderer::Clear() {
    points.clear();
    birthTimes.clear();
}

void TrailRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("time", time);
    fields("minDistance", minDistance);
}

void TrailRenderer::OnLateUpdate() {
    const double now = Clock::Instance().GameTime();
    while (!birthTimes.empty() && now - birthTimes.back() > time) birthTimes.pop_back();
    points.resize(birthTimes.size());

    // The first point follows the node until it is far enough from the second to be left behind.
    if (points.size() < 2 || distance(points[0], points[1]) >= minDistance) {
        points.emplace(points.begin());
        birthTimes.emplace(birthTimes.begin());
    }
    points.front() = GetNode().Position();
    birthTimes.front() = now;
}

void TrailRenderer::OnDisable() {
    LineRenderer::OnDisable();
    Clear();
}

} // namespace tarnwick
