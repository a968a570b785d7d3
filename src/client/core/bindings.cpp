/*
 * Opens the client's core to scripts: global state, logs, times, texts, arithmetic, messages,
 * timers and stored preferences. BindCore is the entry and runs one helper for each topic. The
 * tables that scripts see do not follow those topics: GameUtils is put together by four of the
 * helpers, which relies on Static adding to a table that is already there. Functions are bound
 * directly where their signature suits scripts; a lambda stands in where an argument needs
 * adapting or a fixed answer is enough.
 */
#include "client/core/bindings.h"

#include "binding/binder/binder.h"
#include "client/core/geometry/bindings.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/text/dates.h"
#include "client/core/text/duration_text.h"
#include "client/core/text/number_text.h"
#include "client/core/text/string_builder.h"
#include "client/core/text/text_checks.h"
#include "client/core/timer_manager.h"
#include "client/core/utils/debug_tools_utils.h"
#include "client/core/utils/device_state.h"
#include "client/core/utils/log.h"
#include "client/core/utils/math_utils.h"
#include "client/scene/states/fsm.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "widgets/controls/slider.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

using OptionalText = std::optional<std::string_view>;

// Exposes state that C++ and scripts share. A StaticField is the C++ variable itself, so what a
// script writes is what C++ reads next. FrameRate and Quality go through setters instead, because
// a change must be stored and applied as well; bound as fields, they would do neither.
void BindGlobal(Binder& binder) {
    // Registered without methods, so scripts can hold the value of Global.sceneFSM but have
    // nothing to call on it.
    binder.Class<FSM>("FSM").Doc(
        "The scene-state machine; scripts change its state through `LuaDBHelper.SetSceneState`.");
    // Nil::Refused stops scripts from writing nil, but reading sceneFSM still gives nil before the
    // start has made it. GetViewHeightByName and GetPixelOffestByName rest on the same answer as
    // IsShowResBar. That comes from a script function which is kept once it is looked up, so after
    // scripts replace it, ClearResCheckLuaFunc has to run before the new one is used. For
    // CheckLowDevice one limit is enough: 4,000 MB with four cores is low, 3,000 MB with five is
    // not.
    binder.Class<Global>("Global")
        .Function<&Global::IsLowProfile>("IsLowProfile", "always false")
        .Function<&Global::CheckLowDevice>(
            "CheckLowDevice",
            "sets `isLowDevice` for a device of less than 3,000 MB or fewer than five cores")
        .Function<&Global::ShowLog>("ShowLog", "opens the log console, in a release build too")
        .Function<&Global::NeedScreenFixed>("NeedScreenFixed",
                                            "whether the screen needs the landscape notch offset")
        .Function<&Global::IsShowFixedBarView>("IsShowFixedBarView",
                                               "false only for \"LoadingView\" and \"LoginView\"")
        .Function<&Global::IsShowResBar>(
            "IsShowResBar", "whether the resource bar shows over the view of that name on that "
                            "`UILayer`, by the scripts' `LuaHelper.GetNotShowResView`")
        .Function<&Global::GetViewHeightByName>(
            "GetViewHeightByName",
            "the screen's height less the resource bar where that shows, as `IsShowResBar` says")
        .Function<&Global::GetPixelOffestByName>(
            "GetPixelOffestByName",
            "for a view's top anchor: `pixelOffest`, moved below the resource bar where that shows")
        .Function<&Global::ClearResCheckLuaFunc>(
            "ClearResCheckLuaFunc", "looks `LuaHelper.GetNotShowResView` up again at the next use")
        .Function<&Global::GetAndClearNotificationTypeStrings>(
            "GetAndClearNotificationTypeStrings",
            "the types of the pending or opened notifications, which the device then forgets")
        .StaticField<&Global::packageVersion>("packageVersion")
        .StaticField<&Global::font>("font", "the font of the boot scene's labels, or the default")
        .StaticField<&Global::normalFont>("normalFont", "that of `LuaUtils.SetCustomFont`")
        .StaticField<&Global::boldFont>("boldFont", "that of `LuaUtils.SetCustomFont`")
        .StaticField<&Global::designWidth>("designWidth",
                                           "the interface's width in its units: 1920 on a tablet, "
                                           "else as the screen's shape gives")
        .StaticField<&Global::designHeight>("designHeight",
                                            "1080, or on a tablet as the screen's shape gives")
        .StaticField<&Global::isPadScreen>("isPadScreen")
        .StaticField<&Global::deviceHeight>(
            "deviceHeight", "the screen's height in interface units, measured at the start")
        .StaticField<&Global::pixelOffest>("pixelOffest", "the offset of a view's top anchor")
        .StaticField<&Global::pixelOffestBottom>("pixelOffestBottom",
                                                 "the offset of a view's bottom anchor")
        .StaticField<&Global::leftAnchorOffset>("leftAnchorOffset")
        .StaticField<&Global::rightAnchorOffset>("rightAnchorOffset")
        .StaticField<&Global::deviceRealyHeight>("deviceRealyHeight",
                                                 "as `deviceHeight`, measured at the start")
        .StaticField<&Global::deviceWidth>("deviceWidth", "the screen's width in interface units")
        .StaticField<&Global::sdkAccountId>("sdkAccountId")
        .StaticField<&Global::isNewPlayer>(
            "isNewPlayer", "whether the server's answer to the login said the player is new")
        .StaticField<&Global::playerCreatedAt>(
            "playerCreatedAt",
            "when the player's account was made, as the server's answer to the login says")
        .StaticField<&Global::platform>("platform")
        .StaticField<&Global::gameLooper, Nil::Refused>(
            "gameLooper",
            "the boot object's scene object, which lives through every scene load; scripts cannot "
            "set it to nil")
        .StaticField<&Global::gameEffect, Nil::Refused>(
            "gameEffect",
            "the root of the effects, which lives through every scene load; scripts cannot set it "
            "to nil")
        .StaticField<&Global::sceneFSM, Nil::Refused>(
            "sceneFSM", "nil until the start has made it; scripts cannot set it to nil")
        .StaticField<&Global::isTestTimeUse>("isTestTimeUse",
                                             "whether the start logs the time of each of its steps")
        .StaticField<&Global::isNotchFixAtLandscape>(
            "isNotchFixAtLandscape", "whether the screen needs the landscape notch offset")
        .StaticField<&Global::isLowDevice>("isLowDevice")
        .StaticProperty<&Global::FrameRate, &Global::SetFrameRate>(
            "FrameRate", "the stored preference, 60 until one is set; setting it applies it")
        .StaticProperty<&Global::Quality, &Global::SetQuality>(
            "Quality", "the stored preference, 3 until one is set; setting it applies it")
        .ReadOnlyStaticField<&Global::isRelease>(
            "isRelease", "a build for players, with no log console or frame-rate meter")
        .StaticProperty<&Global::MainCameraTF>(
            "MainCameraTF",
            "of the object tagged \"MainCamera\"; the same until that object is destroyed")
        .StaticProperty<&Global::MainCamera>("MainCamera");
}

