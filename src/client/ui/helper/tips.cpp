/*
 * Forwards tips and dialogs to the window manager as a window name and a list of arguments. Centre
 * tips end in `TipWithPos` and upper ones in `TipCallback`, while variants that take a key look
 * the text up first. The values carry no names, so their order in each list matters.
 */
#include "client/ui/helper/tips.h"

#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/resources/language/language_id.h"
#include "client/resources/language/language_text.h"
#include "client/scripting/script_calls.h"
#include "client/ui/manager/ui_manager.h"

namespace tarnwick::UIHelper {

void Tip(const std::string& info, bool isEffect) {
    TipWithPos(info, isEffect, 0);
}

void TipLan(const std::string& key, bool isEffect) {
    Tip(LuaUtils::GetLanguage(key, true), isEffect);
}

void TipForLanguage(const std::string& key, bool isEffect) {
    TipLan(key, isEffect);
}

// Fills the callback's slot with null, so that both tip windows get the same four arguments.
void TipWithPos(const std::string& info, bool isEffect, int posY) {
    UIManager::Instance().Show(WindowName::TipViewCenter, {info, isEffect, posY, nullptr});
}

void TipTop(const std::string& info, bool isEffect) {
    TipCallback(info, isEffect, 0, nullptr);
}

void TipTopLan(const std::string& key, bool isEffect) {
    TipTop(LuaUtils::GetLanguage(key, true), isEffect);
}

void TipCallback(const std::string& info, bool isEffect, int posY, TipCallBack callBack) {
    UIManager::Instance().Show(WindowName::TipView, {info, isEffect, posY, std::move(callBack)});
}

void UnOpen() {
    TipLan(std::string(LanguageId::AgeNotDispark));
}

void ReatartCallBack1(const std::string& title, const std::string& info, ReatartCallBack callBack) {
    UIManager::Instance().Show(WindowName::UI_Reatart, {title, info, std::move(callBack)});
}

// The window is opened with a bare `false` and its contents follow in a message, so the two calls
// belong together.
void CostItemTip(const std::string& title, const std::string& msg, int costNum,
                 std::function<void(bool)> callBack, int propId) {
    Value answer;
    // Adapts the script's reply to the typed callback, which gets the first argument as a bool.
    // The callback is copied in, as the reply can come after this call has returned. Without one,
    // `answer` stays an empty value.
    if (callBack) answer = [callBack](const Args& reply) { callBack(ArgAt(reply, 0).AsBool()); };
    UIManager::Instance().Show(WindowName::CostTipView, {false});
    Message::Instance().Send(MsgCMD::CostItemTip, {title, msg, costNum, answer, propId});
}

// The fifth argument sets this call apart from the other tips.
void AgeUpTip(const std::string& info, bool isEffect, int posY, TipCallBack callBack) {
    UIManager::Instance().Show(WindowName::AgeUpTipView,
                               {info, isEffect, posY, std::move(callBack), true});
}

void OpenAlliance() {
    LuaUtils::CallFunction("LuaHelper", "OpenAlliance");
}

} // namespace tarnwick::UIHelper
