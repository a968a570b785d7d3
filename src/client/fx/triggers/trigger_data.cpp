/*
 * Keeps the nodes of trigger graphs in slots, and deletes, copies and pastes whole trees of them.
 * Nodes refer to each other by id, either in their three child lists or inside an operand's text,
 * and the two tables below let each tree walk treat all of these alike. Copying replaces ids with
 * direct pointers, since a clipboard tree belongs to no store; pasting gives every node a slot and
 * writes new ids. The clipboard is shared, so a tree copied from one store can be pasted into
 * another.
 */
#include "client/fx/triggers/trigger_data.h"

#include "base/log.h"
#include "base/single.h"
#include "client/core/utils/log.h"

namespace tarnwick {

namespace {

using NodeData = EventEngineTriggerOneData;

const Registration<EventEngineTriggerData> registration;

struct SharedClipboard : Single<SharedClipboard> {
    EventEngineTriggerData::Clipboard copyDataDic;
};

/// Each list of children, by id and as a copy holds it.
constexpr std::pair<NodeData::Ids NodeData::*, NodeData::Nodes NodeData::*> childLists[] = {
    {&NodeData::firstDataList, &NodeData::firstDataObjectList},
    {&NodeData::actionList, &NodeData::actionDataObjectList},
    {&NodeData::falseActionList, &NodeData::falseActionDataObjectList},
};

// Ties together the ways to reach one operand: its id as decoded from the text, the setter that
// writes an id into that text, the clipboard's pointer, and the text itself.
struct Operand {
    int (NodeData::*id)() const;
    void (NodeData::*setId)(int);
    NodeData::Node NodeData::*copy;
    std::string NodeData::*text;
};

constexpr Operand operands[] = {
    {&NodeData::LeftCompareDataId, &NodeData::SetLeftCompareDataId, &NodeData::leftCompareObject,
     &NodeData::nameOrType},
    {&NodeData::RightCompareDataId, &NodeData::SetRightCompareDataId, &NodeData::rightCompareObject,
     &NodeData::introOrValue},
};

} // namespace

EventEngineTriggerData::Clipboard& EventEngineTriggerData::CopyDataDic() {
    return SharedClipboard::Instance().copyDataDic;
}

// Freed slots are taken from the back of the list. If node 2 is deleted with its child 5, the list
// ends in 2, 5, so the next new node gets 5 and the one after it 2.
EventEngineTriggerData::Node EventEngineTriggerData::CreateNewData() {
    const auto node = std::make_shared<NodeData>();
    if (deleteIndexList.empty()) {
        dataList.Append(node);
        Log::Info("增加新数据 ");
        return node;
    }
    node->indexInDataList = deleteIndexList.back();
    deleteIndexList.pop_back();
    Log::Info("使用旧位置 {}", node->indexInDataList);
    // The freed ids are also read from content; one beyond the list makes at() throw instead of
    // writing outside it.
    return dataList.at(node->indexInDataList) = node;
}

EventEngineTriggerData::Node EventEngineTriggerData::GetData(int id) const {
    if (dataList.HasSlot(id)) return dataList[id];
    GameUtils::LogError(fmt::format("获取触发器数据越界 index = {}", id));
    return nullptr;
}

std::vector<EventEngineTriggerData::Node> EventEngineTriggerData::GetDataList(
    std::span<const int> ids) const {
    std::vector<Node> nodes;
    for (const int id : ids) nodes.push_back(GetData(id));
    return nodes;
}

// Takes the pointer by value, which keeps the node alive after its slot is emptied. A node that is
// not the one in its slot, being already freed or from another store, is ignored.
void EventEngineTriggerData::DeleteData(Node node) {
    if (!node || GetData(node->indexInDataList) != node) return;
    // The slot is emptied before the children are visited. A reference that leads back here then
    // finds null, which ends the recursion.
    dataList[node->indexInDataList] = nullptr;
    deleteIndexList.push_back(node->indexInDataList);
    Log::Info("回收位置 {}", node->indexInDataList);

    for (const auto& [ids, copies] : childLists) {
        if (!(*node.*ids)) continue;
        for (const int id : std::exchange(*(*node.*ids), {})) DeleteData(id);
    }
    for (const Operand& operand : operands) {
        if (const int id = (*node.*operand.id)(); id >= 0) DeleteData(id);
    }
}

// Replaces what was copied of that kind. A null root stores null, which pasting treats as nothing
// copied.
void EventEngineTriggerData::CopyData(const Node& root, EventEngineCopyDataType kind) const {
    std::vector<Node> ancestors;
    CopyDataDic()[kind] = FullCopyData(root, ancestors);
}

EventEngineTriggerData::Node EventEngineTriggerData::FullCopyData(
    const Node& node, std::vector<Node>& ancestors) const {
    // Only the path from the root is checked, not every node seen. With A to B to A, the inner A
    // is left out; a node that both B and C refer to is copied twice and becomes two nodes when
    // pasted.
    if (!node || std::ranges::count(ancestors, node) > 0) return nullptr;
    const auto copy = std::make_shared<NodeData>();
    NodeData::CopyProp(*node, *copy);

    ancestors.push_back(node);
    for (const auto& [ids, copies] : childLists) {
        if (!(*node.*ids)) continue;
        // A list that is present but empty stays present in the copy, and an absent one stays
        // absent.
        std::vector<Node>& children = (*copy.*copies).emplace();
        for (const Node& child : GetDataList(*(*node.*ids)))
            children.push_back(FullCopyData(child, ancestors));
        // PauseData dereferences each child without a check, so the nulls from dead ids and loops
        // have to go.
        std::erase(children, nullptr);
    }
    for (const Operand& operand : operands) {
        const int id = (*node.*operand.id)();
        if (id < 0) continue;
        *copy.*operand.copy = FullCopyData(GetData(id), ancestors);
        // Once pasted, the old id would lead to some other node.
        if (!(*copy.*operand.copy)) (*copy.*operand.text).clear();
    }
    ancestors.pop_back();
    return copy;
}

EventEngineTriggerData::Node EventEngineTriggerData::pauseDataByType(EventEngineCopyDataType kind) {
    const auto copy = CopyDataDic().find(kind);
    if (copy != CopyDataDic().end() && copy->second) return PauseData(*copy->second);
    Log::Info("不存在复制数据类型 {}", EnumName(kind));
    return nullptr;
}

// Each node takes its slot before its children do: in a store of three with none free, the root
// gets 3 and its first condition 4. The clipboard tree is only read, so it can be pasted again.
EventEngineTriggerData::Node EventEngineTriggerData::PauseData(const NodeData& copy) {
    const Node node = CreateNewData();
    // This also brings over operand texts with ids from the source store; the operand loop below
    // overwrites those with the ids of the pasted nodes.
    NodeData::CopyProp(copy, *node);
    for (const auto& [ids, copies] : childLists) {
        if (!(copy.*copies)) continue;
        std::vector<int>& children = (*node.*ids).emplace();
        for (const Node& child : *(copy.*copies))
            children.push_back(PauseData(*child)->indexInDataList);
    }
    for (const Operand& operand : operands) {
        if (const Node& child = copy.*operand.copy)
            (*node.*operand.setId)(PauseData(*child)->indexInDataList);
    }
    return node;
}

// The freed ids are declared along with the slots, since each of them has to name an empty slot in
// that same list.
void EventEngineTriggerData::Declare(Fields& fields) {
    fields("dataList", dataList);
    fields("deleteIndexList", deleteIndexList);
}

} // namespace tarnwick
