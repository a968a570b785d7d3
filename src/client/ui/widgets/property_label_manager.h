#pragma once

#include <vector>

#include "base/single.h"
#include "base/text.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Label;

/// The labels that show how much the player has of a resource. A label shows the amount of the
/// moment it was added; adding it again brings it up to date.
class PropertyLabelManager : public Single<PropertyLabelManager> {
public:
    void Add(const std::string& type, Label& label);
    void Remove(const std::string& type, Label& label);

    /// Gold with all its digits, anything else in short form.
    std::string GetItemNum(const std::string& type) const;
    int GetItemOwnNum(const std::string& type) const;

private:
    StringMap<std::vector<Ref<Label>>> labelDic;
};

} // namespace tarnwick
