#pragma once

#include "engine/render/renderers/line_renderer.h"

namespace tarnwick {

/// A ribbon behind its node, which starts at the node and ends where that was `time` seconds ago.
class TrailRenderer final : public LineRenderer {
public:
    /// For a node that is about to jump.
    void Clear();

    void Declare(Fields& fields) override;

    float time = 0.5f;
    float minDistance = 0.1f; ///< Between two corners of the ribbon.

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    std::vector<double> birthTimes; ///< Of `points`, the newest first.
};

} // namespace tarnwick
