/*
 * Publishes resource loading, language texts, object pools and configuration records to the
 * scripts through the binder. BindResources runs one function for each of these groups, and the
 * first two put their functions under the same name, "LuaUtils". Entries point straight at a C++
 * member or wrap it in a lambda that settles the parameters, an overload or a default. The quoted
 * names are what scripts use, and the longer texts beside them describe the entry.
 */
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
    // The getters differ in the state of the bundle they search. GetResource and GetResourceGO
    // want an unpacked one, GetABResource and GetAtlas an open one. These are separate
    // alternatives of ResourceData, so a loaded entry is in one state or the other, and a script
    // has to choose the getter that fits.
    binder.Static("LuaUtils")
        .Function(
            "Load",
            [](Text id, LoadManager::LoadCallBack callBack) {
                // There is one callback for the whole queue, not one for each entry: loading a
                // with f and then b with g, before the queue has emptied, calls only g.
                LoadManager::Instance().Load(id, std::move(callBack));
            },
            "the catalogue entry or group, and the one call when the queue has run empty, which "
            "replaces one that has not fired; it may be left out")
        .Function<&LoadManager::RemoveWaitLoadRes>(
            "RemoveResourceInLoading", "takes the entry out of the queue, if it still waits there")
        .Function<&ResourceManager::HasResource>("HasResource",
                                                 "whether the catalogue has that entry")
        .Function(
            "GetResource",
            [](Text package, Text id) {
                // The bundle comes first and the asset inside it second. Both are plain texts, so
                // exchanging them still compiles.
                return ResourceManager::Instance().GetResource(package, id);
            },
            "the asset of that id in the unpacked bundle, or nil")
        .Function<&ResourceManager::GetResourceGO>(
            "GetResourceGO", "a copy of the template of that id in the unpacked bundle, or nil")
        .Function<&ResourceManager::GetABResource>(
            "GetABResource", "the asset of that id in the open bundle, or nil")
        .Function<&ResourceManager::GetAtlas>(
            "GetAtlas", "the widget atlas of the template of that id in the open bundle; all of a "
                        "bundle's atlases are cached when the first is asked for")
        .Function(
            "GetSprite",
            [](Text package, Text name) {
                // Because each call for a name gives the same sprite, a change made to it shows
                // wherever that sprite is used.
                return ResourceManager::Instance().GetSprite(package, name);
            },
            "the bundle's sprite atlas and the sprite's name; nil for an unknown name, and the "
            "same sprite on every call")
        .Function(
            "SetUITexture",
            [](Text package, Text id, const Ref<TextureWidget>& widget, bool isSetDefult) {
                // The reset runs before the picture is requested, so it cannot undo what
                // GetTexture sets on the widget. The check guards the dereference alone; without a
                // widget the request is still made.
                if (widget) GameUtils::ResetUITextureMaterialShader(*widget);
                TextureLoadManager::Instance().GetTexture(package, id, widget, isSetDefult);
            },
            "the bundle and the picture, shown on the widget once loaded; with true an empty "
            "widget shows a placeholder meanwhile");
}

void BindLanguage(Binder& binder) {
    // Texts are looked up by id. GetLanguage answers an unknown id with the id itself, so a
    // missing text shows on screen as its id and not as an error.
    binder.Static("LuaUtils")
        .Function(
            "GetLanguage",
            [](Text id, std::optional<bool> enableDeubg) {
                // The flag is optional so that scripts can pass the id alone; leaving it out gives
                // the text without marks.
                return LuaUtils::GetLanguage(id, enableDeubg.value_or(false));
            },
            "the text of the id, or the id itself when there is none; with true, and the developer "
            "login's language switch on, marks that show what is not translated")
        .Function<&LuaUtils::Format>("Format",
                                     "the text of the id with {0}, {1} and on filled in; one that "
                                     "cannot be filled in comes back as a red error text")
        .Function(
            "SetSystemLanguage",
            [] {
                // Takes no language from the caller: a script that wants another one has to store
                // it in the preference first and then call this.
                LanguageManager::Instance().SetLanguage(
                    Preferences::Instance().GetString("Language"));
            },
            "loads the language of the preference \"Language\" again")
        .Function<&LanguageManager::GetCurLanguageCode>("GetCurLanguageCode",
                                                        "of the player's language, such as \"en\"")
        .Function<&WordFilterManager::IsLegal>(
            "IsWordLegal", "false when a word of the word filter is anywhere in the text");
}

