/*
 * Binds ray casts, the colliders they meet and the character controller. A ray goes from the
 * script through the local `Raycast` helper to the physics instance, and its hit comes back as an
 * object of its own or as nil.
 */
#include "engine/physics/physics.h"

#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/assets/mesh.h"

namespace tarnwick {

namespace {

/// Nil for a miss.
std::shared_ptr<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                    std::optional<LayerMask> layers) {
    // A mask left out becomes a default `LayerMask`, which must therefore stand for all layers, as
    // the script's help text promises.
    const auto hit = Physics::Instance().Raycast(ray, maxDistance, layers.value_or(LayerMask{}));
    // The hit is copied to the heap because the optional ends with this call, while a script may
    // keep its result for longer. The null pointer becomes nil in the script.
    return hit ? std::make_shared<RaycastHit>(*hit) : nullptr;
}

} // namespace

void BindPhysics(Binder& binder) {
    binder.Static("Physics")
        .Doc("Casts rays against the colliders of the scene.")
        .Function<&Raycast>("Raycast", "the ray, how far it reaches and the layers it meets (all "
                                       "when left out); the nearest hit, or nil");
    binder.Class<RaycastHit>("RaycastHit")
        .Doc("Where a ray met a collider.")
        .ReadOnlyField<&RaycastHit::collider>("collider")
        .ReadOnlyField<&RaycastHit::point>("point")
        .ReadOnlyField<&RaycastHit::distance>("distance");

    // Adds no members of its own; it is the common base of the mesh and box colliders.
    binder.Class<Collider, Component>("Collider")
        .Doc("A shape that rays and the pointer hit; its kinds say which shape.");
    binder.Class<MeshCollider, Collider>("MeshCollider")
        .Doc("A mesh that rays hit.")
        .Field<&MeshCollider::mesh>("mesh");
    // Centre and size go through setters, unlike the plain fields of `CharacterController`.
    binder.Class<BoxCollider, Collider>("BoxCollider")
        .Doc("A box that rays and the pointer hit.")
        .Property<&BoxCollider::Center, &BoxCollider::SetCenter>("center")
        .Property<&BoxCollider::Size, &BoxCollider::SetSize>("size");

    // `Move` takes a distance and `SimpleMove` a velocity. At 60 frames a second, 3 units a second
    // is a step of 0.05, which a script works out itself for `Move` but leaves to `SimpleMove`.
    // `isGrounded` tells of the last move, so it is read after moving.
    binder.Class<CharacterController, Component>("CharacterController")
        .Doc("Moves a capsule that slides along colliders and stands on the ground.")
        .Field<&CharacterController::radius>("radius")
        .Field<&CharacterController::height>("height")
        .Field<&CharacterController::center>("center")
        .Property<&CharacterController::IsGrounded>(
            "isGrounded", "the last move ended on something flat enough to stand on")
        .Method<&CharacterController::Move>("Move",
                                            "by that much at once, sliding along what it meets")
        .Method<&CharacterController::SimpleMove>(
            "SimpleMove",
            "one frame's move at that velocity along the ground, with gravity in place of its y");
}

} // namespace tarnwick
