#pragma once

#include <string>

namespace tarnwick {

class Label;

namespace UIHelper {

/// Shows as much of the message as is no wider than `width`, and "..." for the rest. The first
/// `index` characters are taken to fit.
void SetOrnitMsg(const std::string& message, Label& label, int index, int width);

void SetLabelAlignment(Label& label, bool isCenter);

} // namespace UIHelper

} // namespace tarnwick
