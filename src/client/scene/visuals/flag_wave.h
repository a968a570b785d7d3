#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class MeshFilter;
class MeshRenderer;
class Texture;

/// A cloth of 0.72 by 0.8 in its node's xz plane, which waves along y. It hangs from its far edge.
class FlagWave final : public Component {
public:
    /// The cloth's texture, and the emblem on it.
    void SetFlag(const Ref<Texture>& flagBgTex, const Ref<Texture>& flagTex);

    /// The cloth's alone.
    void SetFlag(const Ref<Texture>& flagTex);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<MeshFilter> meshFilter;
    Ref<MeshRenderer> meshRenderer;
};

} // namespace tarnwick
