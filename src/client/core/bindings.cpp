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

void BindGlobal(Binder& binder) {
    binder.Class<FSM>("FSM").Doc(
        "The scene-state machine; scripts change its state through `LuaDBHelper.SetSceneState`.");
    binder.Class<Global>("Global")
        .Function<&Global::IsLowProfile>("IsLowProfile")
        .Function<&Global::CheckLowDevice>("CheckLowDevice")
        .Function<&Global::ShowLog>("ShowLog")
        .Function<&Global::NeedScreenFixed>("NeedScreenFixed")
        .Function<&Global::IsShowFixedBarView>("IsShowFixedBarView")
        .Function<&Global::IsShowResBar>("IsShowResBar")
        .Function<&Global::GetViewHeightByName>("GetViewHeightByName")
        .Function<&Global::GetPixelOffestByName>("GetPixelOffestByName")
        .Function<&Global::ClearResCheckLuaFunc>("ClearResCheckLuaFunc")
        .Function<&Global::GetAndClearNotificationTypeStrings>("GetAndClearNotificationTypeStrings")
        .StaticField<&Global::packageVersion>("packageVersion")
        .StaticField<&Global::font>("font")
        .StaticField<&Global::normalFont>("normalFont")
        .StaticField<&Global::boldFont>("boldFont")
        .StaticField<&Global::designWidth>("designWidth")
        .StaticField<&Global::designHeight>("designHeight")
        .StaticField<&Global::isPadScreen>("isPadScreen")
        .StaticField<&Global::deviceHeight>("deviceHeight")
        .StaticField<&Global::pixelOffest>("pixelOffest")
        .StaticField<&Global::pixelOffestBottom>("pixelOffestBottom")
        .StaticField<&Global::leftAnchorOffset>("leftAnchorOffset")
        .StaticField<&Global::rightAnchorOffset>("rightAnchorOffset")
        .StaticField<&Global::deviceRealyHeight>("deviceRealyHeight")
        .StaticField<&Global::deviceWidth>("deviceWidth")
        .StaticField<&Global::sdkAccountId>("sdkAccountId")
        .StaticField<&Global::isNewPlayer>("isNewPlayer")
        .StaticField<&Global::playerCreatedAt>("playerCreatedAt")
        .StaticField<&Global::platform>("platform")
        .StaticField<&Global::gameLooper>("gameLooper")
        .StaticField<&Global::gameEffect>("gameEffect")
        .StaticField<&Global::sceneFSM>("sceneFSM")
        .StaticField<&Global::isTestTimeUse>("isTestTimeUse")
        .StaticField<&Global::isNotchFixAtLandscape>("isNotchFixAtLandscape")
        .StaticField<&Global::isLowDevice>("isLowDevice")
        .StaticProperty<&Global::FrameRate, &Global::SetFrameRate>("FrameRate")
        .StaticProperty<&Global::Quality, &Global::SetQuality>("Quality")
        .ReadOnlyStaticField<&Global::isRelease>("isRelease")
        .StaticProperty<&Global::MainCameraTF>("MainCameraTF")
        .StaticProperty<&Global::MainCamera>("MainCamera");
}

void BindLogs(Binder& binder) {
    binder.Static("GameUtils")
        .Function("Log", [](const Value& message) { GameUtils::Log(message.ToText()); })
        .Function("LogWarning",
                  [](const Value& message) { GameUtils::LogWarning(message.ToText()); })
        .Function("LogError", [](const Value& message) { GameUtils::LogError(message.ToText()); })
        .Function<&GameUtils::PrintConnectInfo>("PrintConnectInfo")
        .Function<&GameUtils::PrintExceptionConnectInfo>("PrintExceptionConnectInfo");
    binder.Static("DebugToolsUtils")
        .Doc("Timing lines for the log while developing.")
        .Function<&DebugToolsUtils::StartRecordCostTime>("StartRecordCostTime")
        .Function<&DebugToolsUtils::LogTime>("LogTime")
        .Function<&DebugToolsUtils::LogStepTime>("LogStepTime");
}

