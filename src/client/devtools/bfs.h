#pragma once

#include <map>
#include <vector>

namespace tarnwick {

struct BFSEntity {
    int id = 0;
    std::vector<int> nodes; ///< Its neighbours' ids.
    int num = 0;            ///< Hops from the beginning of the search.
};

/// The way of fewest hops through a graph of waypoints.
class BFS {
public:
    /// A second entity with the same id is ignored.
    void Add(BFSEntity value) { nodeDic.emplace(value.id, std::move(value)); }

    /// The ids from beginning to end, or only the end's when it cannot be reached. Throws for an id
    /// that has not been added.
    std::vector<int> Get(int beginId, int endId);

    /// Forgets what a search has counted.
    void Reset();
    void Dispose() { nodeDic.clear(); }

private:
    void CountHops(BFSEntity& begin);

    std::map<int, BFSEntity> nodeDic;
};

} // namespace tarnwick
