#pragma once

#include <span>
#include <string>

#include "base/text.h"

namespace tarnwick {

/// A record that fills itself from the cells of one line of a table, by position.
class IConfig {
public:
    using Cells = std::span<const std::string>;

    virtual ~IConfig() = default;
    virtual void Init(Cells datas) = 0;
};

/// A record that reads its cells by the names of their columns. A cell that is missing, or is not
/// the number it should be, reads as "" or 0.
class ConfigBase : public IConfig {
public:
    void Init(Cells) override {}

    /// Of columns that share a name, the last counts.
    void Init(Cells key, Cells data);

    std::string ReadDataByKey(std::string_view key) const { return ReadString(key); }
    std::string ReadString(std::string_view key) const;
    int ReadInt(std::string_view key) const;
    float ReadFloat(std::string_view key) const;
    bool ReadBool(std::string_view key) const { return ReadInt(key) > 0; }

    /// True when the text is not empty and the number is above 0.
    bool TryReadOneStringAndIntToTempData(std::string_view stringValueKey,
                                          std::string_view intValueKey);

    /// True when the text is not empty.
    bool TryReadOneStringAndFloatToTempData(std::string_view stringValueKey,
                                            std::string_view intValueKey);

    bool hasLoadError = false; ///< For the scripts.
    std::string tempStringValue;
    int tempIntValue = 0;
    float tempFloatValue = 0;

protected:
    /// Copies the cells that it needs into its fields.
    virtual void ReadData() = 0;

private:
    StringMap<std::string> dataDic;
};

} // namespace tarnwick
