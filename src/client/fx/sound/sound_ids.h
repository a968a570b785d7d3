/*
 * Names the integers that select a sound, so that C++ callers need not write bare numbers. The
 * groups keep to separate hundreds, 101 to 105, 201 to 206 and 301 to 376, and no number occurs
 * twice. The constants are plain ints, the type of `SoundConfig::id`, so they can be compared with
 * it without a cast. A changed number means another row, so the table and the scripts must change
 * along with it, while renaming a constant leaves its number as it was.
 */
#pragma once

// Ids of rows in the sound table. The scripts use the same numbers.
namespace tarnwick {

/// Music.
namespace MusicId {
inline constexpr int M_Login = 101;
inline constexpr int M_Castle = 102;
inline constexpr int M_Map = 103;
inline constexpr int M_Battle = 104;
// Numbered with the music, so a caller finds it in `MusicId` and not among the effects.
inline constexpr int M_Castle_Bird = 105;
} // namespace MusicId

/// Effects under which the music is lowered.
namespace DuckingId {
// An effect's group shows in its number as well as its namespace: moving one between here and
// `SoundId` while keeping to the hundreds would give it a new id.
inline constexpr int D_Recruit_Normal = 201;
inline constexpr int D_Recruit_Advance = 202;
inline constexpr int D_Player_Upgrade = 203;
inline constexpr int D_Battle_Win = 204;
inline constexpr int D_Battle_Fail = 205;
inline constexpr int D_StartFight = 206;
} // namespace DuckingId

/// Other effects.
namespace SoundId {
// This group runs without a gap up to 376, so 377 is the first number after it. Inserting one in
// the middle and shifting the rest would make every later name mean a different row.
inline constexpr int ClickCommon = 301;
inline constexpr int ClickBack = 302;
inline constexpr int ClickSecondBtn = 303;
inline constexpr int ClickGrid = 304;
inline constexpr int SelectBuilding = 305;
inline constexpr int Constructing = 306;
inline constexpr int BuildingUpgradeComplete = 307;
inline constexpr int CastleUpgrade = 308;
inline constexpr int CastleUpgradeComplete = 309;
inline constexpr int ThaneUpgrade = 310;
inline constexpr int DestroyBuilding = 311;
inline constexpr int DestroyBuildingComplete = 312;
inline constexpr int ClickTask = 313;
inline constexpr int ClickInfomation = 314;
inline constexpr int ClickPropPack = 315;
inline constexpr int ClickAlliance = 316;
inline constexpr int ClickChangeScene = 317;
inline constexpr int ClickTaskTip = 318;
inline constexpr int ClickChat = 319;
inline constexpr int ClickThaneHead = 320;
inline constexpr int ChangeThaneFigure = 321;
inline constexpr int DrawComplete = 322;
inline constexpr int IncreaseComplete = 323;
inline constexpr int ErrorTip = 324;
inline constexpr int Training = 325;
inline constexpr int DrawArmy = 326;
inline constexpr int Technologying = 327;
inline constexpr int TechnologyComplete = 328;
inline constexpr int Cureing = 329;
inline constexpr int AddArrow = 330;
inline constexpr int ProduceEquip = 331;
inline constexpr int ClickThaneEquip = 332;
inline constexpr int ClickTalent = 333;
inline constexpr int DrawGold = 334;
inline constexpr int DrawWood = 335;
inline constexpr int DrawStone = 336;
inline constexpr int DrawIron = 337;
inline constexpr int DrawDiamond = 338;
inline constexpr int UnderAttack = 339;
inline constexpr int ReceiveChatInfo = 340;
inline constexpr int ClickCastle = 341;
// Not the same id as `Training`, which is 325; the two names are easy to confuse.
inline constexpr int ClickTraining = 342;
inline constexpr int ClickActivity = 343;
inline constexpr int ClickWarehouse = 344;
inline constexpr int ClickEmbassy = 345;
inline constexpr int ClickHospital = 346;
inline constexpr int ClickLaboratory = 347;
inline constexpr int ClickMarket = 348;
inline constexpr int ClickGamblingHouse = 349;
inline constexpr int ClickArsenal = 350;
inline constexpr int ClickHorn = 351;
inline constexpr int ClickOverlook = 352;
inline constexpr int ClickTower = 353;
inline constexpr int ClickGoldOre = 354;
inline constexpr int ClickSawmill = 355;
inline constexpr int ClickWigwam = 356;
inline constexpr int ClickQuarry = 357;
inline constexpr int ClickIronOre = 358;
inline constexpr int ClickWall = 359;
inline constexpr int ClickFeaGrid = 360;
inline constexpr int ClickResGrid = 361;
inline constexpr int ClickMapDiamond = 362;
inline constexpr int ClickAllianceBase = 363;
inline constexpr int ClickAllianceFlag = 364;
inline constexpr int ClickDrillGround = 365;
inline constexpr int ClickMapArmy = 366;
inline constexpr int ClickSpyArmy = 367;
inline constexpr int ClickCollectArmy = 368;
inline constexpr int ClickTradeArmy = 369;
inline constexpr int HeroActive = 370;
inline constexpr int HeroUpgrade = 371;
inline constexpr int HeroUpQuality = 372;
inline constexpr int CommonBuildingFunClick = 373;
inline constexpr int ClickEmptyGround = 374;
inline constexpr int ClickGrassland = 375;
inline constexpr int ClickWaterSurface = 376;
} // namespace SoundId

} // namespace tarnwick
