#include "client/ui/widgets/property_label_manager.h"

#include "client/core/text/number_text.h"
#include "client/scripting/script_calls.h"
#include "widgets/text/label.h"

namespace tarnwick {

void PropertyLabelManager::Add(const std::string& type, Label& label) {
    Remove(type, label);
    labelDic[type].emplace_back(label);
    label.SetText("[b]" + GetItemNum(type));
}

void PropertyLabelManager::Remove(const std::string& type, Label& label) {
    std::erase_if(labelDic[type],
                  [&](const Ref<Label>& other) { return !other || other.Get() == &label; });
}

std::string PropertyLabelManager::GetItemNum(const std::string& type) const {
    const int amount = GetItemOwnNum(type);
    return type == "gold" ? GameUtils::GetMoneyNum(amount) : GameUtils::GetKMNum(amount);
}

int PropertyLabelManager::GetItemOwnNum(const std::string& type) const {
    return LuaUtils::InvokeFunction<int>("LuaHelper", "GetPlayerResource", type);
}

} // namespace tarnwick
