/*
 * Gives names to fixed colours and id numbers. All of them are inline constexpr, so many sources
 * can include them and still share one definition of each, with no work at start-up. The ids are
 * plain ints, which compare directly with numbers from tables or scripts, but the compiler will
 * not notice an id used from the wrong group. A number changed here has to change in the data and
 * the scripts as well.
 */
#pragma once

#include "base/color.h"

// Fixed ids of the game data, which the tables and the scripts share by number.
namespace tarnwick {

/// Named colours of the interface.
namespace ColorId {
// Channels are given as bytes from 0 to 255. Some names share a value, as this one does with
// `gary`, and `mColorOrange` with `redYellow`; they are separate constants, so changing one leaves
// its twin as it was.
inline constexpr Color mColorGrey = Color::FromBytes(130, 130, 130);
inline constexpr Color mColorRed = Color::FromBytes(173, 44, 38);
inline constexpr Color mColorOrange = Color::FromBytes(247, 222, 162);
inline constexpr Color mapPlayer = Color::FromBytes(255, 255, 255);
inline constexpr Color mapAlliancePlayer = Color::FromBytes(70, 179, 255);
inline constexpr Color mapMy = Color::FromBytes(255, 218, 105);
inline constexpr Color mapPlayerRed = Color::FromBytes(255, 0, 0);
inline constexpr Color InformationGreen = Color::FromBytes(148, 219, 119);
inline constexpr Color InformationGrey = Color::FromBytes(169, 169, 169);
inline constexpr Color InformationRed = Color::FromBytes(225, 98, 106);
inline constexpr Color blackRed = Color::FromBytes(82, 25, 0);
inline constexpr Color gary = Color::FromBytes(130, 130, 130);
inline constexpr Color whiteYellow = Color::FromBytes(255, 248, 187);
inline constexpr Color redYellow = Color::FromBytes(247, 222, 162);
inline constexpr Color tabNormal = Color::FromBytes(156, 123, 52);
inline constexpr Color tabSelect = Color::FromBytes(255, 244, 190);
inline constexpr Color tabGrey = Color::FromBytes(169, 169, 169);
inline constexpr Color chatName = Color::FromBytes(82, 25, 0);
} // namespace ColorId

/// The player's counters.
namespace PlayerCountType {
// The numbers have gaps, such as the one from 6 to 9, so they cannot serve as indexes into a dense
// array.
inline constexpr int rankLikeCount = 6;
inline constexpr int BuyStrength = 9;
inline constexpr int AtkNpc = 10;
inline constexpr int NormalHeroRecruitFreeTime = 12;
inline constexpr int LocalRingFightTime = 15;
inline constexpr int CrossRingFightTime = 16;
inline constexpr int RankFightTime = 17;
inline constexpr int ExpeditionDayShopRefreshTimes = 18;
} // namespace PlayerCountType

/// Kinds of army.
namespace ArmyType {
inline constexpr int None = 0;
inline constexpr int Army0001 = 1020001;
} // namespace ArmyType

/// The monsters' resources.
namespace MonsterRes {
inline constexpr int None = 0;
// The ids in this group rise in steps of 100, from 1140100 to 1140900.
inline constexpr int JDS = 1140100;
inline constexpr int TDWS = 1140200;
inline constexpr int DLTJZ = 1140300;
inline constexpr int JTJZX = 1140400;
inline constexpr int BSBSJ = 1140500;
inline constexpr int MGQS = 1140600;
inline constexpr int TSX = 1140700;
inline constexpr int AJZC = 1140800;
inline constexpr int NC = 1140900;
} // namespace MonsterRes

/// Items that code asks for by name.
namespace ItemId {
// The list is neither dense nor sorted: 1040005 is absent, and 1042501 stands before 1041501. Look
// through the whole group for a number before adding one.
inline constexpr int AdvancedMoveCity = 1040001;
inline constexpr int WarHorn = 1040002;
inline constexpr int Mnst = 1040003;
inline constexpr int BuildChangePos = 1040004;
inline constexpr int MarchAcc = 1040006;
inline constexpr int MarchRecall = 1040007;
inline constexpr int AdvancedMarchAcc = 1040008;
inline constexpr int AdvancedMarchRecall = 1040009;
inline constexpr int FiveAlmightyAcc = 1040101;
inline constexpr int FiveBuildAcc = 1040201;
inline constexpr int ChangeName = 1042501;
inline constexpr int GoldOreAcc = 1041501;
inline constexpr int SawmillAcc = 1041601;
inline constexpr int QuarryAcc = 1041701;
inline constexpr int IronOreAcc = 1041801;
inline constexpr int AddCityDefence = 1042401;
inline constexpr int MoveCity = 1041901;
inline constexpr int AllianceMoveCity = 1042001;
inline constexpr int LuckyCoin = 1043419;
inline constexpr int LotteryTicket = 1043520;
inline constexpr int CollectionBox = 1044101;
// The only negative id in the group, so it cannot coincide with another item here.
inline constexpr int DiamondQueue = -100;
} // namespace ItemId

} // namespace tarnwick
