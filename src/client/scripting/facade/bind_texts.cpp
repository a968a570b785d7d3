/*
 * Gives scripts the text helpers of `LuaUtils`, along with a few device readings and random
 * numbers. The language lookups build an id from a prefix and a fixed suffix and pass it to
 * `LuaUtils::GetLanguage`. Formatting, links and dates go to the functions of `texts.h`, while
 * comparison, splitting and removal of markup go to shared helpers. The two functions defined here
 * measure the screen and the on-screen keyboard.
 */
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
    // With the device as high as the design this is 744 / 100 + 1, which is cut to 8 rows, and a
    // device 100 higher gets 9. The sum starts from a 64-bit value, so that the subtraction is not
    // done in a narrower integer type.
    return TruncateToInt((std::int64_t{global.deviceHeight} - global.designHeight + 744) / 100 + 1);
}

/// In interface units. Only Android reports a keyboard, and only after it has been asked.
int GetKeyboardHeight() {
    // Other platforms leave here before the bridge is touched, so the calls below run on Android
    // alone.
    if (Device::Instance().platform != "Android") return 0;
    // The request is sent on each call, before the height is read and even when no keyboard is
    // held. Moving it below the read would return a height from before this request.
    ExtendManager::Call("GetKeyboardHeight");
    const Ref<ExtendManager> bridge = ExtendManager::Instance();
    // The bridge may not exist, so it is tested before its field is read. While no text input
    // holds the keyboard the result is 0, whatever height the bridge has stored.
    return bridge && TextInput::IsKeyboardHeld() ? bridge->keyboardHeight : 0;
}

} // namespace

// Ids are taken as `std::string` and not as views because the lookups append to them. The id
// "hero7" is looked up as "hero7_name", "hero7_1_name", "hero7_description" or
// "hero7_1_description". `CompareToString` is strict, so two texts that compare as equal give
// false in either order, as a sort needs. `GetUrlData` depends on the pointer router's last hit,
// so it is meant to be called while that press is still the latest one.
void BindTextFacade(Binder& binder) {
    binder.Static("LuaUtils")
        .Function(
            "GetLanguageForName", [](Text id) { return LuaUtils::GetLanguage(id + "_name", true); },
            "the text of the id + \"_name\"")
        .Function(
            "GetLanguageForName1",
            [](Text id) { return LuaUtils::GetLanguage(id + "_1_name", true); },
            "the text of the id + \"_1_name\"")
        .Function(
            "GetLanguageForInfo",
            [](Text id) { return LuaUtils::GetLanguage(id + "_description", true); },
            "the text of the id + \"_description\"")
        .Function(
            "GetLanguageForInfo1",
            [](Text id) { return LuaUtils::GetLanguage(id + "_1_description", true); },
            "the text of the id + \"_1_description\"")
        .Function<&LuaUtils::FormatDirect>(
            "FormatDirect",
            "the values in place of {0}, {1} and on, in that very text, which is not looked up")
        .Function<&LuaUtils::FormatText>("FormatText",
                                         "the text of the id, where each name of the pairs of a "
                                         "name and a value stands for that value")
        .Function<&LuaUtils::FormatDesc>("FormatDesc",
                                         "the text of the id, where each value in turn replaces "
                                         "the first span in braces, wherever that occurs")
        .Function<&LuaUtils::CheckUrl>(
            "CheckUrl", "a chat message in black, with each \"[url]...[/url]\" made into a link")
        .Function<&LuaUtils::Substring>(
            "Substring", "the first that many UTF-16 units; an error when there are fewer")
        .Function<&LuaUtils::JudgeHaveEmajiAddHeight>(
            "JudgeHaveEmajiAddHeight",
            "the text, its width in characters a line and a height: that height for each line "
            "after the first that holds an emoji")
        .Function<&LuaUtils::GetTimeChange>(
            "GetTimeChange", "as `GameUtils.GetTimeDHMS`, but \"99 +\" from a hundred days on")
        .Function<&LuaUtils::IsSameDayWithCurSysTime>(
            "IsSameDayWithCurSysTime",
            "whether a server time stamp is of today, in the device's time zone")
        .Function(
            "SplitDesc", [](std::string_view text) { return Split(text, ','); },
            "the pieces between commas")
        .Function(
            "GetUrlData",
            [](Label& label) { return label.LinkAt(PointerRouter::Instance().LastHit().point); },
            "the address of the label's link under the last press, or nil")
        .Function(
            "CompareToString", [](Text a, Text b) { return CompareForReaders(a, b) > 0; },
            "whether the first comes after the second in the reader's order")
        .Function<&StripMarkup>("GetNoSymbolString", "the text without its markup")
        .Function<&GetServersCount>("GetServersCount",
                                    "how many rows of the server list fit on the screen")
        .Function<&GetKeyboardHeight>(
            "GetKeyboardHeight", "in interface units; 0 but on Android, where the keyboard is held")
        .Function<&Random::Integer>("RandomInt", "from the first to the second, both included")
        .Function<&Random::Range>("RandomFloat", "between the two")
        // Scripts still call these, which have nothing left to do.
        .Function(
            "IsStageEditor", [] { return false; }, "always false")
        .Function(
            "TimeAfterPerforming", [] {}, "does nothing")
        .Function(
            "Jump", [] {}, "does nothing")
        .Function(
            "SetMapSelectGrid", [] {}, "does nothing")
        .Function(
            "SetPlayerPos", [] {}, "does nothing")
        .Function(
            "AddAllianceBaseFlag", [] {}, "does nothing");
}

} // namespace tarnwick
