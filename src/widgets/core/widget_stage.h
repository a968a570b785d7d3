#pragma once

#include <vector>

#include "base/signal.h"
#include "base/single.h"
#include "engine/render/drawable.h"
#include "widgets/core/element.h"

namespace tarnwick {

class Panel;

/// A follower this close to its place, in design units, stays where it is.
inline constexpr float followTolerance = 0.01f;

/// Brings all running panels up to date once a frame, and hands them to the cameras.
class WidgetStage final : public Single<WidgetStage>, private Drawable {
public:
    struct Statistics {
        std::int64_t shapesBuilt = 0;
        std::int64_t meshesFilled = 0;
    };

    WidgetStage();

    /// The frame loop calls it after the late updates. What has not changed costs one look.
    void Update();

    Roster<Follower> followers;
    Statistics statistics; ///< Since the start of the run.

private:
    friend class Panel;

    void Add(Panel& panel);
    void Remove(Panel& panel);
    void SettleFollowers();
    void SortPanels();
    void Submit(DrawList& list) override;

    std::vector<Panel*> panels; ///< The lowest first.
    bool isOrderStale = false;
    bool hasRebuiltFont = false;
    Subscription frame;
    Subscription fontWatch;
};

/// Whether a walk of the scene, depth first, comes to `a` before `b`.
bool ComesBefore(const Node& a, const Node& b);

} // namespace tarnwick
