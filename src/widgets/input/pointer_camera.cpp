/*
 * Finds the topmost box collider under a point of the screen. Pick goes through the cameras from
 * the last to the first and casts a ray for each that has a running PointerCamera; the first hit
 * ends the search. Examine drops boxes that are clipped or faded out, and LiesOver ranks the
 * others.
 */
#include "widgets/input/pointer_camera.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_stage.h"
#include "widgets/input/pointer_router.h"

namespace tarnwick {

namespace {

const Registration<PointerCamera> registration;

struct Candidate {
    bool LiesOver(const Candidate& other) const {
        // The panel's rank decides before the widget's place in it, so (2, 0) lies over (1, 9). A
        // box outside any panel has -1 and lies under those in ranked panels.
        if (order != other.order) return order > other.order;
        const bool isInPanel = order.first >= 0;
        // At the same place in a panel the later node in the scene lies on top; outside panels the
        // nearer box does.
        return isInPanel ? ComesBefore(*other.node, *node) : distance < other.distance;
    }

    const Node* node;
    float distance;
    std::pair<int, int> order{-1, -1}; ///< Of the panel, and of the widget in it.
};

std::optional<Candidate> Examine(const BoxCollider& box, const Ray& ray) {
    const std::optional<float> distance = box.Intersect(ray);
    if (!distance) return std::nullopt;
    Candidate candidate{&box.GetNode(), *distance};
    const Ref<Panel> panel = Panel::Nearest(candidate.node);
    if (!panel) return candidate;
    if (panel->FinalAlpha() <= 0 || !panel->Shows(ray.PointAt(*distance))) return std::nullopt;

    candidate.order.first = panel->Rank();
    const Ref<Widget> widget = box.Owner().GetComponentInParents<Widget>();
    // A widget that this panel did not draw last leaves the box at -1, below the panel's drawn
    // widgets.
    if (widget && widget->GetPanel() == panel) {
        // A widget on the box's own object may be invisible and still be touched, so its own alpha
        // is left out. For a box on an object below it, that alpha counts.
        const bool isOwn = &widget->Owner() == &box.Owner();
        if ((isOwn ? widget->InheritedAlpha() : widget->FinalAlpha()) <= 0) return std::nullopt;
        candidate.order.second = widget->DrawOrder();
    }
    return candidate;
}

std::optional<PointerHit> PickThrough(Camera& camera, Vector2 screenPoint) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    std::optional<Candidate> top;
    Physics::Instance().ForEachBox([&](const BoxCollider& box) {
        if (!camera.cullingMask.Has(box.Owner().Layer())) return;
        const std::optional<Candidate> candidate = Examine(box, ray);
        if (candidate && (!top || candidate->LiesOver(*top))) top = candidate;
    });
    if (!top) return std::nullopt;
    return PointerHit{top->node->Owner(), camera, ray.PointAt(top->distance)};
}

} // namespace

std::optional<PointerHit> PointerCamera::Pick(Vector2 screenPoint) {
    const std::span<Camera* const> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Ref<PointerCamera> pointer = (*camera)->Owner().GetComponent<PointerCamera>();
        if (!pointer || !pointer->IsRunning()) continue;
        if (auto hit = PickThrough(**camera, screenPoint)) return hit;
    }
    return std::nullopt;
}

void PointerCamera::OnCreate() {
    // Asked for its effect alone: the router's constructor hooks it to the input phase.
    PointerRouter::Instance();
}

} // namespace tarnwick
