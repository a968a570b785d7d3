#pragma once

#include <span>

#include "client/fx/triggers/slot_list.h"
#include "engine/assets/asset.h"

namespace tarnwick {

enum class EventSystemSettingDataType {
    EventId,
    EventData,
    ServerValue,
    RunTimeValue,
    EnumDefine,
    ActionList
};

/// One word of the vocabulary: an event, a value, an enumeration, an action, or a parameter of
/// these.
struct EventSystemSettingData {
    void Declare(Fields& fields);

    std::string name;
    std::string intro;
    int indexInDataList = 0;
    std::vector<int> paraList;

    // Where a parameter may take its value from.
    bool inputValueCanUse = false;
    bool enumValueCanUse = false;
    std::string enumType;
    bool serverValueCanUse = false;
    bool runTimeValueCanUse = false;
};

/// The vocabulary that an editor of trigger graphs offers.
class EventSystemSetting final : public Asset {
public:
    using Definition = std::shared_ptr<EventSystemSettingData>;

    static constexpr std::string_view savePath =
        "Resource/EventEngineData/EventEngineSetting.asset";
    static constexpr std::string_view CompareActionName = "Compare";

    /// From `savePath` in the package. Without that file, one whose only action is the comparison.
    static Ref<EventSystemSetting> LoadData();

    Definition CreateNewData();
    int AddDataToList(const Definition& definition) { return dataList.Append(definition); }

    /// Null for one that has been deleted. An index that never was one also logs an error.
    Definition GetData(int index) const;
    std::vector<Definition> GetDataList(std::span<const int> ids) const;

    /// Its slot is not used again.
    void DeleteData(const EventSystemSettingData& definition);

    std::vector<Definition> GetEventSystemData(EventSystemSettingDataType type) const;
    Definition GetActionDefine(std::string_view actionName) const {
        return Find(actionList, actionName);
    }
    Definition GetEnumDefine(std::string_view enumName) const {
        return Find(enumDefineList, enumName);
    }

    void Declare(Fields& fields) override;

    std::vector<int> eventList;
    std::vector<int> eventDataList;
    std::vector<int> serverValueList;
    std::vector<int> runTimeValueList;
    std::vector<int> enumDefineList;
    std::vector<int> actionList;

private:
    Definition Find(std::span<const int> ids, std::string_view wanted) const;

    SlotList<EventSystemSettingData> dataList;
};

} // namespace tarnwick
