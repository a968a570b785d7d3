#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// For one value of a query or one name of a path: every byte but ASCII letters, digits and "-._~"
/// becomes "%XX".
std::string EscapeUrl(std::string_view text);

/// What a log may show of an address: tokens travel in the query.
inline std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

} // namespace tarnwick
