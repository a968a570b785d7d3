#pragma once

namespace tarnwick::TrackPointType {

// The ids of the notification dots.
inline constexpr int Task = 101;
inline constexpr int MainTask = 102;
inline constexpr int AchievementTask = 103;
inline constexpr int MainInfo = 201;
inline constexpr int Info = 202;
inline constexpr int SystemInfo = 203;
inline constexpr int PrivateInfo = 204;
inline constexpr int SpyReportInfo = 205;
inline constexpr int HospitalInfo = 206;
inline constexpr int AllianceInvite = 207;
inline constexpr int FriendInfo = 210;
inline constexpr int WarReportInfo = 220;
inline constexpr int Military = 230;
inline constexpr int UnderAttack = 231;
inline constexpr int ImperialMilitary = 232;
inline constexpr int Package = 301;
inline constexpr int Alliance = 401;
inline constexpr int AllianceHelp = 402;
inline constexpr int AllianceWelfare = 403;
inline constexpr int AllianceJoinNotice = 404;
inline constexpr int AllianceApplyMsg = 405;
inline constexpr int AllianceManage = 406;
inline constexpr int HarvestSkill = 501;
inline constexpr int ExpeditionFreeCount = 801;
inline constexpr int RankInfo = 802;
inline constexpr int RankLikeInfo = 803;
inline constexpr int ChangeName = 804;
inline constexpr int MainHead = 805;
inline constexpr int Talent = 806;
inline constexpr int Equipment = 807;

} // namespace tarnwick::TrackPointType
