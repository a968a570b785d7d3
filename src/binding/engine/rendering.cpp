/*
 * Binds cameras and the renderers whose output they draw. `BindRenderers` registers `Renderer`
 * first, with the materials and sorting that the mesh, sprite and line renderers inherit. The
 * materials, meshes, sprites and render targets that these refer to are bound by
 * `BindRenderAssets`, which `BindEngine` calls just before.
 */
#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/render_target.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace tarnwick {

namespace {

void BindCamera(Binder& binder) {
    // The enum is nested in `Camera`, but scripts see it under the flat name `CameraClear`.
    binder.Enum<Camera::Clear>("CameraClear", "What a camera clears before it draws.");
    // `StoredFields` takes its list from `Camera` itself, so the fields in that list are not
    // repeated here. `main` can be nil, as no camera need be running or tagged. Viewport points
    // are fractions of the target and screen points are pixels: on a target of 800 by 600, the
    // viewport point (0.5, 0.5) is the screen point (400, 300). `Render` also works for a camera
    // that is switched off, which suits drawing into a `target` on demand.
    binder.Class<Camera, Component>("Camera")
        .Doc("Draws the layers of its culling mask, in order of depth, onto the screen or a render "
             "target.")
        .StaticProperty<&Camera::Main>(
            "main", "the first running camera whose object has the tag \"MainCamera\", or nil")
        .StaticProperty<&Camera::All>("all", "the running cameras, lowest depth first")
        .StoredFields(Camera::StoredFields())
        .Field<&Camera::target>("target", "the screen when nil")
        .Property<&Camera::PixelWidth>("pixelWidth", "of its target")
        .Property<&Camera::PixelHeight>("pixelHeight", "of its target")
        .Property<&Camera::Aspect>("aspect")
        .Method<&Camera::Render>("Render", "draws now, whether it runs or not")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint",
                                               "viewport points run from 0 to 1 from the bottom "
                                               "left; z is the distance in front of the camera")
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint",
                                               "viewport points run from 0 to 1 from the bottom "
                                               "left; z is the distance in front of the camera")
        .Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint",
                                                "screen points are in pixels from the bottom left")
        .Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint",
                                                "screen points are in pixels from the bottom left")
        .Method<&Camera::WorldToScreenPoint>(
            "WorldToScreenPoint",
            "in pixels from the bottom left; z is the distance in front of the camera")
        .Method<&Camera::ScreenToWorldPoint>(
            "ScreenToWorldPoint",
            "from pixels from the bottom left; z is the distance in front of the camera")
        .Method<&Camera::ViewportPointToRay>("ViewportPointToRay", "from the near plane")
        .Method<&Camera::ScreenPointToRay>("ScreenPointToRay", "from the near plane");
}

void BindRenderers(Binder& binder) {
    // Reading `instanceMaterial` has an effect: it gives the renderer its own copy. If ten
    // renderers share a material, a colour set through `sharedMaterial` shows on all ten, while
    // one set through `instanceMaterial` shows on one and the other nine go on sharing. A script
    // that only wants to look should read the shared one, which makes no copy. The copies end with
    // their renderer, so a script should not keep one for use elsewhere.
    binder.Class<Renderer, Component>("Renderer")
        .Doc("What draws a component's object: its materials and its sorting.")
        .Property<&Renderer::InstanceMaterial>("instanceMaterial",
                                               "of the first slot, a copy of its own from now on")
        .Property<&Renderer::InstanceMaterials>("instanceMaterials",
                                                "first puts a copy of its own in each slot that "
                                                "has none; the copies end with the renderer")
        .Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>(
            "sharedMaterial", "of the first slot; changing it changes it for all its users")
        .Property<&Renderer::SharedMaterials, &Renderer::SetSharedMaterials>(
            "sharedMaterials", "one a slot; changing one changes it for all its users")
        .Property<&Renderer::SortingLayerName, &Renderer::SetSortingLayerName>(
            "sortingLayer",
            "\"Background\", \"Default\", \"Animation\", \"Effect\" or \"Foreground\"")
        .Field<&Renderer::sortingOrder>("sortingOrder")
        .Property<&Renderer::GetBounds>("bounds", "in the world");

    // Holds the mesh apart from the renderer, so a script swaps the shape here and the materials
    // on the `MeshRenderer`.
    binder.Class<MeshFilter, Component>("MeshFilter")
        .Doc("Gives its object's renderer the mesh to draw.")
        .Field<&MeshFilter::mesh>("mesh");
    // Has no members of its own: the mesh comes from the `MeshFilter` on the same object, the
    // materials and sorting from `Renderer`.
    binder.Class<MeshRenderer, Renderer>("MeshRenderer")
        .Doc("Draws its object's mesh with its materials.");

    // Carries its sprite itself and needs no `MeshFilter`. Its `color` belongs to this renderer,
    // so changing it does not touch a shared material.
    binder.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Doc("Draws a sprite in the scene.")
        .Field<&SpriteRenderer::sprite>("sprite")
        .Field<&SpriteRenderer::color>("color")
        .Field<&SpriteRenderer::flipX>("flipX")
        .Field<&SpriteRenderer::flipY>("flipY");

    // `TrailRenderer` derives from this class, so its scripts also see these fields.
    // `isInWorldSpace` decides what the points mean: with the node at (5, 0, 0), unturned and at
    // scale one, the point (1, 0, 0) is drawn at x = 1 in world space and at x = 6 otherwise.
    binder.Class<LineRenderer, Renderer>("LineRenderer")
        .Doc("Draws a line through points, of a width and colour that change along it.")
        .Field<&LineRenderer::points>("points")
        .Field<&LineRenderer::isInWorldSpace>("isInWorldSpace",
                                              "otherwise the points move with its node")
        .Field<&LineRenderer::startWidth>("startWidth")
        .Field<&LineRenderer::endWidth>("endWidth")
        .Field<&LineRenderer::startColor>("startColor")
        .Field<&LineRenderer::endColor>("endColor");
}

} // namespace

void BindRendering(Binder& binder) {
    BindCamera(binder);
    BindRenderers(binder);
}

} // namespace tarnwick
