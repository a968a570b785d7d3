/*
 * Runs the handlers from a snapshot of shared entries, so each stays alive while it runs even if
 * it clears the list.
 */
#include "widgets/core/handler_list.h"

#include <algorithm>

#include "base/log.h"

namespace tarnwick {

void HandlerList::Set(Handler handler) {
    Clear();
    Add(std::move(handler));
}

void HandlerList::Invoke() {
    for (const auto& entry : std::vector(entries)) {
        const auto place = std::ranges::find(entries, entry);
        if (place == entries.end()) continue;
        // Goes before it runs, so that a nested Invoke cannot run it again.
        if (entry->isOnce) entries.erase(place);
        Guarded(entry->handler);
    }
}

void HandlerList::Append(Handler handler, bool isOnce) {
    if (handler) entries.push_back(std::make_shared<Entry>(std::move(handler), isOnce));
}

} // namespace tarnwick
