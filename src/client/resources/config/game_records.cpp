/*
 * Fills building, item and game setting records from table cells by column name. ConfigBase::Init
 * stores the cells and then calls ReadData, which copies them into typed fields; missing cells
 * become "" or 0.
 */
#include "client/resources/config/game_records.h"

namespace tarnwick {

namespace {

// ReadRequirements unpacks the members by position, so their order must match the names there.
struct RequirementColumns {
    const char* id;
    const char* number;
    TKBuildingLimitType kind;
};

// The order of the rows is the order in which requirements end up in limitArray.
constexpr RequirementColumns requirementColumns[] = {
    {"req_type_1", "req_value_1", TKBuildingLimitType::BuildingLimit},
    {"req_type_2", "req_value_2", TKBuildingLimitType::BuildingLimit},
    {"req_id_3", "req_value_3", TKBuildingLimitType::TechnologyLimit},
    {"req_id_4", "req_value_4", TKBuildingLimitType::GoodsLimit},
    {"req_id_5", "req_value_5", TKBuildingLimitType::ItemLimit},
};

} // namespace

void TKBuildingConfig::ReadData() {
    ReadRequirements();
    id = ReadString("id");
    type = ReadString("type");
    cityZone = ReadString("city_zone");
    // Flags are numbers in the table: 1 reads as true, while 0, an empty cell or a word reads as
    // false.
    canBeDestroyed = ReadBool("destroyed");
    priority = ReadInt("priority");
    unique = ReadBool("unique");
    level = ReadInt("level");
    foodCost = ReadInt("food");
    woodCost = ReadInt("wood");
    oreCost = ReadInt("ore");
    silverCost = ReadInt("silver");
    buildTime = ReadInt("build_time");
    ReadBenefits();
    collectMin = ReadInt("collect_min");
    speedupGold = ReadInt("speedup_gold");
    heroExp = ReadInt("hero_xp");
    power = ReadInt("power");
    imagePath = ReadString("image_path");
    nameKey = ReadString("loc_id");
}

void TKBuildingConfig::ReadRequirements() {
    limitArray.clear();
    for (const auto& [idColumn, numberColumn, kind] : requirementColumns) {
        // A slot without a name or with a number of 0 or less sets no requirement and leaves no
        // gap in the list.
        if (!TryReadOneStringAndIntToTempData(idColumn, numberColumn)) continue;
        // This rests on the order of the enum's values. For a number of 5, kinds up to
        // TechnologyLimit pass 5 and then 0, and the others 0 and then 5.
        const bool isLevel = kind <= TKBuildingLimitType::TechnologyLimit;
        limitArray.push_back(std::make_shared<TKBuildingLimitData>(
            static_cast<int>(kind), tempStringValue, isLevel ? tempIntValue : 0,
            isLevel ? 0 : tempIntValue));
    }
}

// Empty slots are kept, unlike in the requirements, so the three lists stay in step: slot 1 is at
// index 0 in each.
void TKBuildingConfig::ReadBenefits() {
    benefitNames.clear();
    benefitValues.clear();
    eachBenefitShow.clear();
    for (int slot = 1; slot <= benefitCount; ++slot) {
        benefitNames.push_back(ReadString(fmt::format("benefit_id_{}", slot)));
        benefitValues.push_back(ReadInt(fmt::format("benefit_value_{}", slot)));
        eachBenefitShow.push_back(ReadBool(fmt::format("benefit_display_{}", slot)));
    }
}

void TKItemConfig::ReadData() {
    id = ReadString("id");
    type = ReadString("type");
    category = ReadString("category");
    priority = ReadInt("priority");
    value = ReadInt("value");
    image = ReadString("image");
    usable = ReadInt("usable");
    buff = ReadString("user@example.com");
    description_pm = ReadString("description_pm");
    loc_toast_id = ReadString("loc_toast_id");
    para1 = ReadString("para1");
    para2 = ReadString("para2");
    para3 = ReadString("para3");
    usable_level = ReadInt("usable_level");
    use_method = ReadString("use_method");
    max_use_number = ReadInt("max_use_number");
    quality = ReadInt("quality");
    image_chip = ReadString("image_chip");
    base_image_scaling = ReadFloat("base_image_scaling");
}

void TKGameConfig::ReadData() {
    id = ReadString("id");
    // Both values stay text, whatever kind of setting the row holds.
    value = ReadString("value");
    valueSecond = ReadString("cm_env_value");
}

} // namespace tarnwick
