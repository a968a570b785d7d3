/*
 * Gives trigger nodes their field names for content and stores references to other nodes inside
 * operand texts. A reference is a marker followed by an id, so one string can hold either a plain
 * value or a link.
 */
#include "client/fx/triggers/trigger_node.h"

#include "base/text.h"
#include "engine/object/fields.h"

namespace tarnwick {

namespace {

// Saved texts contain this marker, so changing it would turn their references into plain values.
constexpr std::string_view referenceMarker = "@$value&@|";

// "@$value&@|12" gives 12. A plain "12" has no marker and gives -1, as does a marker without a
// number after it.
int DecodeReference(std::string_view operand) {
    if (!operand.starts_with(referenceMarker)) return -1;
    return ParseNumber<int>(operand.substr(referenceMarker.size())).value_or(-1);
}

std::string EncodeReference(int id) {
    return std::string(referenceMarker) + std::to_string(id);
}

} // namespace

// Operand texts are copied as they stand, so a reference keeps its old id until a setter replaces
// it.
void EventEngineTriggerOneData::CopyProp(const EventEngineTriggerOneData& from,
                                         EventEngineTriggerOneData& to) {
    to.nameOrType = from.nameOrType;
    to.introOrValue = from.introOrValue;
    to.compareType = from.compareType;
    to.conditionHandleWithAnd = from.conditionHandleWithAnd;
}

int EventEngineTriggerOneData::LeftCompareDataId() const {
    return DecodeReference(nameOrType);
}

int EventEngineTriggerOneData::RightCompareDataId() const {
    return DecodeReference(introOrValue);
}

void EventEngineTriggerOneData::SetLeftCompareDataId(int id) {
    nameOrType = EncodeReference(id);
}

void EventEngineTriggerOneData::SetRightCompareDataId(int id) {
    introOrValue = EncodeReference(id);
}

void EventEngineTriggerOneData::Declare(Fields& fields) {
    fields("nameOrType", nameOrType);
    fields("introOrValue", introOrValue);
    fields("indexInDataList", indexInDataList);
    fields("firstDataList", firstDataList);
    fields("actionList", actionList);
    fields("falseActionList", falseActionList);
    fields("compareType", compareType);
    fields("conditionHandleWithAnd", conditionHandleWithAnd);
}

} // namespace tarnwick
