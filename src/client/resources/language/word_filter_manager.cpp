/*
 * Checks text against a list of banned words kept as a tree of UTF-16 units. The constructor feeds
 * the list to Ban, and IsLegal tries the tree from each position of the text. Without a list
 * nothing is banned.
 */
#include "client/resources/language/word_filter_manager.h"

#include "base/unicode.h"
#include "client/resources/catalogue/resource_manager.h"

namespace tarnwick {

namespace {
constexpr std::size_t firstWordLine = 2;
}

WordFilterManager::WordFilterManager() {
    const auto list = ResourceManager::Instance().GetAsset<TextAsset>("Config", "MaskWordConfig");
    if (!list) return;
    const std::vector<std::string_view> lines = SplitLines(list->Text());
    for (std::size_t i = firstWordLine; i < lines.size(); ++i) Ban(ToUtf16(lines[i]));
    // Comes after the loop because the lines are views into the asset's text.
    list->DestroyNow();
}

bool WordFilterManager::IsLegal(std::string_view text) const {
    const std::u16string units = ToUtf16(text);
    for (std::u16string_view rest = units; !rest.empty(); rest.remove_prefix(1)) {
        if (StartsWithBannedWord(rest)) return false;
    }
    return true;
}

void WordFilterManager::Ban(std::u16string_view word) {
    std::size_t node = 0;
    for (const char16_t unit : word) {
        // A new branch gets the index that the next node will have: after ab, adding ac reuses
        // node 1 and creates node 3.
        node = wordDic[node].try_emplace(unit, wordDic.size()).first->second;
        if (node == wordDic.size()) wordDic.emplace_back();
    }
}

bool WordFilterManager::StartsWithBannedWord(std::u16string_view text) const {
    const Branches* node = &wordDic.front();
    for (const char16_t unit : text) {
        const auto branch = node->find(unit);
        if (branch == node->end()) return false;
        node = &wordDic[branch->second];
        if (node->empty()) return true;
    }
    return false;
}

} // namespace tarnwick
