/*
 * Reads a format for packed binary data from left to right. Spaces and modifiers give no item of
 * their own: the loop in Next takes them in, and a modifier changes the byte order or the
 * alignment limit for the numbers after it. A data option gives one item, and Number copies the
 * current settings into the numeric ones. Characters are dropped from rest as they are read, so a
 * format can be walked once.
 */
#include "binding/modules/struct_format.h"

#include <charconv>

#include "base/error.h"
#include "fmt/format.h"

namespace tarnwick {

// "<!4 i8" gives a single item: signed, 8 bytes, little-endian, with alignment min(8, 4) = 4.
std::optional<StructFormat::Item> StructFormat::Next() {
    while (!rest.empty()) {
        const char option = rest.front();
        rest.remove_prefix(1);
        switch (option) {
            case ' ': break;
            case '<': isBigEndian = false; break;
            case '>': isBigEndian = true; break;
            case '!':
                maxAlignment = TakeCount().value_or(nativeAlignment);
                // "!0" fails here as well, since 0 has no bit set.
                if (!std::has_single_bit(maxAlignment)) {
                    throw Error("alignment {} is not a power of 2", maxAlignment);
                }
                break;
            case 'x': return Item{Item::Padding, 1};
            case 'b': return Number(Item::Signed, sizeof(signed char));
            case 'B': return Number(Item::Unsigned, sizeof(unsigned char));
            case 'h': return Number(Item::Signed, sizeof(short));
            case 'H': return Number(Item::Unsigned, sizeof(unsigned short));
            case 'i': return Number(Item::Signed, TakeIntegerSize());
            case 'I': return Number(Item::Unsigned, TakeIntegerSize());
            case 'l': return Number(Item::Signed, sizeof(long));
            case 'L': return Number(Item::Unsigned, sizeof(unsigned long));
            case 'T': return Number(Item::Unsigned, sizeof(std::size_t));
            case 'f': return Number(Item::Float, sizeof(float));
            case 'd': return Number(Item::Double, sizeof(double));
            case 'c': return Item{Item::Characters, TakeCount().value_or(1)};
            case 's': return Item{Item::ZeroEnded};
            default: throw BadValue(format, fmt::format("invalid format option '{}'", option));
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> StructFormat::TakeCount() {
    // The digit test also keeps out a minus sign, which from_chars would accept, so the count is
    // never negative.
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') return std::nullopt;
    int count = 0;
    const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
    if (failure == std::errc::result_out_of_range) throw Error("integral size overflow");
    rest.remove_prefix(end - rest.data());
    return count;
}

std::size_t StructFormat::TakeIntegerSize() {
    const std::size_t size = TakeCount().value_or(sizeof(int));
    if (size > maxIntegerSize) {
        throw Error("integral size {} is larger than limit of {}", size, maxIntegerSize);
    }
    if (size == 0) throw Error("integral size (0) out of limits [1,{}]", maxIntegerSize);
    return size;
}

// Text and padding do not come through here and keep alignment 1.
StructFormat::Item StructFormat::Number(Item::Kind kind, std::size_t size) const {
    return {kind, size, std::min(size, maxAlignment), isBigEndian};
}

} // namespace tarnwick