void BindLogs(Binder& binder) {
    // A Value parameter lets scripts pass more than texts, and ToText converts it before the C++
    // call. That conversion is done even while `Global.isLog` is off, so a message that is costly
    // to turn into text still costs its time when nothing is written.
    binder.Static("GameUtils")
        .Function(
            "Log", [](const Value& message) { GameUtils::Log(message.ToText()); },
            "only while `Global.isLog` is on")
        .Function(
            "LogWarning", [](const Value& message) { GameUtils::LogWarning(message.ToText()); },
            "only while `Global.isLog` is on")
        .Function(
            "LogError", [](const Value& message) { GameUtils::LogError(message.ToText()); },
            "whatever `Global.isLog` says")
        .Function<&GameUtils::PrintConnectInfo>("PrintConnectInfo", "writes nothing")
        .Function<&GameUtils::PrintExceptionConnectInfo>("PrintExceptionConnectInfo",
                                                         "writes nothing");
    // Stop watches are told apart by key, so timings under different keys can overlap. After a
    // start at 0 s, LogTime at 2 s and at 5 s reports 2 and 5, since the start stays put;
    // LogStepTime at the same moments reports 2 and 3, since each call moves the start.
    binder.Static("DebugToolsUtils")
        .Doc("Timing lines for the log while developing.")
        .Function<&DebugToolsUtils::StartRecordCostTime>(
            "StartRecordCostTime", "starts the stop watch of that key; release builds log nothing")
        .Function<&DebugToolsUtils::LogTime>(
            "LogTime", "logs the seconds since the key's start, after the text if there is one")
        .Function<&DebugToolsUtils::LogStepTime>("LogStepTime",
                                                 "as `LogTime`, and starts the key again");
}

