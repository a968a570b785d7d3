#pragma once

#include <vector>

#include "base/signal.h"
#include "base/single.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Light that has been worked out beforehand. Shaders see the two textures as "_Lightmap" and
/// "_LightmapDirection", and one that is missing as white.
struct Lightmap {
    void Declare(Fields& fields);

    Ref<Texture> color;
    Ref<Texture> direction;
};

/// The lightmaps of the scene, of which a `MeshRenderer` picks one by its index. They go with the
/// scene.
class Lightmaps : public Single<Lightmaps> {
public:
    Lightmaps();

    std::vector<Lightmap> entries;

private:
    Subscription sceneWatch;
};

/// Brings the lightmaps that are stored with a scene.
class BakedLight final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;

    std::vector<Lightmap> lightmaps;
};

} // namespace tarnwick
