/*
 * Builds small scenes whose pixels can be worked out by hand, and reads them back. The Add helpers
 * put one new object per call into the scene and return its component, which a test may go on
 * changing until Drawn() runs a frame and reads a pixel. A first camera comes with the fixture, so
 * a test only adds what it wants to see.
 */
#pragma once

#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/pixels.h"

namespace tarnwick {

/// A camera that shows the square from -1 to 1, on a screen of 128 pixels a side.
class RenderFixture : public EngineFixture {
protected:
    static constexpr Color red{1, 0, 0};
    static constexpr Color green{0, 1, 0};
    static constexpr Color blue{0, 0, 1};

    template <class T>
    static Ref<T> Add(Vector3 position = {}) {
        SceneObject& object = SceneObject::Create("Thing");
        object.GetNode().SetPosition(position);
        return object.AddComponent<T>();
    }

    static Ref<Camera> AddCamera() {
        // The view is along +z, so of two things the one with the smaller z is nearer. A size of 1
        // is half the height, which gives 64 pixels a unit: pixel (96, 80) shows the point (0.5,
        // 0.25).
        const Ref<Camera> added = Add<Camera>({0, 0, -10});
        added->isOrthographic = true;
        added->orthographicSize = 1;
        return added;
    }

    /// One unit across.
    Ref<SpriteRenderer> AddSprite(Color color, Vector3 position = {}) {
        // Made on first use and then shared, so that sprites in a row can go into one draw call.
        // Its 100 pixels make one unit: at the origin it covers pixels 32 to 96.
        if (!square) square = Asset::Create<Sprite>(Texture::White(), Rect{0, 0, 100, 100});
        const Ref<SpriteRenderer> renderer = Add<SpriteRenderer>(position);
        renderer->sprite = square;
        renderer->color = color;
        return renderer;
    }

    static Ref<MeshRenderer> AddMesh(const Ref<Mesh>& mesh, const Ref<Material>& material,
                                     Vector3 position = {}) {
        const Ref<MeshRenderer> renderer = Add<MeshRenderer>(position);
        renderer->Owner().AddComponent<MeshFilter>()->mesh = mesh;
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    static Ref<Mesh> Primitive(const std::string& name) {
        return AssetLibrary::Instance().LoadBuiltin<Mesh>("Meshes/" + name);
    }

    static Ref<Material> Plain(Color color) {
        const Ref<Material> material = Material::FromShader(Shaders::color);
        material->SetMainColor(color);
        return material;
    }

    /// Red and green below, blue and white above.
    static Image Quarters() {
        Image image(2, 2);
        image.pixels = {red.ToBytes(), green.ToBytes(), blue.ToBytes(), Color::white.ToBytes()};
        return image;
    }

    /// Runs a frame first.
    Color32 Drawn(int x = 64, int y = 64) {
        RunFrames();
        return ScreenPixel(x, y);
    }

    Ref<Camera> camera = AddCamera();
    Ref<Sprite> square;
};

} // namespace tarnwick
