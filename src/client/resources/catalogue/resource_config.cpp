#include "client/resources/catalogue/resource_config.h"

#include <array>
#include <bit>

#include "base/files.h"
#include "client/core/utils/log.h"
#include "fmt/core.h"

namespace tarnwick {

namespace {

constexpr std::size_t minFields = 4;
constexpr std::size_t mostFields = 9;

/// The fields of one line, without a heap allocation for each: a catalogue has many thousands. A
/// line of more than `mostFields` counts one more, and its surplus is not kept.
class Line {
public:
    explicit Line(std::string_view text) {
        for (std::size_t end; count < mostFields && (end = text.find('\t')) != text.npos;
             text.remove_prefix(end + 1)) {
            fields[count++] = text.substr(0, end);
        }
        fields[count++] = text;
    }

    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t index) const { return fields[index]; }

private:
    std::array<std::string_view, mostFields + 1> fields;
    std::size_t count = 0;
};
constexpr std::string_view interfaceFolder = "GameRes/UI";
constexpr int interfacePriority = 10;
constexpr int otherPriority = 1;

template <class Stored, class T>
bool ReadNumber(std::string_view field, T& value) {
    const std::optional<Stored> number = ParseNumber<Stored>(field);
    if (number) value = static_cast<T>(*number);
    return number.has_value();
}

bool ReadNumbers(const Line& fields, ResourceConfig& entry) {
    if (!ReadNumber<std::uint8_t>(fields[3], entry.resType)) return false;
    if (fields.size() == 5) return ReadNumber<std::uint8_t>(fields[4], entry.resourceSaveLevel);
    if (fields.size() < 7 || fields.size() > mostFields) return true;
    entry.hash = fields[5];
    return ReadNumber<int>(fields[4], entry.size) &&
           ReadNumber<std::uint8_t>(fields[6], entry.resourceSaveLevel);
}

/// The ids met so far, in one array: a catalogue of many thousands of lines would otherwise make a
/// node for each, and spend more time in the cache misses of finding them than in all the rest.
class IdSet {
public:
    explicit IdSet(std::size_t count) : slots(std::bit_ceil(2 * count + 1)) {}

    /// False when the id is there already.
    bool Insert(std::string_view id) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = std::hash<std::string_view>{}(id)&mask;; at = (at + 1) & mask) {
            if (!slots[at].data()) {
                slots[at] = id;
                return true;
            }
            if (slots[at] == id) return false;
        }
    }

private:
    std::vector<std::string_view> slots; ///< Of ids within the text, which is never empty.
};

/// Null for a faulty line.
ResourceEntry ParseEntry(const Line& fields) {
    auto entry = std::make_shared<ResourceConfig>();
    entry->id = fields[0];
    entry->path = fields[1] == "./" ? "" : fields[1];
    entry->extension = fields[2];
    entry->priority = entry->path.starts_with(interfaceFolder) ? interfacePriority : otherPriority;

    const auto skip = [&](std::string_view reason) {
        GameUtils::LogError(
            fmt::format("the catalogue entry {} is skipped: {}", entry->id, reason));
        return nullptr;
    };
    if (!ReadNumbers(fields, *entry)) return skip("its type, size or level is not a number");
    if (!StaysInsideFolder(entry->ResPath()) || !StaysInsideFolder(entry->ResPathWithMd5())) {
        return skip("its file would lie outside the content's folder");
    }
    return entry;
}

} // namespace

bool ResourceConfig::Matches(std::int64_t byteCount, std::string_view md5) const {
    return byteCount == std::abs(size) && md5 == ToLowerAscii(hash);
}

std::string ResourceConfig::FullDataToString() const {
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}", id, path, extension, static_cast<int>(resType),
                       size, hash, static_cast<int>(resourceSaveLevel));
}

std::string ResourceConfig::DataToString() const {
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t0\t{:d}\t{}", id, path, extension,
                       static_cast<int>(resType), priority, size, hash, isRemove,
                       static_cast<int>(resourceSaveLevel));
}

std::string ResourceConfig::DataToEditMode() const {
    return fmt::format("{}\t{}\t{}\t{}\t1", id, path, extension, static_cast<int>(resType));
}

std::vector<ResourceEntry> ParseCatalogue(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(WithoutByteOrderMark(text));
    std::vector<ResourceEntry> entries;
    IdSet ids(lines.size());
    entries.reserve(lines.size());

    for (std::string_view line : lines) {
        const Line fields(line);
        if (fields.size() < minFields) break;
        ResourceEntry entry = ParseEntry(fields);
        if (!entry) continue;
        if (ids.Insert(fields[0])) {
            entries.push_back(std::move(entry));
        } else {
            GameUtils::LogError("资源配置重复" + entry->id);
        }
    }
    return entries;
}

} // namespace tarnwick
