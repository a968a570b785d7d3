require("scenes.views.SceneFrame")("BattleView", "SceneBattle")
