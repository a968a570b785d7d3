#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "transport/packet.h"

namespace tarnwick::ShareUtils {

// Whatever `Global::isLog` says.
void Log(std::string_view message);
void LogError(std::string_view message);

constexpr bool IsClient() {
    return true;
}

// These split at any of the `separators` and drop empty pieces. An empty text leaves `list` as it
// was. A piece that should be an integer and is not throws.
void String2Array(std::string_view text, std::string_view separators,
                  std::vector<std::string>& list);
void String2Ints(std::string_view text, std::string_view separators, std::vector<int>& list);

// A grid. The first separator stands between cells and the second between rows. Every row is as
// long as the first, and cells that would not fill a last row are dropped.
void String2Array(std::string_view text, std::string_view separators,
                  std::vector<std::vector<std::string>>& list);
void String2Ints(std::string_view text, std::string_view separators,
                 std::vector<std::vector<int>>& list);

/// Makes the folder that `path` lies in.
void CheckDirectory(const std::string& path);

namespace detail {
bool WriteFile(const std::string& path, std::string_view bytes);
}

/// For protobuf messages. Throws when a required field is missing.
inline std::string Serialize(const Packet::Body& message) {
    return Packet::Serialize(message);
}

/// Throws for bytes that are not such a message.
template <class T>
T Deserialize(std::string_view bytes) {
    return Packet::Deserialize<T>(bytes);
}

template <class T>
bool SerializeToFile(const T& message, const std::string& path, const std::string& filename) {
    return message.IsInitialized() && detail::WriteFile(path + filename, Serialize(message));
}

} // namespace tarnwick::ShareUtils
