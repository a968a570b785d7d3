/*
 * Gives native code a named constant for each lookup key, so that a mistyped name fails to compile
 * instead of missing its text at run time. The values are the keys themselves and must match the
 * tables letter for letter. Down to id_ago a value repeats its constant's name; the last group
 * points to keys with other names.
 */
#pragma once

#include <string_view>

/// The ids of the texts that native code shows.
namespace tarnwick::LanguageId {

// From here to Disconnect, each id has an entry in the table of system_texts.cpp. Remove an entry
// there and GetSystemText throws for its id.
inline constexpr std::string_view SysTitle = "SysTitle";
inline constexpr std::string_view Setting = "Setting";
inline constexpr std::string_view SkipFB = "SkipFB";
inline constexpr std::string_view StartUpdate = "StartUpdate";
inline constexpr std::string_view NotEnough = "NotEnough";
inline constexpr std::string_view LoadMsg = "LoadMsg";
// A separate entry in the built-in table, though its wording equals that of StartUpdate in every
// language.
inline constexpr std::string_view Sure = "Sure";
inline constexpr std::string_view VersionMsg = "VersionMsg";
inline constexpr std::string_view SuggestUpdateMsg = "SuggestUpdateMsg";
inline constexpr std::string_view NextUpdateBtn = "NextUpdateBtn";
inline constexpr std::string_view ServerMaintain = "ServerMaintain";
inline constexpr std::string_view ServerError = "ServerError";
inline constexpr std::string_view Confirm = "Confirm";
inline constexpr std::string_view LoadingMsg = "LoadingMsg";
// The built-in text takes two values: with 3 and 12, the English one reads (3M/12M).
inline constexpr std::string_view LoadingUpdateMsg = "LoadingUpdateMsg";
inline constexpr std::string_view Reconnect = "Reconnect";
inline constexpr std::string_view Disconnect = "Disconnect";
// From here on the ids are not in the built-in table, so they need a loaded language table.
inline constexpr std::string_view AgeNotDispark = "AgeNotDispark";
inline constexpr std::string_view DayNum = "DayNum";
inline constexpr std::string_view HourNum = "HourNum";
inline constexpr std::string_view MinuteNum = "MinuteNum";
inline constexpr std::string_view Preface = "Preface";
inline constexpr std::string_view UploadPhotoFail = "UploadPhotoFail";
inline constexpr std::string_view UpLoading_Photo_Suc = "UpLoading_Photo_Suc";
inline constexpr std::string_view PaySuccess = "PaySuccess";
inline constexpr std::string_view ReconnectTip = "ReconnectTip";
inline constexpr std::string_view error_title_opps = "error_title_opps";
inline constexpr std::string_view error_server_fail_retry = "error_server_fail_retry";
inline constexpr std::string_view OnlineKickedTip = "OnlineKickedTip";
inline constexpr std::string_view OnlineKickedBtn = "OnlineKickedBtn";
inline constexpr std::string_view alliance_members_online_time_minutes =
    "alliance_members_online_time_minutes";
inline constexpr std::string_view alliance_members_online_time_hours =
    "alliance_members_online_time_hours";
inline constexpr std::string_view alliance_members_online_time_days =
    "alliance_members_online_time_days";
inline constexpr std::string_view alliance_members_online_time_years =
    "alliance_members_online_time_years";
inline constexpr std::string_view id_minute = "id_minute";
inline constexpr std::string_view id_hour = "id_hour";
inline constexpr std::string_view id_day = "id_day";
inline constexpr std::string_view id_ago = "id_ago";

// These borrow the text of another id.
inline constexpr std::string_view EmailRecivedSucess = "ClaimedDailyTask";
inline constexpr std::string_view NotFindTarget = "12506";
// Has the same key as PhotoUploadMsg, so a change to that text shows in both places.
inline constexpr std::string_view PhotoAlbum = "Photograph";
inline constexpr std::string_view PhotoUploadMsg = "Photograph";

} // namespace tarnwick::LanguageId