// Two kinds of number come in here and must not be mixed: a length of time in seconds, and a
// server time stamp. What counts as a day differs too, as GetTimeFormat uses the device's time
// zone and CheckIsNextDayHaveParam a fixed one. Stamps at 15:59 and 16:01 UTC share a date in UTC,
// yet the latter reports different days, because midnight eight hours east falls at 16:00 UTC.
void BindTimes(Binder& binder) {
    // The formats treat larger units differently. GetTimeHMS lets hours grow: 360,000 / 3,600 =
    // 100. GetTimeMS drops full hours, so 3,725 seconds show 2 minutes and 5 seconds. GetTimeHM
    // drops full days, so 90,000 seconds show 1 hour and 0 minutes. GetTimeDHMS sets days apart:
    // 90,061 = 86,400 + 3,661 gives "1d 01:01:01". DayDifferenceBetweenLocalNow goes by the
    // calendar, so a stamp from 23:00 gives 1 at 01:00, after just two hours.
    binder.Static("GameUtils")
        .Function<&GameUtils::GetTimeHMS>("GetTimeHMS",
                                          "seconds as \"100:00:00\": the hours do not wrap")
        .Function<&GameUtils::GetTimeMS>("GetTimeMS",
                                         "seconds as minutes and seconds within the hour")
        .Function<&GameUtils::GetTimeHM>("GetTimeHM", "seconds as hours and minutes within the day")
        .Function<&GameUtils::GetTimeDHMS>(
            "GetTimeDHMS", "seconds as \"01:01:01\", and from one day on \"1d 01:01:01\"")
        .Function<&GameUtils::GetTimeD>("GetTimeD",
                                        "the days of that many seconds, in at least two digits")
        .Function<&GameUtils::GetTimeDay>("GetTimeDay", "the whole days of that many seconds")
        .Function<&GameUtils::GetTimeHour>("GetTimeHour", "the whole hours of that many seconds")
        .Function<&GameUtils::GetTimeMinute>("GetTimeMinute",
                                             "the whole minutes of that many seconds")
        .Function<&GameUtils::GetTimeYDHM>("GetTimeYDHM",
                                           "seconds in the player's language, by the greatest unit "
                                           "from minutes to years, never less than a minute")
        .Function<&GameUtils::GetTimeDHM>("GetTimeDHM",
                                          "seconds in the player's language, as \"3 hours ago\"")
        .Function<&GameUtils::GetTimeWDHM>(
            "GetTimeWDHM", "seconds in the player's language, with days, hours and minutes")
        .Function<&GameUtils::GetTimeFormat>("GetTimeFormat",
                                             "a server time stamp in the device's time zone, by a "
                                             "pattern such as \"yyyy-MM-dd HH:mm\"")
        .Function<&GameUtils::GetLocalWeek>(
            "GetLocalWeek", "of a server time stamp: 0 for Sunday to 6 for Saturday")
        .Function<&GameUtils::TimeDifferenceBetweenLocalNow>(
            "TimeDifferenceBetweenLocalNow",
            "the seconds from a server time stamp to the server's now")
        .Function<&GameUtils::DayDifferenceBetweenLocalNow>(
            "DayDifferenceBetweenLocalNow",
            "in calendar days from a server time stamp: 0 for earlier today, 1 for yesterday")
        .Function<&GameUtils::CheckIsNextDay>(
            "CheckIsNextDay",
            "whether today is another day than the one of the preference \"NotTipTime\"")
        .Function<&GameUtils::CheckIsNextDayHaveParam>(
            "CheckIsNextDayHaveParam",
            "whether the two time stamps fall on different dates eight hours east of UTC");
}

