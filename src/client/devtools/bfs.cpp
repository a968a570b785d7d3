/*
 * Finds a path of fewest hops by spreading outwards from the beginning and then walking back from
 * the end, one hop fewer at each step.
 */
#include "client/devtools/bfs.h"

#include <deque>
#include <limits>

namespace tarnwick {

namespace {
constexpr int unreached = std::numeric_limits<int>::max();
}

std::vector<int> BFS::Get(int beginId, int endId) {
    Reset();
    CountHops(nodeDic.at(beginId));

    std::vector<int> path;
    for (const BFSEntity* at = &nodeDic.at(endId); at;) {
        path.insert(path.begin(), at->id);
        // The walk back reads links from their far end, so both waypoints must list each other.
        // Nothing has -1 hops, so it stops at the beginning, and an unreached end has no neighbour
        // one below it either.
        const auto before = std::ranges::find(at->nodes, at->num - 1,
                                              [this](int id) { return nodeDic.at(id).num; });
        at = before == at->nodes.end() ? nullptr : &nodeDic.at(*before);
    }
    return path;
}

void BFS::Reset() {
    for (auto& [id, entity] : nodeDic) entity.num = unreached;
}

void BFS::CountHops(BFSEntity& begin) {
    begin.num = 0;
    for (std::deque<BFSEntity*> list{&begin}; !list.empty(); list.pop_front()) {
        for (const int id : list.front()->nodes) {
            BFSEntity& neighbour = nodeDic.at(id);
            if (neighbour.num != unreached) continue;
            neighbour.num = list.front()->num + 1;
            list.push_back(&neighbour);
        }
    }
}

} // namespace tarnwick
