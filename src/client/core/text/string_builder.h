#pragma once

#include <string>

#include "base/single.h"

namespace tarnwick {

/// The one text builder that the scripts share. Asking for it empties it.
struct StringBuilder : Single<StringBuilder> {
    std::string text;
};

namespace GameUtils {

inline StringBuilder& StrBuilder() {
    StringBuilder::Instance().text.clear();
    return StringBuilder::Instance();
}

} // namespace GameUtils

} // namespace tarnwick
