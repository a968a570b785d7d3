/*
 * Names the texts that the building table uses for types and zones, so that code can compare cells
 * without repeating literals. The two sets belong to different columns, which TKBuildingConfig
 * reads into `type` and `cityZone` as plain strings.
 */
#pragma once

#include <string_view>

namespace tarnwick {

/// The values of the building table's column "type".
namespace TKBuildingType {
// The values have to match the cells letter for letter, as nothing here converts case: the
// constant is Farm, but the text is "farm". A changed value would compile and simply stop
// matching.
inline constexpr std::string_view Farm = "farm";
inline constexpr std::string_view LumberMill = "lumber_mill";
inline constexpr std::string_view Mine = "mine";
inline constexpr std::string_view House = "house";
inline constexpr std::string_view Stronghold = "stronghold";
inline constexpr std::string_view Walls = "walls";
inline constexpr std::string_view Barracks = "barracks";
inline constexpr std::string_view Range = "range";
inline constexpr std::string_view Stables = "stables";
inline constexpr std::string_view Workshop = "workshop";
inline constexpr std::string_view Hospital = "hospital";
inline constexpr std::string_view Storehouse = "storehouse";
inline constexpr std::string_view University = "university";
inline constexpr std::string_view Forge = "forge";
inline constexpr std::string_view Watchtower = "watchtower";
inline constexpr std::string_view Marketplace = "marketplace";
inline constexpr std::string_view Embassy = "embassy";
inline constexpr std::string_view WarRally = "war_rally";
inline constexpr std::string_view Fortress = "fortress";
// From here on, constants of two words keep the underscore of their text, unlike LumberMill or
// WarRally above.
inline constexpr std::string_view Military_tent = "military_tent";
inline constexpr std::string_view Wish_well = "wish_well";
inline constexpr std::string_view Dragon_lair = "dragon_lair";
inline constexpr std::string_view Parade_ground = "parade_ground";
} // namespace TKBuildingType

/// The values of its column "city_zone".
namespace TKBuildingZone {
inline constexpr std::string_view Rural = "rural";
inline constexpr std::string_view Fixed = "fixed";
inline constexpr std::string_view Urban = "urban";
} // namespace TKBuildingZone

} // namespace tarnwick
