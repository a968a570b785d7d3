#pragma once

#include "base/single.h"
#include "client/scene/movers/move_entity.h"

namespace tarnwick {

/// The running movers, stepped once a frame. One that has ended goes back to the pool in the next
/// step, so nothing may keep it for longer.
class MoveManager : public Single<MoveManager> {
public:
    using Mover = std::shared_ptr<MoveEntity>;

    Mover Create() { return pool.Get(); }

    /// One that a callback adds still runs in that step.
    void Add(Mover mover) { moveList.push_back(std::move(mover)); }

    /// Stops it where it is, with no callback.
    static void Remove(const Mover& mover);

    void Update();
    void Clear();

private:
    std::vector<Mover> moveList;
    Pool<MoveEntity> pool;
};

} // namespace tarnwick
