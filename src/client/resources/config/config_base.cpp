/*
 * Pairs column names with the cells of one line, then lets the derived record fetch its fields by
 * name.
 */
#include "client/resources/config/config_base.h"

namespace tarnwick {

void ConfigBase::Init(Cells key, Cells data) {
    // A line shorter than the header leaves its last columns unset, and surplus cells are ignored.
    for (std::size_t i = 0; i < std::min(key.size(), data.size()); ++i) dataDic[key[i]] = data[i];
    // ReadData comes last because it reads from dataDic.
    ReadData();
}

std::string ConfigBase::ReadString(std::string_view key) const {
    const auto cell = dataDic.find(key);
    return cell == dataDic.end() ? "" : cell->second;
}

int ConfigBase::ReadInt(std::string_view key) const {
    return ParseNumber<int>(ReadString(key)).value_or(0);
}

float ConfigBase::ReadFloat(std::string_view key) const {
    return ParseNumber<float>(ReadString(key)).value_or(0);
}

bool ConfigBase::TryReadOneStringAndIntToTempData(std::string_view stringValueKey,
                                                  std::string_view intValueKey) {
    // Both temporaries are overwritten even when the answer is false, so a caller must take them
    // before the next call.
    tempStringValue = ReadString(stringValueKey);
    tempIntValue = ReadInt(intValueKey);
    return !tempStringValue.empty() && tempIntValue > 0;
}

bool ConfigBase::TryReadOneStringAndFloatToTempData(std::string_view stringValueKey,
                                                    std::string_view intValueKey) {
    tempStringValue = ReadString(stringValueKey);
    tempFloatValue = ReadFloat(intValueKey);
    return !tempStringValue.empty();
}

} // namespace tarnwick
