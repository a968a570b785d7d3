require("scenes.views.SceneFrame")("AllianceWarMainView", "SceneWar")
