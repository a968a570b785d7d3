#pragma once

#include <functional>
#include <string>

namespace tarnwick::UIHelper {

using TipCallBack = std::function<void()>;
using ReatartCallBack = std::function<void()>;

// A line of text that floats for a moment, in the middle of the screen or, for the "Top" ones, in
// its upper part. A new tip takes the place of the one that is showing there. `isEffect` changes
// nothing, and `key` is the id of a language text.
void Tip(const std::string& info, bool isEffect = false);
void TipLan(const std::string& key, bool isEffect = false);
void TipForLanguage(const std::string& key, bool isEffect = false);
void TipWithPos(const std::string& info, bool isEffect, int posY);
void TipTop(const std::string& info, bool isEffect = false);
void TipTopLan(const std::string& key, bool isEffect = false);

/// In the upper part. `callBack` runs only if the tip plays to its end.
void TipCallback(const std::string& info, bool isEffect, int posY, TipCallBack callBack);

/// Tells that a feature is not open yet.
void UnOpen();

/// A dialog with one button.
void ReatartCallBack1(const std::string& title, const std::string& info, ReatartCallBack callBack);

/// Has the scripts ask whether the player will pay.
void CostItemTip(const std::string& title, const std::string& msg, int costNum,
                 std::function<void(bool)> callBack, int propId);
void AgeUpTip(const std::string& info, bool isEffect, int posY, TipCallBack callBack);

void OpenAlliance();
inline void OpenAge() {}
inline void ShowRecharge() {}

} // namespace tarnwick::UIHelper