void BindTimes(Binder& binder) {
    binder.Static("GameUtils")
        .Function<&GameUtils::GetTimeHMS>("GetTimeHMS")
        .Function<&GameUtils::GetTimeMS>("GetTimeMS")
        .Function<&GameUtils::GetTimeHM>("GetTimeHM")
        .Function<&GameUtils::GetTimeDHMS>("GetTimeDHMS")
        .Function<&GameUtils::GetTimeD>("GetTimeD")
        .Function<&GameUtils::GetTimeDay>("GetTimeDay")
        .Function<&GameUtils::GetTimeHour>("GetTimeHour")
        .Function<&GameUtils::GetTimeMinute>("GetTimeMinute")
        .Function<&GameUtils::GetTimeYDHM>("GetTimeYDHM")
        .Function<&GameUtils::GetTimeDHM>("GetTimeDHM")
        .Function<&GameUtils::GetTimeWDHM>("GetTimeWDHM")
        .Function<&GameUtils::GetTimeFormat>("GetTimeFormat")
        .Function<&GameUtils::GetLocalWeek>("GetLocalWeek")
        .Function<&GameUtils::TimeDifferenceBetweenLocalNow>("TimeDifferenceBetweenLocalNow")
        .Function<&GameUtils::DayDifferenceBetweenLocalNow>("DayDifferenceBetweenLocalNow")
        .Function<&GameUtils::CheckIsNextDay>("CheckIsNextDay")
        .Function<&GameUtils::CheckIsNextDayHaveParam>("CheckIsNextDayHaveParam");
}

void BindTexts(Binder& binder) {
    binder.Class<StringBuilder>("StringBuilder")
        .Doc("Joins texts into one.")
        .Method("Append",
                [](StringBuilder& builder, const Value& piece) -> StringBuilder& {
                    builder.text += piece.ToText();
                    return builder;
                })
        .Method("ToString", [](StringBuilder& builder) { return builder.text; });
    binder.Static("GameUtils")
        .StaticProperty<&GameUtils::StrBuilder>("StrBuilder")
        .Function("GetStrLength",
                  [](OptionalText text) { return GameUtils::GetStrLength(text.value_or("")); })
        .Function("GetStrLength1",
                  [](OptionalText text) { return GameUtils::GetStrLength1(text.value_or("")); })
        .Function<&GameUtils::GetStrByteLength>("GetStrByteLength")
        .Function<&GameUtils::GetStrByte>("GetStrByte")
        .Function<&GameUtils::GetStringIndex>("GetStringIndex")
        .Function<&GameUtils::HasChinese>("HasChinese")
        .Function<&GameUtils::IsLegal>("IsLegal")
        .Function<&GameUtils::IsLegalEn>("IsLegalEn")
        .Function<&GameUtils::IsLegalEnNum>("IsLegalEnNum")
        .Function<&GameUtils::IsLegalEnNumSpace>("IsLegalEnNumSpace")
        .Function<&GameUtils::IsLegalSpace>("IsLegalSpace")
        .Function<&GameUtils::Replace>("Replace")
        .Function<&GameUtils::GetMoneyNum>("GetMoneyNum")
        .Function<&GameUtils::GetKMNum>("GetKMNum")
        .Function<&GameUtils::GetCompareValue>("GetCompareValue")
        .Function<&GameUtils::GetLong>("GetLong")
        .Function<&GameUtils::StringToColor>("StringToColor");
}

void BindMathUtils(Binder& binder) {
    binder.Class<MathUtils>("MathUtils")
        .Doc("The arithmetic of the game's costs, speeds and distances.")
        .Constructor<>()
        .StaticProperty<&MathUtils::NormalSpeedRate>("NormalSpeedRate")
        .Function<&MathUtils::GetMapDistance>("GetMapDistance")
        .Function<&MathUtils::Time2Diamond>("Time2Diamond")
        // Rules that have moved into the scripts. They answer the same whatever they are given.
        .Function("CheckParameter", [] {})
        .Function("CheckUpLackRes2", [] { return true; })
        .Function("CheckUpDiamond", [] { return false; })
        .Function("CheckHaveEnoughRes", [] { return false; })
        .Function("CheckUpLackRes", [] { return false; })
        .Function("ImmediatelyComplete", [] { return 0; })
        .Function("Resource2DiamondOne", [] { return 0; })
        .Function("Resource2Diamond", [] { return 0; })
        .Function("BattleTime", [] { return 0; });
}

void BindServices(Binder& binder) {
    binder.Static("GameUtils")
        .Function<&GameUtils::IsWifi>("IsWifi")
        .Function<&GameUtils::IsData>("IsData")
        .Function<&GameUtils::GetAreaInfo>("GetAreaInfo");
    binder.Class<IMessage>("IMessage").Doc("A listener of the message bus; a `LuaView` is one.");
    binder.Static("LuaUtils")
        .Function<&Message::Add>("AddMessage")
        .Function<&Message::Remove>("RemoveMessage")
        .Function<&Message::Send>("SendMessage")
        .Function<&TimerManager::AddTimer>("AddTimer")
        .Function("PlayerPrefsGetString",
                  [](std::string_view key) { return Preferences::Instance().GetString(key); })
        .Function("PlayerPrefsGetInt",
                  [](std::string_view key) { return Preferences::Instance().GetInt(key); })
        .Function<&Preferences::SetString>("PlayerPrefsSetString")
        .Function<&Preferences::SetInt>("PlayerPrefsSetInt")
        .Function<&Preferences::Delete>("PlayerPrefsDelete");
}

} // namespace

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
