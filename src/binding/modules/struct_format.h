#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick {

/// Walks a format of the module "struct": one item at a time, each with the byte order and the
/// alignment that the options before it have set.
class StructFormat {
public:
    /// The widest integer that a format may ask for, in bytes.
    static constexpr std::size_t maxIntegerSize = 32;

    struct Item {
        enum Kind { Padding, Signed, Unsigned, Float, Double, Characters, ZeroEnded };

        Kind kind = Padding;
        std::size_t size = 0; ///< 0 when the data decides: "s" and "c0".
        std::size_t alignment = 1;
        bool isBigEndian = false;

        bool IsText() const { return kind == Characters || kind == ZeroEnded; }

        /// Offsets count from the start of the whole string, also when unpacking from further on.
        std::size_t PaddingAt(std::size_t offset) const {
            return (alignment - offset % alignment) % alignment;
        }
    };

    explicit StructFormat(std::string_view text) : rest(text) {}

    /// Nothing at the end. Throws for a faulty option.
    std::optional<Item> Next();

private:
    static constexpr bool isMachineBigEndian = std::endian::native == std::endian::big;

    /// What "!" without a number asks for: the strictest alignment of the numbers and pointers
    /// that Lua keeps.
    static constexpr std::size_t nativeAlignment =
        std::max({alignof(double), alignof(void*), alignof(std::int64_t)});

    /// Nothing when no digits follow. Throws for a count that an int cannot hold.
    std::optional<std::size_t> TakeCount();
    std::size_t TakeIntegerSize();
    Item Number(Item::Kind kind, std::size_t size) const;

    std::string_view rest;
    bool isBigEndian = isMachineBigEndian;
    std::size_t maxAlignment = 1;
};

} // namespace tarnwick