void BindPools(Binder& binder) {
    using Parent = const Ref<Node>&;
    // Parking and fetching meet through the name alone. PoolGo uses the object's own name, so an
    // object renamed since it was made is parked under the new name, and a later GetAtPool with
    // the template's name does not find it but makes another copy.
    binder.Class<PoolManager>("PoolManager")
        .Doc("Keeps unused objects made from templates for reuse.")
        .Instance()
        .Property<&PoolManager::PoolRoot>("PoolRoot",
                                          "the hidden root under which the objects are parked")
        .Method<&PoolManager::AddToPool>("AddToPool", "parks the object under that name, once")
        .Method<&PoolManager::PoolGo>("PoolGo", "parks the object under its own name")
        .Method(
            "GetAtPool",
            [](PoolManager& pools, Text name, Parent parent) {
                // Two C++ overloads share this script name and differ in their arguments: name and
                // parent here, bundle, name and parent below. The lambdas pick the overload, which
                // a bare member pointer would leave ambiguous. If A and then B are parked under
                // one name, B comes out first.
                return pools.GetAtPool(name, parent);
            },
            "the newest object parked under the name, or a new copy of the template of that name, "
            "built in or of the bundle given; active, at the origin of the parent; nil when there "
            "is neither")
        .Method("GetAtPool", [](PoolManager& pools, Text package, Text name,
                                Parent parent) { return pools.GetAtPool(package, name, parent); })
        .Method(
            "GetPrefab",
            [](PoolManager&, SceneObject& original, Parent parent) {
                // GetPrefab is called without an object, so the manager parameter goes unused; it
                // is there because the entry is bound as a method. Parked objects are not touched,
                // even when one of the same kind is free.
                return PoolManager::GetPrefab(original, parent);
            },
            "always a new, active copy, at the origin of the parent")
        .Method(
            "Clear", [](PoolManager& pools) { pools.Clear(); },
            "destroys the parked objects at once");
}

void BindRecords(Binder& binder) {
    using Cells = const std::vector<std::string>&;
    // No constructor is bound here, unlike for the classes below, so scripts create the derived
    // records and reach these methods through them. With the names "id", "level", "id" and the
    // cells "1", "2", "3", Init reads 3 as the id, since the last column of a name counts.
    binder.Class<ConfigBase>("ConfigBase")
        .Doc("One record of a configuration table, read from the cells of its line.")
        .Method(
            "Init", [](ConfigBase& record, Cells datas) { record.Init(datas); },
            "with the column names and the cells, reads them by name, the last of a name counting; "
            "with the cells alone, does nothing")
        .Method("Init", [](ConfigBase& record, Cells key, Cells data) { record.Init(key, data); })
        .Method<&ConfigBase::ReadDataByKey>("ReadDataByKey", "the cell of that column, or \"\"")
        .Field<&ConfigBase::hasLoadError>("hasLoadError", "set by the scripts alone");
    // The type decides which number counts: a technology (2) is checked by its level, an item (4)
    // by its count. This class does not derive from ConfigBase, so it has no Init from cells and
    // takes its values through the constructor.
    binder.Class<TKBuildingLimitData>("TKBuildingLimitData")
        .Doc("One condition for building: a building or level that must be there first.")
        .Constructor<int, std::string, int, int>()
        .Field<&TKBuildingLimitData::limitType>("limitType",
                                                "1 a building, 2 a technology, 3 goods, 4 an item")
        .Field<&TKBuildingLimitData::limitConditionId>("limitConditionId")
        .Field<&TKBuildingLimitData::limitConditionLevel>(
            "limitConditionLevel", "the level that a building or a technology needs")
        .Field<&TKBuildingLimitData::limitConditionNum>("limitConditionNum",
                                                        "the count that goods or items need");
    // Names ConfigBase as its base, so a script can create an empty record and fill it through
    // Init. Each record is one level, so a building with three levels takes three records.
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
        .Field<&TKBuildingConfig::benefitDic>("benefitDic", "for the scripts to fill")
        .Field<&TKBuildingConfig::benefitNames>("benefitNames")
        .Field<&TKBuildingConfig::benefitValues>("benefitValues")
        .Field<&TKBuildingConfig::eachBenefitShow>("eachBenefitShow")
        .Field<&TKBuildingConfig::collectMin>("collectMin")
        .Field<&TKBuildingConfig::speedupGold>("speedupGold")
        .Field<&TKBuildingConfig::heroExp>("heroExp")
        .Field<&TKBuildingConfig::power>("power")
        .Field<&TKBuildingConfig::imagePath>("imagePath")
        .Field<&TKBuildingConfig::nameKey>("nameKey", "the id of its language text");
    // The compiler checks the member pointers but not the quoted names. Renaming a member leaves
    // its script name as it was, while a misspelt name shows only once a script uses it.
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

// The one function here that other code can call; a new group of bindings has to be added to it,
// or its names do not reach the scripts.
void BindResources(Binder& binder) {
    BindLoading(binder);
    BindLanguage(binder);
    BindPools(binder);
    BindRecords(binder);
}

} // namespace tarnwick
