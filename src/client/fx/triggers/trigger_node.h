#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class Fields;

/// One node of a trigger graph: an event, a comparison or an action. The scripts give it its
/// meaning.
///
/// A comparison's two texts are its operands. Each is a plain value, or refers to another node.
struct EventEngineTriggerOneData {
    using Node = std::shared_ptr<EventEngineTriggerOneData>;
    using Ids = std::optional<std::vector<int>>;
    using Nodes = std::optional<std::vector<Node>>;

    /// The values that are the node's own, without its id and its children.
    static void CopyProp(const EventEngineTriggerOneData& from, EventEngineTriggerOneData& to);

    /// -1 when the operand refers to no node.
    int LeftCompareDataId() const;
    int RightCompareDataId() const;
    void SetLeftCompareDataId(int id);
    void SetRightCompareDataId(int id);

    std::string NameAndIntro() const { return nameOrType + "    " + introOrValue; }

    void Declare(Fields& fields);

    std::string nameOrType;
    std::string introOrValue;
    int indexInDataList = 0;
    Ids firstDataList; ///< The conditions.
    Ids actionList;    ///< For when they hold.
    Ids falseActionList;
    int compareType = 0;
    bool conditionHandleWithAnd = true;

    // A copy on the clipboard belongs to no store, so it holds its children themselves.
    Nodes firstDataObjectList;
    Nodes actionDataObjectList;
    Nodes falseActionDataObjectList;
    Node leftCompareObject;
    Node rightCompareObject;
};

} // namespace tarnwick
