/*
 * Fits text into labels and turns map coordinates in a message into clickable links. A message is
 * measured at growing lengths until the label is too wide, and is then cut. For links, the text is
 * scanned comma by comma, and a search on either side finds how far a number reaches. A comma
 * without both numbers stays plain text.
 */
#include "client/ui/helper/label_text.h"

#include "base/text.h"
#include "base/unicode.h"
#include "client/scene/map/map_utils.h"
#include "widgets/text/label.h"
#include "widgets/text/markup.h"

namespace tarnwick::UIHelper {

namespace {
constexpr int maxCoordinateLength = 3;
constexpr int charactersUnderEllipsis = 2;
} // namespace

void SetOrnitMsg(const std::string& message, Label& label, int index, int width) {
    const std::u16string units = ToUtf16(message);
    // A negative count has to become 0: as an unsigned length it would select the whole message.
    const auto first = [&](int count) { return ToUtf8(units.substr(0, std::max(count, 0))); };
    const int length = std::ssize(ToUtf16(StripMarkup(message)));
    // With `index` 5, if 9 characters are the first to be too wide, 7 are shown and then the dots.
    for (int count = index; count < length; ++count) {
        label.SetText(first(count));
        if (label.PrintedSize().x > width)
            return label.SetText(first(count - charactersUnderEllipsis) + "...");
    }
    label.SetText(message);
}

void SetLabelAlignment(Label& label, bool isCenter) {
    label.SetAlignment(isCenter ? TextAlignment::Center : TextAlignment::Left);
}

std::string GetMapPosMsg(std::string_view message) {
    std::string result;
    // Handled text is cut off the front, so no digit serves two links: "1,2,3" links "1,2" and
    // leaves ",3" plain.
    for (std::size_t comma; (comma = message.find(',')) != message.npos;) {
        const int first = GetMapPosIndex(message, comma, -1);
        const int last = GetMapPosIndex(message, comma, 1);
        if (first < 0 || last < 0) {
            result += message.substr(0, comma + 1);
            message.remove_prefix(comma + 1);
        } else {
            result += fmt::format("{0}[url=MapPos:{1}][u]{1}[/u][/url]", message.substr(0, first),
                                  message.substr(first, last + 1 - first));
            message.remove_prefix(last + 1);
        }
    }
    return result += message;
}

// Grows a run of digits away from the comma while it still parses within the map's limit. Before
// the comma, leading zeros are trimmed at the end: "007,5" starts at the 7, and "00,5" at the last
// 0.
int GetMapPosIndex(std::string_view data, int index, int direction) {
    const bool isY = direction > 0;
    const int limit = isY ? MapUtils::MaxPosY : MapUtils::MaxPosX;
    int end = -1;
    for (int length = 1; length <= maxCoordinateLength; ++length) {
        const int at = index + direction * length;
        if (at < 0 || at >= std::ssize(data)) break;
        const std::string_view run = data.substr(isY ? index + 1 : at, length);
        const std::optional<int> value = ParseNumber<int>(run);
        if (!value || *value < 0 || *value > limit) break;
        end = at;
        // Nothing may follow a leading zero, so in "5,012" the second coordinate is 0.
        if (isY && run == "0") break;
    }
    while (!isY && end >= 0 && end < index - 1 && data[end] == '0') ++end;
    return end;
}

} // namespace tarnwick::UIHelper
