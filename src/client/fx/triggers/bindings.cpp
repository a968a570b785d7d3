#include "client/fx/triggers/bindings.h"

#include "binding/binder/binder.h"
#include "client/fx/triggers/trigger_data.h"
#include "client/resources/catalogue/resource_manager.h"

namespace tarnwick {

namespace {

using Store = EventEngineTriggerData;
using NodeData = EventEngineTriggerOneData;

/// The stores among the assets that the bundle's manifest lists.
std::vector<Ref<Store>> LoadEventTrigger(std::string_view package) {
    const ResourceManager& resources = ResourceManager::Instance();
    std::vector<Ref<Store>> stores;
    const std::vector<std::string>* manifest = resources.GetManifest(package);
    for (std::size_t i = 1; manifest && i < manifest->size(); ++i) {
        if (const Ref<Store> store = resources.GetAsset<Store>(package, (*manifest)[i]))
            stores.push_back(store);
    }
    return stores;
}

} // namespace

void BindTriggers(Binder& binder) {
    binder.Static("LuaUtils").Function<&LoadEventTrigger>("LoadEventTrigger");
    binder.Class<Store, Asset>("EventEngineTriggerData")
        .Doc("A scripted trigger graph, as loaded from its asset.")
        .Function<&Asset::Create<Store>>("New")
        .StaticProperty(
            "copyDataDic", [] { return Store::CopyDataDic(); },
            [](Store::Clipboard copies) { Store::CopyDataDic() = std::move(copies); })
        .Method<&Store::CreateNewData>("CreateNewData")
        .Method<&Store::GetData>("GetData")
        .Method<&Store::GetDataList>("GetDataArray")
        .Property<&Store::DataArray>("dataArray");
    binder.Class<NodeData>("EventEngineTriggerOneData")
        .Doc("One node of a trigger graph: a condition or an action, and where it leads.")
        .Constructor<>()
        .Field<&NodeData::indexInDataList>("indexInDataList")
        .Field<&NodeData::compareType>("compareType")
        .Field<&NodeData::conditionHandleWithAnd>("conditionHandleWithAnd")
        .ReadOnlyField<&NodeData::nameOrType>("Name")
        .ReadOnlyField<&NodeData::nameOrType>("Type")
        .ReadOnlyField<&NodeData::introOrValue>("Value")
        .ReadOnlyField<&NodeData::firstDataList>("FirstDataArray")
        .ReadOnlyField<&NodeData::actionList>("ActionArray")
        .ReadOnlyField<&NodeData::falseActionList>("FalseActionArray")
        .Property<&NodeData::LeftCompareDataId>("LeftCompareDataId")
        .Property<&NodeData::RightCompareDataId>("RightCompareDataId")
        .Property<&NodeData::NameAndIntro>("NameAndIntro");
}

} // namespace tarnwick
