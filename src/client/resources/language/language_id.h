#pragma once

#include <string_view>

/// The ids of the texts that native code shows.
namespace tarnwick::LanguageId {

inline constexpr std::string_view SysTitle = "SysTitle";
inline constexpr std::string_view Setting = "Setting";
inline constexpr std::string_view SkipFB = "SkipFB";
inline constexpr std::string_view StartUpdate = "StartUpdate";
inline constexpr std::string_view NotEnough = "NotEnough";
inline constexpr std::string_view LoadMsg = "LoadMsg";
inline constexpr std::string_view Sure = "Sure";
inline constexpr std::string_view VersionMsg = "VersionMsg";
inline constexpr std::string_view SuggestUpdateMsg = "SuggestUpdateMsg";
inline constexpr std::string_view NextUpdateBtn = "NextUpdateBtn";
inline constexpr std::string_view ServerMaintain = "ServerMaintain";
inline constexpr std::string_view ServerError = "ServerError";
inline constexpr std::string_view Confirm = "Confirm";
inline constexpr std::string_view LoadingMsg = "LoadingMsg";
inline constexpr std::string_view LoadingUpdateMsg = "LoadingUpdateMsg";
inline constexpr std::string_view Reconnect = "Reconnect";
inline constexpr std::string_view Disconnect = "Disconnect";
inline constexpr std::string_view AgeNotDispark = "AgeNotDispark";
inline constexpr std::string_view DayNum = "DayNum";
inline constexpr std::string_view HourNum = "HourNum";
inline constexpr std::string_view MinuteNum = "MinuteNum";
inline constexpr std::string_view Preface = "Preface";
inline constexpr std::string_view UploadPhotoFail = "UploadPhotoFail";
inline constexpr std::string_view UpLoading_Photo_Suc = "UpLoading_Photo_Suc";

// These borrow the text of another id.
inline constexpr std::string_view EmailRecivedSucess = "ClaimedDailyTask";
inline constexpr std::string_view NotFindTarget = "12506";
inline constexpr std::string_view PhotoAlbum = "Photograph";
inline constexpr std::string_view PhotoUploadMsg = "Photograph";

} // namespace tarnwick::LanguageId
