/*
 * Loads the vocabulary for trigger graphs and looks up its definitions. All definitions sit in one
 * slot list, where a definition's id is its place, and the category lists hold only ids. Lookups
 * by category or by name resolve such a list through GetData, so an id has to keep its meaning for
 * as long as a list mentions it.
 */
#include "client/fx/triggers/event_system_setting.h"

#include "base/log.h"
#include "client/core/utils/log.h"
#include "client/resources/files/file_utils.h"

namespace tarnwick {

namespace {
const Registration<EventSystemSetting> registration;
}

void EventSystemSettingData::Declare(Fields& fields) {
    fields("name", name);
    fields("intro", intro);
    fields("indexInDataList", indexInDataList);
    fields("paraList", paraList);
    fields("inputValueCanUse", inputValueCanUse);
    fields("enumValueCanUse", enumValueCanUse);
    fields("enumType", enumType);
    fields("serverValueCanUse", serverValueCanUse);
    fields("runTimeValueCanUse", runTimeValueCanUse);
}

Ref<EventSystemSetting> EventSystemSetting::LoadData() {
    const Ref<EventSystemSetting> setting = Asset::Create<EventSystemSetting>();
    const std::string path = FileUtils::StreamingAssetsPath(savePath);
    if (FileUtils::Exists(path)) {
        Record(*setting).Read(JsonValue::Parse(FileUtils::ReadFile(path), path),
                              ReadContext::None(), "type");
        return setting;
    }

    Log::Info("未找到设定数据");
    // The slot list is still empty here, so this definition gets id 0 and `actionList` becomes
    // {0}. GetActionDefine can then find the comparison even without a file.
    const Definition compare = setting->CreateNewData();
    compare->name = CompareActionName;
    compare->intro = "条件判断";
    setting->actionList = {compare->indexInDataList};
    return setting;
}

EventSystemSetting::Definition EventSystemSetting::CreateNewData() {
    return GetData(AddDataToList(std::make_shared<EventSystemSettingData>()));
}

EventSystemSetting::Definition EventSystemSetting::GetData(int index) const {
    if (dataList.HasSlot(index)) return dataList[index];
    GameUtils::LogError(fmt::format("获取触发器设定数据 index = {}", index));
    return nullptr;
}

// Gives one element for each id, in the same order, with null where GetData finds nothing. Callers
// have to check for null, as Find does.
std::vector<EventSystemSetting::Definition> EventSystemSetting::GetDataList(
    std::span<const int> ids) const {
    std::vector<Definition> definitions;
    for (const int id : ids) definitions.push_back(GetData(id));
    return definitions;
}

// The slot is emptied and not erased, or later ids would shift: once 1 is deleted from 0, 1 and 2,
// the last is still 2. Category lists are not touched and may go on naming the deleted id.
void EventSystemSetting::DeleteData(const EventSystemSettingData& definition) {
    if (const int index = definition.indexInDataList; dataList.HasSlot(index))
        dataList[index] = nullptr;
}

std::vector<EventSystemSetting::Definition> EventSystemSetting::GetEventSystemData(
    EventSystemSettingDataType type) const {
    // The order has to follow the enumeration, whose value is the index: `ServerValue` is 2 and
    // picks `serverValueList`.
    const std::vector<int>* lists[] = {&eventList,        &eventDataList,  &serverValueList,
                                       &runTimeValueList, &enumDefineList, &actionList};
    // A negative value becomes a very large one in this cast, so the single comparison below turns
    // away both ends with an empty result.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(lists) ? GetDataList(*lists[index]) : std::vector<Definition>{};
}

void EventSystemSetting::Declare(Fields& fields) {
    fields("eventList", eventList);
    fields("eventDataList", eventDataList);
    fields("serverValueList", serverValueList);
    fields("runTimeValueList", runTimeValueList);
    fields("enumDefineList", enumDefineList);
    fields("actionList", actionList);
    fields("dataList", dataList);
}

// The first exact match in the order of the ids wins; null if there is none.
EventSystemSetting::Definition EventSystemSetting::Find(std::span<const int> ids,
                                                        std::string_view wanted) const {
    for (const Definition& definition : GetDataList(ids)) {
        if (definition && definition->name == wanted) return definition;
    }
    return nullptr;
}

} // namespace tarnwick
