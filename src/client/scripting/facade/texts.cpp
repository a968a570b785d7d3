/*
 * Builds the texts that scripts show: language texts with values filled in, chat messages with
 * links, shortened texts and time labels. Lengths and positions are counted in UTF-16 units, so
 * UTF-8 input is converted first wherever they matter.
 */
#include "client/scripting/facade/texts.h"

#include "base/error.h"
#include "base/unicode.h"
#include "client/core/database_manager.h"
#include "client/core/text/duration_text.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/language/language_text.h"
#include "widgets/sprites/atlas.h"

namespace tarnwick::LuaUtils {

namespace {

constexpr std::string_view linkStart = "[url]";
constexpr std::string_view linkEnd = "[/url]";
constexpr int hundredDays = 100 * 86'400;

/// An emoji is written "[#001]", and something must follow it.
bool StartsWithEmoji(std::u16string_view text, const Atlas& emojis) {
    // The code takes six units, so a length above 6 means that at least one more follows. The
    // sprite's name is the four units after the bracket, such as "#001".
    return text.size() > 6 && text.starts_with(u"[#") && text[5] == ']' &&
           emojis.Find(ToUtf8(text.substr(1, 4)));
}

} // namespace

std::string FormatText(std::string_view id, const Args& pairs) {
    std::string text = GetLanguage(id, false);
    Args values;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        // Names become indices, and `Format` then fills them in. With the pair "who" and "Ann",
        // "Hi {who}" becomes "Hi {0}" and then "Hi Ann". The index is taken before the value is
        // added, so the two match. A last name without a value is ignored.
        text = ReplaceAll(text, pairs[i].ToText(), std::to_string(values.size()));
        values.emplace_back(pairs[i + 1].ToText());
    }
    return Format(text, values);
}

std::string FormatDesc(std::string_view id, const Args& values) {
    std::string text = GetLanguage(id, true);
    for (const Value& value : values) {
        const std::size_t open = text.find('{');
        // With no opening brace the search starts at `npos` and finds nothing, so one test covers
        // both braces. For "{a}, {b}, {a}" the values 5 and 7 give "5, 7, 5". Values left over are
        // dropped.
        const std::size_t close = text.find('}', open);
        if (close == text.npos) break;
        text = ReplaceAll(text, text.substr(open, close - open + 1), value.ToText());
    }
    return text;
}

std::string CheckUrl(std::string_view message) {
    std::string result = "[000000]";
    while (true) {
        const std::size_t start = message.find(linkStart);
        const std::size_t end = message.find(linkEnd, start);
        // Without a complete pair of markers the rest is added unchanged, which also ends the
        // loop.
        if (end == message.npos) return result.append(message);

        const std::string link = ReplaceAll(message.substr(start, end - start), linkStart, "");
        result += fmt::format("{0}[url=jumpUrl:{1}][u][0033FF]{1}[-][/u][/url]",
                              message.substr(0, start), link);
        message.remove_prefix(end + linkEnd.size());
    }
}

std::string Substring(std::string_view text, int count) {
    const std::u16string units = ToUtf16(text);
    // A count of 0 gives an empty text, and the full length gives all of it. A character outside
    // the basic plane counts as two.
    if (count < 0 || count > std::ssize(units)) {
        throw Error("a text of {} characters has no first {}", units.size(), count);
    }
    return ToUtf8(units.substr(0, count));
}

int JudgeHaveEmajiAddHeight(std::string_view text, int width, int addHeight) {
    const Ref<Atlas> emojis =
        ResourceManager::Instance().GetAtlas("EmailExpression", "EmailExpression");
    if (!emojis || width == 0) return 0;

    const std::u16string units = ToUtf16(text);
    int countedLine = 0;
    double height = 0;
    for (int i = 0; i < std::ssize(units); ++i) {
        if (i / width == countedLine ||
            !StartsWithEmoji(std::u16string_view(units).substr(i), *emojis))
            continue;
        countedLine = i / width;
        height += addHeight;
    }
    return TruncateToInt(height);
}

std::string GetTimeChange(int t) {
    // The limit is 8,640,000 seconds, and one second less still gets the detailed form.
    return t >= hundredDays ? "99 +" : GameUtils::GetTimeDHMS(t);
}

bool IsSameDayWithCurSysTime(int time) {
    const DatabaseManager& session = DatabaseManager::Instance();
    const auto dateOf = [&](int stamp) { return session.GetDateTime(stamp).ToLocal().Date(); };
    // Both stamps go through the same conversion, so the day changes at local midnight. A stamp of
    // 0 or below is never today.
    return time > 0 && dateOf(time) == dateOf(session.SysTime());
}

} // namespace tarnwick::LuaUtils
