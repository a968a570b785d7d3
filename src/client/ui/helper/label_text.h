#pragma once

#include <string>

namespace tarnwick {

class Label;

namespace UIHelper {

/// Shows as much of the message as is no wider than `width`, and "..." for the rest. The first
/// `index` characters are taken to fit.
void SetOrnitMsg(const std::string& message, Label& label, int index, int width);

void SetLabelAlignment(Label& label, bool isCenter);

/// Turns each map coordinate such as "12,34" into a link to "MapPos:12,34".
std::string GetMapPosMsg(std::string_view message);

/// Where the number ends that lies after (1) or before (-1) the comma at `index`; -1 for none.
int GetMapPosIndex(std::string_view data, int index, int direction);

} // namespace UIHelper

} // namespace tarnwick
