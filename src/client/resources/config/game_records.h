#pragma once

#include <map>

#include "client/resources/config/config_manager.h"

namespace tarnwick {

enum class TKBuildingLimitType { BuildingLimit = 1, TechnologyLimit, GoodsLimit, ItemLimit };

/// One requirement of a building level. Buildings and technologies need a level, goods and items a
/// count.
struct TKBuildingLimitData {
    int limitType = 0; ///< A `TKBuildingLimitType`.
    std::string limitConditionId;
    int limitConditionLevel = 0;
    int limitConditionNum = 0;
};

/// One level of a building.
struct TKBuildingConfig final : ConfigBase {
    static constexpr int benefitCount = 4;

    std::string id;
    std::string type;     ///< See `TKBuildingType`.
    std::string cityZone; ///< See `TKBuildingZone`.
    bool canBeDestroyed = false;
    int priority = 0;
    bool unique = false;
    int level = 0;
    std::vector<std::shared_ptr<TKBuildingLimitData>> limitArray;
    int foodCost = 0;
    int woodCost = 0;
    int oreCost = 0;
    int silverCost = 0;
    int buildTime = 0;
    std::map<std::string, int> benefitDic; ///< For the scripts to fill.
    std::vector<std::string> benefitNames = std::vector<std::string>(benefitCount);
    std::vector<float> benefitValues = std::vector<float>(benefitCount);
    std::vector<bool> eachBenefitShow = std::vector<bool>(benefitCount);
    int collectMin = 0;
    int speedupGold = 0;
    int heroExp = 0;
    int power = 0;
    std::string imagePath;
    std::string nameKey; ///< The id of a language text.

private:
    void ReadData() override;
    void ReadRequirements();
    void ReadBenefits();
};

/// One item. Only the scripts build these.
struct TKItemConfig final : ConfigBase {
    std::string id;
    std::string type;
    std::string category;
    int priority = 0;
    int value = 0;
    std::string image;
    int usable = 0;
    std::string buff;
    std::string description_pm;
    std::string loc_toast_id;
    std::string para1;
    std::string para2;
    std::string para3;
    int usable_level = 0;
    std::string use_method;
    int max_use_number = 0;
    int quality = 0;
    std::string image_chip;
    float base_image_scaling = 0;

private:
    void ReadData() override;
};

/// One constant of the game.
struct TKGameConfig final : ConfigBase {
    std::string id;
    std::string value;
    std::string valueSecond;

    static constexpr ConfigAttribute<TKGameConfig, std::string> key{"id", &TKGameConfig::id};

private:
    void ReadData() override;
};

} // namespace tarnwick
