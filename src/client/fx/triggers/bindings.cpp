/*
 * Exposes trigger graphs to scripts: a function that collects the stores of a loaded bundle, the
 * store class and the node class. A script gets its stores from that function, reads nodes by id,
 * and follows the ids in a node's lists through the same store. The quoted names are the scripts'
 * interface, so changing one breaks the scripts that use it.
 */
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
    // The entry at 0 is passed over, so a manifest of three names gives at most two stores.
    // Without a manifest the result is empty.
    for (std::size_t i = 1; manifest && i < manifest->size(); ++i) {
        // Names that yield no store are left out, so places in the result need not match places in
        // the manifest.
        if (const Ref<Store> store = resources.GetAsset<Store>(package, (*manifest)[i]))
            stores.push_back(store);
    }
    return stores;
}

} // namespace

void BindTriggers(Binder& binder) {
    binder.Static("LuaUtils")
        .Function<&LoadEventTrigger>("LoadEventTrigger",
                                     "the trigger graphs among the assets of that loaded bundle");
    // The getter for `copyDataDic` returns the map by value, so adding to that result leaves the
    // shared clipboard as it was; the setter replaces the whole map. The nodes in it are shared
    // pointers, so they are the same objects in both maps.
    binder.Class<Store, Asset>("EventEngineTriggerData")
        .Doc("A scripted trigger graph, as loaded from its asset.")
        .Function<&Asset::Create<Store>>("New")
        .StaticProperty(
            "copyDataDic", [] { return Store::CopyDataDic(); },
            [](Store::Clipboard copies) { Store::CopyDataDic() = std::move(copies); },
            "one copied tree of each kind, for all graphs")
        .Method<&Store::CreateNewData>("CreateNewData",
                                       "in the slot that was freed last, or else in a new one")
        .Method<&Store::GetData>("GetData",
                                 "nil for a freed slot; an id that is no slot also logs an error")
        .Method<&Store::GetDataList>("GetDataArray", "the nodes of those ids")
        .Property<&Store::DataArray>("dataArray");
    // The two compare ids are not stored. Each read decodes them from the operand texts, so they
    // follow any change to those texts.
    binder.Class<NodeData>("EventEngineTriggerOneData")
        .Doc("One node of a trigger graph: a condition or an action, and where it leads.")
        .Constructor<>()
        .Field<&NodeData::indexInDataList>("indexInDataList", "its id")
        .Field<&NodeData::compareType>("compareType")
        .Field<&NodeData::conditionHandleWithAnd>("conditionHandleWithAnd")
        .ReadOnlyField<&NodeData::nameOrType>(
            "Name", "its first text, the same as `Type`; a comparison's left operand")
        .ReadOnlyField<&NodeData::nameOrType>("Type")
        .ReadOnlyField<&NodeData::introOrValue>("Value",
                                                "its second text; a comparison's right operand")
        .ReadOnlyField<&NodeData::firstDataList>("FirstDataArray", "the ids of its conditions")
        .ReadOnlyField<&NodeData::actionList>("ActionArray",
                                              "the ids of the actions for when they hold")
        .ReadOnlyField<&NodeData::falseActionList>("FalseActionArray", "and for when they do not")
        .Property<&NodeData::LeftCompareDataId>("LeftCompareDataId",
                                                "the node that the left operand refers to, or -1")
        .Property<&NodeData::RightCompareDataId>("RightCompareDataId", "the same for the right one")
        .Property<&NodeData::NameAndIntro>("NameAndIntro", "the two texts, four spaces apart");
}

} // namespace tarnwick
