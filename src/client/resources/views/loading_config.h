#pragma once

#include "client/resources/config/config_base.h"

namespace tarnwick {

/// A step of the start. The rows stand in the order of the steps, from 1.
struct LoadingContentConfig final : ConfigBase {
    int id = 0;
    std::string key;
    int loading_type = 0;
    int loading_value = 0; ///< Its share of the bar, in percent.
    int loading_order = 0;

private:
    void ReadData() override {
        id = ReadInt("id");
        key = ReadString("key");
        loading_type = ReadInt("loading_type");
        loading_value = ReadInt("loading_value");
        loading_order = ReadInt("loading_order");
    }
};

struct LoadingTipsConfig final : ConfigBase {
    int id = 0;
    std::string key; ///< Of a built-in text.

private:
    void ReadData() override {
        id = ReadInt("id");
        key = ReadString("key");
    }
};

} // namespace tarnwick
