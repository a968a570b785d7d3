#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "binding/convert/stack.h"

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
        /// The padding is taken with a mask, also for an alignment that is no power of 2, where it
        /// need not make the offset a multiple: "!4 i3" pads 2 bytes at the start.
        std::size_t PaddingAt(std::size_t offset) const {
            const std::size_t mask = alignment - 1;
            return (alignment - (offset & mask)) & mask;
        }
    };

    /// Reads the format from `format`, which an unknown option is then blamed on.
    explicit StructFormat(Slot format) : format(format), rest(Stack::ReadString(format)) {}

    /// Nothing at the end. Throws for a faulty option.
    std::optional<Item> Next();

private:
    static constexpr bool isMachineBigEndian = std::endian::native == std::endian::big;

    /// What "!" without a number asks for: the alignment of a double, or the size of an int if
    /// that is larger.
    static constexpr std::size_t nativeAlignment = std::max(alignof(double), sizeof(int));

    /// Nothing when no digits follow. Throws for a count that an int cannot hold.
    std::optional<std::size_t> TakeCount();
    std::size_t TakeIntegerSize();
    Item Number(Item::Kind kind, std::size_t size) const;

    Slot format;
    std::string_view rest;
    bool isBigEndian = isMachineBigEndian;
    std::size_t maxAlignment = 1;
};

} // namespace tarnwick
