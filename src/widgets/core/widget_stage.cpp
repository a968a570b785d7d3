/*
 * Takes the interface through one frame in a fixed order: followers settle, the panels are sorted
 * if their order is stale, widgets are collected and refreshed, and draw calls are numbered.
 * Submit later walks the same list, lowest panel first.
 */
#include "widgets/core/widget_stage.h"

#include "engine/loop/frame_loop.h"
#include "engine/render/assets/shader.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "widgets/core/panel.h"

namespace tarnwick {

namespace {

/// Followers may depend on each other in any order, and even in a circle.
constexpr int maxFollowRounds = 4;

int LevelOf(const Node& node) {
    return node.Parent() ? LevelOf(*node.Parent()) + 1 : 0;
}

} // namespace

WidgetStage::WidgetStage()
    : frame(FrameLoop::Instance().On(FramePhase::Geometry, [this] { Update(); })) {
    fontWatch =
        FontEvents::Instance().textureRebuilt.Connect([this](Font&) { hasRebuiltFont = true; });
    StartDrawing();
}

void WidgetStage::Update() {
    SettleFollowers();
    if (std::exchange(isOrderStale, false)) SortPanels();
    for (Panel* panel : panels) panel->CollectWidgets();

    // A font that starts afresh under one label takes the glyphs of those that were built before.
    hasRebuiltFont = false;
    for (Panel* panel : panels) panel->RefreshWidgets();
    // The font signal raises the flag in the midst of the pass above, so labels refreshed before
    // that get a second look.
    if (hasRebuiltFont) {
        for (Panel* panel : panels) panel->RefreshWidgets();
    }

    int queue = Queues::transparent;
    for (int rank = 0; Panel * panel : panels) {
        panel->rank = rank++;
        // Each panel takes the queue on from where the one below it left off.
        queue = panel->UpdateDrawCalls(queue);
    }
}

void WidgetStage::Add(Panel& panel) {
    panels.push_back(&panel);
    isOrderStale = true;
}

void WidgetStage::Remove(Panel& panel) {
    std::erase(panels, &panel);
    isOrderStale = true;
}

void WidgetStage::SettleFollowers() {
    bool hasMoved = true;
    // The flag is cleared as a round begins, so a round in which nobody moves is the last.
    for (int round = 0; round < maxFollowRounds && std::exchange(hasMoved, false); ++round) {
        followers.ForEach([&](Follower& follower) { hasMoved |= follower.Follow(); });
    }
}

void WidgetStage::SortPanels() {
    for (Panel* panel : panels) panel->FindOuterPanel();
    // The sort is not stable, so equal depths need the scene's order to keep panels from swapping
    // places.
    std::ranges::sort(panels, [](const Panel* a, const Panel* b) {
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth()
                                        : ComesBefore(a->GetNode(), b->GetNode());
    });
}

void WidgetStage::Submit(DrawList& list) {
    for (Panel* panel : panels) panel->Submit(list);
}

bool ComesBefore(const Node& a, const Node& b) {
    // Brings both to one level first: with a at level 4 and b at 2, a climbs two parents.
    const int lead = LevelOf(a) - LevelOf(b);
    const Node* first = &a;
    const Node* second = &b;
    for (int i = 0; i < lead; ++i) first = first->Parent();
    for (int i = 0; i > lead; --i) second = second->Parent();
    // One holds the other, and the outer one comes first. A node does not come before itself, as
    // lead is then 0.
    if (first == second) return lead < 0;

    while (first->Parent() != second->Parent()) {
        first = first->Parent();
        second = second->Parent();
    }
    // Without a common parent they stand in separate trees.
    if (!first->Parent()) return first->InstanceId() < second->InstanceId();
    const auto siblings = first->Parent()->Children();
    return std::ranges::find(siblings, first) < std::ranges::find(siblings, second);
}

} // namespace tarnwick
