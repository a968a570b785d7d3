/*
 * Checks the store behind trigger graphs, where nodes lie in one array and refer to each other by
 * index. Copying has to give a graph new indices throughout, and deleting has to empty its slots
 * for later nodes. The tests build graphs by hand, load one from a bundle and read it from
 * scripts, and look at the vocabulary of actions that exists without a file.
 */
#include "client/fx/triggers/event_system_setting.h"
#include "client/fx/triggers/trigger_data.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/load_manager.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;

class Triggers : public ClientFixture {
protected:
    using Node = EventEngineTriggerData::Node;

    Node Make(std::string name) {
        const Node node = store->CreateNewData();
        node->nameOrType = std::move(name);
        return node;
    }

    // Copies and pastes in one step. The store remembers what was copied under its type, so the
    // paste has to name the same type and gives null for one that was never copied.
    Node Duplicate(const Node& root) {
        store->CopyData(root, EventEngineCopyDataType::trigger);
        return store->pauseDataByType(EventEngineCopyDataType::trigger);
    }

    const Ref<EventEngineTriggerData> store = Asset::Create<EventEngineTriggerData>();
};

TEST_F(Triggers, ACopyIsATreeOfItsOwnAndDeletingFreesATreesSlots) {
    // The nodes take slots 0 to 3: the root, the comparison, Level and Reward. A reference of -1
    // means that there is none, as on the comparison's right side.
    const Node root = Make("OnLogin");
    const Node comparison = Make("");
    comparison->SetLeftCompareDataId(Make("Level")->indexInDataList);
    comparison->introOrValue = "5";
    root->firstDataList = {{comparison->indexInDataList}};
    root->actionList = {{Make("Reward")->indexInDataList}};

    const Node copy = Duplicate(root);
    // The original goes before the copy is inspected, so a copy that still pointed at an old slot
    // would find null there.
    store->DeleteData(root);
    EXPECT_EQ(std::ranges::count(store->DataArray(), nullptr), 4);
    const Node copiedComparison = store->GetData(copy->firstDataList->at(0));
    EXPECT_EQ(store->GetData(copiedComparison->LeftCompareDataId())->nameOrType, "Level");
    EXPECT_EQ(copiedComparison->RightCompareDataId(), -1);
    EXPECT_EQ(store->GetData(copy->actionList->at(0))->nameOrType, "Reward");
    EXPECT_FALSE(copy->falseActionList);

    // Four slots are used and four are free. The new copy fills the free ones, so the array stays
    // at 8 and does not grow to 12.
    Duplicate(copy);
    EXPECT_EQ(store->DataArray().size(), 8u);
    EXPECT_EQ(store->pauseDataByType(EventEngineCopyDataType::action), nullptr);
}

TEST_F(Triggers, AGraphThatRefersBackToItselfIsCopiedWithoutThatReference) {
    const Node root = Make("OnLogin");
    const Node action = Make("");
    // The root in slot 0 lists itself and the action in slot 1, and the action refers back to the
    // root. The copies land in 2 and 3, keeping just the reference from 2 to 3. Both copying and
    // deleting would run forever if they followed the way back.
    root->actionList = {{root->indexInDataList, action->indexInDataList}};
    action->SetRightCompareDataId(root->indexInDataList);

    const Node copy = Duplicate(root);
    ASSERT_THAT(*copy->actionList, ElementsAre(3));
    EXPECT_EQ(store->GetData(3)->RightCompareDataId(), -1);
    store->DeleteData(root);
    EXPECT_THAT(store->DataArray(), ElementsAre(nullptr, nullptr, copy, testing::NotNull()));
}

TEST_F(Triggers, ScriptsWalkTheGraphsOfABundle) {
    // The null keeps slot 1 empty, so that the later nodes stay at 2 and 3, the indices the graph
    // uses. The number behind the bar in the third node is its left reference, 3, which leads to
    // Level.
    AddBundle("Events", {{"Welcome.json", R"({"type": "EventEngineTriggerData", "dataList": [
        {"nameOrType": "OnLogin", "firstDataList": [2]}, null,
        {"nameOrType": "@$value&@|3", "introOrValue": "5"}, {"nameOrType": "Level"}]})"}},
              ResourceType::Object);
    AddText("ResGroup", R"({"Manifest": ["DataManifest"]})");
    AddText("DataManifest", "Events,Welcome");
    LoadNow({"Events", "ResGroup", "DataManifest"});
    // The group list names the manifest and the manifest names the bundle's asset, so the groups
    // have to be set before the manifest is read, and both texts loaded before that.
    LoadManager::Instance().SetResGroup();
    ResourceManager::Instance().InitManifest();
    OpenScripts();
    RunLua(R"(graph = LuaUtils.LoadEventTrigger("Events")[1]
              condition = graph:GetData(graph:GetData(0).FirstDataArray[1]))");
    ExpectTrue({"condition.Value == '5'",
                "graph:GetData(condition.LeftCompareDataId).Name == 'Level'",
                "graph:GetData(1) == nil", "graph:GetData(4) == nil"});
    // Slot 1 is inside the array and empty, which gives nil quietly. Index 4 is one past the end,
    // which gives nil and this single error.
    EXPECT_THAT(TakeErrors(), ElementsAre("获取触发器数据越界 index = 4"));
}

TEST_F(Triggers, WithoutAFileTheVocabularyHasOnlyTheComparison) {
    const Ref<EventSystemSetting> setting = EventSystemSetting::LoadData();
    const auto compare = setting->GetActionDefine("Compare");
    EXPECT_THAT(setting->GetEventSystemData(EventSystemSettingDataType::ActionList),
                ElementsAre(compare));
    setting->DeleteData(*compare);
    EXPECT_EQ(setting->GetActionDefine("Compare"), nullptr);
    EXPECT_EQ(setting->CreateNewData()->indexInDataList, 1);
}

} // namespace

} // namespace tarnwick
