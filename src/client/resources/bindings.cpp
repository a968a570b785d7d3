#include "client/resources/bindings.h"

#include "binding/binder/binder.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/config/game_records.h"
#include "client/resources/language/language_manager.h"
#include "client/resources/language/language_text.h"
#include "client/resources/language/word_filter_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/pictures/texture_load_manager.h"
#include "client/resources/pools/pool_manager.h"
#include "client/ui/helper/ui_geometry.h"
#include "engine/assets/bundle.h"
#include "engine/device/preferences.h"
#include "engine/render/assets/sprite.h"
#include "engine/scene/scene_object.h"
#include "widgets/sprites/atlas.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

namespace {

using Text = const std::string&;

void BindLoading(Binder& binder) {
    binder.Static("LuaUtils")
        .Function("Load",
                  [](Text id, LoadManager::LoadCallBack callBack) {
                      LoadManager::Instance().Load(id, std::move(callBack));
                  })
        .Function<&LoadManager::RemoveWaitLoadRes>("RemoveResourceInLoading")
        .Function<&ResourceManager::HasResource>("HasResource")
        .Function("GetResource",
                  [](Text package, Text id) {
                      return ResourceManager::Instance().GetResource(package, id);
                  })
        .Function<&ResourceManager::GetResourceGO>("GetResourceGO")
        .Function<&ResourceManager::GetABResource>("GetABResource")
        .Function<&ResourceManager::GetAtlas>("GetAtlas")
        .Function("GetSprite",
                  [](Text package, Text name) {
                      return ResourceManager::Instance().GetSprite(package, name);
                  })
        .Function("SetUITexture",
                  [](Text package, Text id, const Ref<TextureWidget>& widget, bool isSetDefult) {
                      if (widget) GameUtils::ResetUITextureMaterialShader(*widget);
                      TextureLoadManager::Instance().GetTexture(package, id, widget, isSetDefult);
                  });
}

void BindLanguage(Binder& binder) {
    binder.Static("LuaUtils")
        .Function("GetLanguage",
                  [](Text id, std::optional<bool> enableDeubg) {
                      return LuaUtils::GetLanguage(id, enableDeubg.value_or(false));
                  })
        .Function<&LuaUtils::Format>("Format")
        .Function("SetSystemLanguage",
                  [] {
                      LanguageManager::Instance().SetLanguage(
                          Preferences::Instance().GetString("Language"));
                  })
        .Function<&LanguageManager::GetCurLanguageCode>("GetCurLanguageCode")
        .Function<&WordFilterManager::IsLegal>("IsWordLegal");
}

void BindPools(Binder& binder) {
    using Parent = const Ref<Node>&;
    binder.Class<PoolManager>("PoolManager")
        .Doc("Keeps unused objects made from templates for reuse.")
        .Instance()
        .Property<&PoolManager::PoolRoot>("PoolRoot")
        .Method<&PoolManager::AddToPool>("AddToPool")
        .Method<&PoolManager::PoolGo>("PoolGo")
        .Method("GetAtPool", [](PoolManager& pools, Text name,
                                Parent parent) { return pools.GetAtPool(name, parent); })
        .Method("GetAtPool", [](PoolManager& pools, Text package, Text name,
                                Parent parent) { return pools.GetAtPool(package, name, parent); })
        .Method("GetPrefab", [](PoolManager&, SceneObject& original,
                                Parent parent) { return PoolManager::GetPrefab(original, parent); })
        .Method("Clear", [](PoolManager& pools) { pools.Clear(); });
}

void BindRecords(Binder& binder) {
    using Cells = const std::vector<std::string>&;
    binder.Class<ConfigBase>("ConfigBase")
        .Doc("One record of a configuration table, read from the cells of its line.")
        .Method("Init", [](ConfigBase& record, Cells datas) { record.Init(datas); })
        .Method("Init", [](ConfigBase& record, Cells key, Cells data) { record.Init(key, data); })
        .Method<&ConfigBase::ReadDataByKey>("ReadDataByKey")
        .Field<&ConfigBase::hasLoadError>("hasLoadError");
    binder.Class<TKBuildingLimitData>("TKBuildingLimitData")
        .Doc("One condition for building: a building or level that must be there first.")
        .Constructor<int, std::string, int, int>()
        .Field<&TKBuildingLimitData::limitType>("limitType")
        .Field<&TKBuildingLimitData::limitConditionId>("limitConditionId")
        .Field<&TKBuildingLimitData::limitConditionLevel>("limitConditionLevel")
        .Field<&TKBuildingLimitData::limitConditionNum>("limitConditionNum");
    binder.Class<TKBuildingConfig, ConfigBase>("TKBuildingConfig")
        .Doc("One building level of the building table.")
        .Constructor<>()
        .Field<&TKBuildingConfig::id>("id")
        .Field<&TKBuildingConfig::type>("type")
        .Field<&TKBuildingConfig::cityZone>("cityZone")
        .Field<&TKBuildingConfig::canBeDestroyed>("canBeDestroyed")
        .Field<&TKBuildingConfig::priority>("priority")
        .Field<&TKBuildingConfig::unique>("unique")
        .Field<&TKBuildingConfig::level>("level")
        .Field<&TKBuildingConfig::limitArray>("limitArray")
        .Field<&TKBuildingConfig::foodCost>("foodCost")
        .Field<&TKBuildingConfig::woodCost>("woodCost")
        .Field<&TKBuildingConfig::oreCost>("oreCost")
        .Field<&TKBuildingConfig::silverCost>("silverCost")
        .Field<&TKBuildingConfig::buildTime>("buildTime")
        .Field<&TKBuildingConfig::benefitDic>("benefitDic")
        .Field<&TKBuildingConfig::benefitNames>("benefitNames")
        .Field<&TKBuildingConfig::benefitValues>("benefitValues")
        .Field<&TKBuildingConfig::eachBenefitShow>("eachBenefitShow")
        .Field<&TKBuildingConfig::collectMin>("collectMin")
        .Field<&TKBuildingConfig::speedupGold>("speedupGold")
        .Field<&TKBuildingConfig::heroExp>("heroExp")
        .Field<&TKBuildingConfig::power>("power")
        .Field<&TKBuildingConfig::imagePath>("imagePath")
        .Field<&TKBuildingConfig::nameKey>("nameKey");
    binder.Class<TKItemConfig, ConfigBase>("TKItemConfig")
        .Doc("One item of the item table.")
        .Constructor<>()
        .Field<&TKItemConfig::id>("id")
        .Field<&TKItemConfig::type>("type")
        .Field<&TKItemConfig::category>("category")
        .Field<&TKItemConfig::priority>("priority")
        .Field<&TKItemConfig::value>("value")
        .Field<&TKItemConfig::image>("image")
        .Field<&TKItemConfig::usable>("usable")
        .Field<&TKItemConfig::buff>("buff")
        .Field<&TKItemConfig::description_pm>("description_pm")
        .Field<&TKItemConfig::loc_toast_id>("loc_toast_id")
        .Field<&TKItemConfig::para1>("para1")
        .Field<&TKItemConfig::para2>("para2")
        .Field<&TKItemConfig::para3>("para3")
        .Field<&TKItemConfig::usable_level>("usable_level")
        .Field<&TKItemConfig::use_method>("use_method")
        .Field<&TKItemConfig::max_use_number>("max_use_number")
        .Field<&TKItemConfig::quality>("quality")
        .Field<&TKItemConfig::image_chip>("image_chip")
        .Field<&TKItemConfig::base_image_scaling>("base_image_scaling");
}

} // namespace

void BindResources(Binder& binder) {
    BindLoading(binder);
    BindLanguage(binder);
    BindPools(binder);
    BindRecords(binder);
}

} // namespace tarnwick
