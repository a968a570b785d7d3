#pragma once

#include <string>

#include "base/text.h"

namespace tarnwick {

/// How far the files of the current request have come.
class Progress {
public:
    /// An id that is already counted stays as it is.
    void Add(const std::string& file, float fraction) { progressDic.emplace(file, fraction); }
    void Remove(const std::string& file) { progressDic.erase(file); }

    /// Only for an id that is counted.
    void SetProgress(std::string_view file, float fraction) {
        if (const auto found = progressDic.find(file); found != progressDic.end())
            found->second = fraction;
    }

    /// From 0 to 1; 0 for an id that is not counted.
    float Of(std::string_view file) const {
        const auto found = progressDic.find(file);
        return found == progressDic.end() ? 0 : found->second;
    }

    /// In percent; 0 with nothing counted.
    float Overall() const {
        float sum = 0;
        for (const auto& [file, fraction] : progressDic) sum += fraction;
        return progressDic.empty() ? 0 : std::min(sum / progressDic.size() * 100, 100.0f);
    }

    void Clear() { *this = {}; }

    std::string id; ///< The request's label.

private:
    StringMap<float> progressDic;
};

} // namespace tarnwick
