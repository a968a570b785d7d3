#pragma once

#include <string>

namespace tarnwick::GameUtils {

bool IsWifi();
bool IsData();
inline std::string GetAreaInfo() {
    return "";
}

/// Frees what nothing uses. With `clearAll` the effects, pools and sounds let go of theirs first.
void GC(bool clearAll);

} // namespace tarnwick::GameUtils
