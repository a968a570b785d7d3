#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// The screens that the back action returns to, the latest last. A name is there at most once.
class BackLinks {
public:
    /// Screen `next` is taking the place of `previous`, which is empty when there was none.
    void Advance(const std::string& previous, const std::string& next);

    /// Makes this the screen to return to.
    void Push(const std::string& name);

    /// The main view is never forgotten.
    void Forget(const std::string& name);

    /// With nowhere else to return to, the way leads to the main view.
    void Seed();
    std::string Pop();

private:
    void Trim();
    void MoveToEnd(const std::string& name);

    std::vector<std::string> linkList;
};

} // namespace tarnwick
