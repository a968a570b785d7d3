/*
 * Steps the running movers and hands those that have ended back to a pool.
 */
#include "client/scene/movers/move_manager.h"

namespace tarnwick {

void MoveManager::Remove(const Mover& mover) {
    if (mover) mover->state = false;
}

void MoveManager::Update() {
    for (std::size_t i = 0; i < moveList.size();) {
        // A callback may add movers and so reallocate the list; this copy keeps the mover valid
        // meanwhile.
        const Mover mover = moveList[i];
        if (mover->state) {
            mover->OnMove();
            ++i;
        } else {
            moveList.erase(moveList.begin() + i);
            pool.Add(mover);
        }
    }
}

void MoveManager::Clear() {
    for (Mover& mover : std::exchange(moveList, {})) pool.Add(std::move(mover));
}

} // namespace tarnwick