// Text length comes in several measures, to be picked by purpose: UTF-16 units agree with the
// index that GetStringIndex takes, UTF-8 bytes with the size of the encoded text, and GetStrByte
// with a width.
void BindTexts(Binder& binder) {
    // ToString copies the text out and leaves it in place: append "a", read, append "b", and the
    // second read gives "ab". No constructor is bound here; scripts get a builder from
    // GameUtils.StrBuilder.
    binder.Class<StringBuilder>("StringBuilder")
        .Doc("Joins texts into one.")
        .Method("Append",
                [](StringBuilder& builder, const Value& piece) -> StringBuilder& {
                    builder.text += piece.ToText();
                    // The lambda's reference return type lets scripts chain Append calls on one
                    // builder. Left to deduction it would return a copy, and the second Append of
                    // a chain would add to that copy.
                    return builder;
                })
        .Method("ToString", [](StringBuilder& builder) { return builder.text; });
    // A Chinese character followed by "é" counts 2 in GetStrLength, 3 + 2 = 5 in GetStrByteLength
    // and 2 + 2 = 4 in GetStrByte. Replace works on its own result: "aa" to "a" turns "aaaa" into
    // "aa" and then "a", while "a" to "aa" would never end and so runs once. GetKMNum cuts, so
    // 1,590 becomes "1.5k" and 1,999,999 becomes "1.9M".
    binder.Static("GameUtils")
        .StaticProperty<&GameUtils::StrBuilder>("StrBuilder")
        .Function(
            "GetStrLength",
            [](OptionalText text) { return GameUtils::GetStrLength(text.value_or("")); },
            "in UTF-16 units; nil counts 0")
        .Function(
            "GetStrLength1",
            [](OptionalText text) { return GameUtils::GetStrLength1(text.value_or("")); },
            "in UTF-8 bytes; nil counts 0")
        .Function<&GameUtils::GetStrByteLength>("GetStrByteLength", "in UTF-8 bytes")
        .Function<&GameUtils::GetStrByte>(
            "GetStrByte",
            "a width: 2 for each Chinese character, and its UTF-8 bytes for any other")
        .Function<&GameUtils::GetStringIndex>(
            "GetStringIndex",
            "the character at that index of UTF-16 units, or the character 0 when there is none")
        .Function<&GameUtils::HasChinese>("HasChinese")
        .Function<&GameUtils::IsLegal>("IsLegal",
                                       "free of the punctuation that names must not have")
        .Function<&GameUtils::IsLegalEn>("IsLegalEn", "only English letters, and not empty")
        .Function<&GameUtils::IsLegalEnNum>("IsLegalEnNum",
                                            "only English letters and digits, and not empty")
        .Function<&GameUtils::IsLegalEnNumSpace>(
            "IsLegalEnNumSpace", "only English letters, digits and white space, and not empty")
        .Function<&GameUtils::IsLegalSpace>("IsLegalSpace", "more than white space")
        .Function<&GameUtils::Replace>(
            "Replace",
            "again and again until the old text is gone, or once where that would never end")
        .Function<&GameUtils::GetMoneyNum>("GetMoneyNum", "\"1,234,567\"")
        .Function<&GameUtils::GetKMNum>(
            "GetKMNum",
            "\"999\", \"1.5k\", \"2.0M\", \"3.1B\": cut to one decimal, never rounded up")
        .Function<&GameUtils::GetCompareValue>(
            "GetCompareValue", "the short form of the second, in the unit of the first where that "
                               "reads better: \"0.2k\" beside \"5.0k\"")
        .Function<&GameUtils::GetLong>("GetLong", "an error for a text that is no integer")
        .Function<&GameUtils::StringToColor>(
            "StringToColor", "from \"RRGGBB\"; clear for \"\"; an error for any other");
}

