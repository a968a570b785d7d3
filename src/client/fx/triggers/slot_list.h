#pragma once

#include <memory>
#include <vector>

#include "engine/object/fields.h"

namespace tarnwick {

/// Records whose id is their place in the list. A slot that has been freed is null, also in
/// content.
template <class T>
struct SlotList : std::vector<std::shared_ptr<T>> {
    /// Gives the record its id.
    int Append(const std::shared_ptr<T>& record) {
        record->indexInDataList = static_cast<int>(this->size());
        this->push_back(record);
        return record->indexInDataList;
    }

    bool HasSlot(int id) const { return id >= 0 && id < std::ssize(*this); }
};

template <class T>
void ReadValue(const JsonValue& json, SlotList<T>& slots) {
    for (const JsonValue& item : json.Items()) {
        if (item.IsNull()) {
            slots.emplace_back();
            continue;
        }
        const auto record = std::make_shared<T>();
        Record(*record).Read(item, ReadContext::None());
        slots.Append(record);
    }
}

} // namespace tarnwick
