#include "binding/modules/struct_format.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/error.h"

namespace tarnwick {

std::optional<StructFormat::Item> StructFormat::Next() {
    while (!rest.empty()) {
        const char option = rest.front();
        rest.remove_prefix(1);
        switch (option) {
            case ' ': break;
            case '<': isBigEndian = false; break;
            case '>': isBigEndian = true; break;
            case '=': isBigEndian = isMachineBigEndian; break;
            case '!':
                maxAlignment = TakeCount(8);
                if (!std::has_single_bit(maxAlignment)) {
                    throw Error("the alignment {} is no power of 2", maxAlignment);
                }
                break;
            case 'x': return Item{Item::Padding, 1};
            case 'b': return Number(Item::Signed, 1);
            case 'B': return Number(Item::Unsigned, 1);
            case 'h': return Number(Item::Signed, 2);
            case 'H': return Number(Item::Unsigned, 2);
            case 'i': return Number(Item::Signed, TakeCount(4));
            case 'I': return Number(Item::Unsigned, TakeCount(4));
            case 'l': return Number(Item::Signed, 8);
            case 'L':
            case 'T': return Number(Item::Unsigned, 8);
            case 'f': return Number(Item::Float, 4);
            case 'd': return Number(Item::Double, 8);
            case 'c': return Item{Item::Characters, TakeCount(1)};
            case 's': return Item{Item::ZeroEnded};
            default: throw Error("'{}' is no format option", option);
        }
    }
    return std::nullopt;
}

std::size_t StructFormat::TakeCount(std::size_t ifAbsent) {
    std::uint32_t count = 0;
    const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
    if (failure == std::errc::result_out_of_range) throw Error("a size in the format is too large");
    rest.remove_prefix(end - rest.data());
    return failure == std::errc{} ? count : ifAbsent;
}

StructFormat::Item StructFormat::Number(Item::Kind kind, std::size_t size) const {
    if (size < 1 || size > 8) throw Error("an integer has from 1 to 8 bytes, not {}", size);
    return {kind, size, std::min(std::bit_ceil(size), maxAlignment), isBigEndian};
}

} // namespace tarnwick
