#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tarnwick {

/// Puts the text on the clipboard, and says so in the log.
void CopyToolOutput(const std::string& data);

/// The same, but an empty text is logged as an error and leaves the clipboard as it is.
void OfferToolOutput(const std::string& data);

/// What `lineOf` gives for each node below `root`, in the order of the tree.
template <class LineOf>
std::string ListNodesBelow(Node& root, LineOf lineOf) {
    std::string text;
    root.ForEachInTree([&](Node& node) {
        if (&node != &root) text += lineOf(node);
    });
    return text;
}

} // namespace tarnwick
