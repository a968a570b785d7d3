#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tarnwick {

/// The handlers of one event of a widget. Unlike a `Signal` the list owns them, so whoever takes a
/// widget over can drop what its last user left. A handler may change the list while it runs.
class HandlerList {
public:
    using Handler = std::function<void()>;

    /// An empty handler is ignored.
    void Add(Handler handler) { Append(std::move(handler), false); }
    void AddOnce(Handler handler) { Append(std::move(handler), true); }

    /// Makes `handler` the only one.
    void Set(Handler handler);
    void Clear() { entries.clear(); }

    /// An exception ends the one handler that threw, and is logged.
    void Invoke();

private:
    struct Entry {
        Handler handler;
        bool isOnce = false;
    };

    void Append(Handler handler, bool isOnce);

    std::vector<std::shared_ptr<const Entry>> entries;
};

} // namespace tarnwick
