#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/color.h"

namespace tarnwick {

/// The shape of a widget: quads in its own space.
class QuadList {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color32 color;
    };

    /// Bottom left, top left, top right, bottom right.
    using Quad = std::array<Corner, 4>;

    /// The quad may be changed until the next one is added.
    Quad& Add(const Rect& area, const Rect& uv, Color32 color) {
        const auto corner = [&](float x, float y) {
            return Corner{area.Min() + area.Size() * Vector2(x, y),
                          uv.Min() + uv.Size() * Vector2(x, y), color};
        };
        return quads.emplace_back(Quad{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }

    void Add(const Quad& quad) { quads.push_back(quad); }
    void Clear() { quads.clear(); }

    std::span<const Quad> Quads() const { return quads; }
    std::span<Quad> Quads() { return quads; }

private:
    std::vector<Quad> quads;
};

} // namespace tarnwick