void BindMathUtils(Binder& binder) {
    // GetMapDistance adds the differences along both axes: from (1, 2) to (4, 6) it is 3 + 4 = 7,
    // not the straight 5. Among the fixed answers, CheckUpLackRes2 gives true and CheckUpLackRes
    // false, so the one cannot stand in for the other.
    binder.Class<MathUtils>("MathUtils")
        .Doc("The arithmetic of the game's costs, speeds and distances.")
        .Constructor<>()
        .StaticProperty<&MathUtils::NormalSpeedRate>("NormalSpeedRate",
                                                     "0: nothing in the client sets it")
        .Function<&MathUtils::GetMapDistance>("GetMapDistance",
                                              "from one cell to the other, in steps along the axes")
        .Function<&MathUtils::Time2Diamond>(
            "Time2Diamond",
            "the diamonds that the second number of seconds costs; 0 while the game's rate is")
        // Rules that have moved into the scripts. They answer the same whatever they are given.
        .Function(
            "CheckParameter", [] {}, "does nothing; the rule is the scripts'")
        .Function(
            "CheckUpLackRes2", [] { return true; }, "always true; the rule is the scripts'")
        .Function(
            "CheckUpDiamond", [] { return false; }, "always false; the rule is the scripts'")
        .Function(
            "CheckHaveEnoughRes", [] { return false; }, "always false; the rule is the scripts'")
        .Function(
            "CheckUpLackRes", [] { return false; }, "always false; the rule is the scripts'")
        .Function(
            "ImmediatelyComplete", [] { return 0; }, "always 0; the rule is the scripts'")
        .Function(
            "Resource2DiamondOne", [] { return 0; }, "always 0; the rule is the scripts'")
        .Function(
            "Resource2Diamond", [] { return 0; }, "always 0; the rule is the scripts'")
        .Function(
            "BattleTime", [] { return 0; }, "always 0; the rule is the scripts'");
}

void BindServices(Binder& binder) {
    // A device without a network answers false to both IsWifi and IsData, so a false from one does
    // not mean that the other holds.
    binder.Static("GameUtils")
        .Function<&GameUtils::IsWifi>(
            "IsWifi", "whether the device reaches the network through a local network")
        .Function<&GameUtils::IsData>("IsData",
                                      "whether the device reaches the network through mobile data")
        .Function<&GameUtils::GetAreaInfo>("GetAreaInfo", "always \"\"");
    // Registered ahead of the message functions, so that scripts can hand a listener to
    // AddMessage. It offers scripts no methods of its own.
    binder.Class<IMessage>("IMessage").Doc("A listener of the message bus; a `LuaView` is one.");
    // Adding listeners A, B and A again under one id and then sending reaches A, then B, then
    // `SceneManager.TransmitGlobalMessage`. Calling AddTimer for a running id with a new end time
    // does not move its end. The preference getters take a key alone, so scripts cannot pass a
    // fallback, and a 0 may be a stored 0, an absent key or a stored text. Values keep their kind:
    // after PlayerPrefsSetInt, PlayerPrefsGetString does not give the digits.
    binder.Static("LuaUtils")
        .Function<&Message::Add>("AddMessage", "the listener hears that id until it is removed or "
                                               "ends; one that is there already keeps its place")
        .Function<&Message::Remove>("RemoveMessage")
        .Function<&Message::Send>("SendMessage",
                                  "to each listener of the id in the order they were added, and "
                                  "then to `SceneManager.TransmitGlobalMessage`")
        .Function<&TimerManager::AddTimer>(
            "AddTimer", "an id, a bar for the part gone and a label for the time left (either may "
                        "be nil), the start and end as server time stamps, and a call at the end; "
                        "a running id stays as it is")
        .Function(
            "PlayerPrefsGetString",
            [](std::string_view key) { return Preferences::Instance().GetString(key); },
            "\"\" when the key is absent or holds a number")
        .Function(
            "PlayerPrefsGetInt",
            [](std::string_view key) { return Preferences::Instance().GetInt(key); },
            "0 when the key is absent or holds a text")
        .Function<&Preferences::SetString>("PlayerPrefsSetString")
        .Function<&Preferences::SetInt>("PlayerPrefsSetInt")
        .Function<&Preferences::Delete>("PlayerPrefsDelete");
}

} // namespace

// Fills one binder, with the geometry bindings last. GameUtils entries are spread over BindLogs,
// BindTimes, BindTexts and BindServices, so look for a function by its topic and not by its table.
// A new helper in the anonymous namespace takes effect once it is called from here.
void BindCore(Binder& binder) {
    BindGlobal(binder);
    BindLogs(binder);
    BindTimes(binder);
    BindTexts(binder);
    BindMathUtils(binder);
    BindServices(binder);
    BindGeometry(binder);
}

} // namespace tarnwick
