/*
 * Turns raw bytes into valid text or into a printable SHA-1 digest, for bytes in memory or read
 * from a file.
 */
#include "client/core/text/bytes.h"

#include "base/codec/digest.h"
#include "base/unicode.h"
#include "client/resources/files/file_utils.h"
#include "fmt/format.h"

namespace tarnwick::GameUtils {

std::string BytesToString(std::string_view bytes) {
    // Valid text survives the round trip unchanged.
    return ToUtf8(ToUtf16(bytes));
}

std::string GetHashCode(std::optional<std::string_view> bytes) {
    if (!bytes) return "";
    Digest sha1(DigestKind::Sha1);
    sha1.Add(*bytes);
    const std::string digest = sha1.Finish();
    // The format applies to each byte, taken as unsigned: 0x0A gives "0A".
    return fmt::format("{:02X}",
                       fmt::join(std::vector<std::uint8_t>(digest.begin(), digest.end()), "-"));
}

std::string GetHashCodeOfFile(const std::string& path) {
    return GetHashCode(FileUtils::ReadFileBytes(path));
}

} // namespace tarnwick::GameUtils
