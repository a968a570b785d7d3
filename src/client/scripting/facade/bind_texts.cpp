#include "base/format/collation.h"
#include "base/random.h"
#include "base/text.h"
#include "binding/binder/binder.h"
#include "client/core/global.h"
#include "client/platform/android/extend_manager.h"
#include "client/resources/language/language_text.h"
#include "client/scripting/facade/lua_utils.h"
#include "client/scripting/facade/texts.h"
#include "engine/device/device.h"
#include "widgets/controls/text_input.h"
#include "widgets/input/pointer_router.h"
#include "widgets/text/label.h"
#include "widgets/text/markup.h"

namespace tarnwick {

namespace {

using Text = const std::string&;

/// How many rows of the server list fit on the screen.
int GetServersCount() {
    const Global& global = Global::Instance();
    return TruncateToInt((std::int64_t{global.deviceHeight} - global.designHeight + 744) / 100 + 1);
}

/// In interface units. Only Android reports a keyboard, and only after it has been asked.
int GetKeyboardHeight() {
    if (Device::Instance().platform != "Android") return 0;
    ExtendManager::Call("GetKeyboardHeight");
    const Ref<ExtendManager> bridge = ExtendManager::Instance();
    return bridge && TextInput::IsKeyboardHeld() ? bridge->keyboardHeight : 0;
}

} // namespace

void BindTextFacade(Binder& binder) {
    binder.Static("LuaUtils")
        .Function("GetLanguageForName",
                  [](Text id) { return LuaUtils::GetLanguage(id + "_name", true); })
        .Function("GetLanguageForName1",
                  [](Text id) { return LuaUtils::GetLanguage(id + "_1_name", true); })
        .Function("GetLanguageForInfo",
                  [](Text id) { return LuaUtils::GetLanguage(id + "_description", true); })
        .Function("GetLanguageForInfo1",
                  [](Text id) { return LuaUtils::GetLanguage(id + "_1_description", true); })
        .Function<&LuaUtils::FormatDirect>("FormatDirect")
        .Function<&LuaUtils::FormatText>("FormatText")
        .Function<&LuaUtils::FormatDesc>("FormatDesc")
        .Function<&LuaUtils::CheckUrl>("CheckUrl")
        .Function<&LuaUtils::Substring>("Substring")
        .Function<&LuaUtils::JudgeHaveEmajiAddHeight>("JudgeHaveEmajiAddHeight")
        .Function<&LuaUtils::GetTimeChange>("GetTimeChange")
        .Function<&LuaUtils::IsSameDayWithCurSysTime>("IsSameDayWithCurSysTime")
        .Function("SplitDesc", [](std::string_view text) { return Split(text, ','); })
        .Function(
            "GetUrlData",
            [](Label& label) { return label.LinkAt(PointerRouter::Instance().LastHit().point); })
        .Function("CompareToString", [](Text a, Text b) { return CompareForReaders(a, b) > 0; })
        .Function<&StripMarkup>("GetNoSymbolString")
        .Function<&GetServersCount>("GetServersCount")
        .Function<&GetKeyboardHeight>("GetKeyboardHeight")
        .Function<&Random::Integer>("RandomInt")
        .Function<&Random::Range>("RandomFloat")
        // Scripts still call these, which have nothing left to do.
        .Function("IsStageEditor", [] { return false; })
        .Function("TimeAfterPerforming", [] {})
        .Function("Jump", [] {})
        .Function("SetMapSelectGrid", [] {})
        .Function("SetPlayerPos", [] {})
        .Function("AddAllianceBaseFlag", [] {});
}

} // namespace tarnwick
