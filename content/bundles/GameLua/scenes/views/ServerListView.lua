require("scenes.views.SceneFrame")("ServerListView", "SceneRealms")
