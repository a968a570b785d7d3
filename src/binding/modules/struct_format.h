#pragma once

#include <bit>
#include <optional>
#include <string_view>

namespace tarnwick {

/// Walks a format of the module "struct".
class StructFormat {
public:
    struct Item {
        enum Kind { Padding, Signed, Unsigned, Float, Double, Characters, ZeroEnded };

        Kind kind = Padding;
        std::size_t size = 0; ///< 0 when the data decides.
        std::size_t alignment = 1;
        bool isBigEndian = false;

        std::size_t PaddingAt(std::size_t offset) const { return -offset % alignment; }
    };

    explicit StructFormat(std::string_view text) : rest(text) {}

    /// Nothing at the end. Throws for a faulty option.
    std::optional<Item> Next();

private:
    static constexpr bool isMachineBigEndian = std::endian::native == std::endian::big;

    std::size_t TakeCount(std::size_t ifAbsent);
    Item Number(Item::Kind kind, std::size_t size) const;

    std::string_view rest;
    bool isBigEndian = isMachineBigEndian;
    std::size_t maxAlignment = 1;
};

} // namespace tarnwick
