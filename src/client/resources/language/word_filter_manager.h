#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/single.h"

namespace tarnwick {

/// Tests what players write against the banned words of "MaskWordConfig", which is read once.
class WordFilterManager : public Single<WordFilterManager> {
public:
    WordFilterManager();

    /// A word is matched exactly, anywhere in the text. One that begins a longer banned word is not
    /// banned on its own.
    bool IsLegal(std::string_view text) const;

private:
    /// From the next UTF-16 unit to the index of its node. A word ends at a node that has none.
    using Branches = std::map<char16_t, std::size_t>;

    void Ban(std::u16string_view word);
    bool StartsWithBannedWord(std::u16string_view text) const;

    std::vector<Branches> wordDic = std::vector<Branches>(1); ///< The root comes first.
};

} // namespace tarnwick
