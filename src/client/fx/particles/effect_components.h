#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Material;

// The small components that effect templates carry.

/// Scales the particles of the systems on and below its object, once, before its first frame.
class ParticleScale final : public Component {
public:
    void Declare(Fields& fields) override;

    float scaleSize = 1;

private:
    void OnStart() override;
};

/// The places on a model where effects are hung. Asking for one that it lacks logs an error.
class HangPoints final : public Component {
public:
    Ref<Node> GetHangPointByIndex(int index) const;
    Ref<Node> GetHangPointByName(std::string_view name) const;

    void Declare(Fields& fields) override;

    std::vector<Ref<Node>> hangPoints;
};

/// Keeps an effect inside a band of heights in the world, such as the window of a list.
class ExpeditionParticle final : public Component {
public:
    /// Sets the shared materials, and so all their users.
    void SetWorldSide(float minY, float maxY);
};

/// Older templates carry it. It holds its lists, and has nothing left to fix.
class FixShader final : public Component {
public:
    void Fix() {}
    void Declare(Fields& fields) override;

    std::vector<Ref<Material>> thisMaterial;
    std::vector<std::string> shaders;
};

/// Scrolls the main texture of its renderer, by a fixed step each frame.
class test_uv final : public Component {
public:
    void Declare(Fields& fields) override;

    float x1speed = 0;
    float y1speed = 0;

private:
    void OnUpdate() override;

    Vector2 v1;
};

} // namespace tarnwick
