#pragma once

#include <map>
#include <span>

#include "client/fx/triggers/slot_list.h"
#include "client/fx/triggers/trigger_node.h"
#include "engine/assets/asset.h"

namespace tarnwick {

enum class EventEngineCopyDataType { trigger, action };

/// The nodes of one or more trigger graphs. Whatever walks a graph passes over ids that lead
/// nowhere.
class EventEngineTriggerData final : public Asset {
public:
    using Node = EventEngineTriggerOneData::Node;
    using Clipboard = std::map<EventEngineCopyDataType, Node>;

    /// One copied tree of each kind, for all stores.
    static Clipboard& CopyDataDic();

    /// In the slot that was freed last, or else in a new one.
    Node CreateNewData();

    /// Always in a new slot. Gives its id.
    int AddTriggerDataToList(const Node& node) { return dataList.Append(node); }

    /// Null for a freed slot. An id that is no slot also logs an error.
    Node GetData(int id) const;
    std::vector<Node> GetDataList(std::span<const int> ids) const;
    const std::vector<Node>& DataArray() const { return dataList; }

    /// With everything that it refers to.
    void DeleteData(Node node);
    void DeleteData(int id) { DeleteData(GetData(id)); }

    /// A reference that leads back to a node above it is left out of the copy.
    void CopyData(const Node& root, EventEngineCopyDataType kind) const;

    /// Pastes, and gives the new root; null when nothing of that kind has been copied.
    Node pauseDataByType(EventEngineCopyDataType kind);

    void Declare(Fields& fields) override;

private:
    Node FullCopyData(const Node& node, std::vector<Node>& ancestors) const;
    Node PauseData(const EventEngineTriggerOneData& copy);

    SlotList<EventEngineTriggerOneData> dataList;
    std::vector<int> deleteIndexList; ///< In the order they were freed.
};

} // namespace tarnwick
