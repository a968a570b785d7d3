#pragma once

#include <vector>

#include "base/color.h"
#include "base/signal.h"
#include "base/single.h"
#include "engine/object/ref.h"
#include "engine/render/drawable.h"

namespace tarnwick {

class Material;

/// Thin lines in the world for developers, drawn by every camera that shows the default layer.
class DebugLines final : public Single<DebugLines>, private Drawable {
public:
    DebugLines();

    /// For that much game time, and at least for this frame.
    void Add(Vector3 from, Vector3 to, Color color, float seconds = 0);

private:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color32 color;
        double endTime;
    };

    void Submit(DrawList& list) override;

    std::vector<Line> lines;
    Ref<Material> material;
    Subscription frameEnd;
};

} // namespace tarnwick
