require("scenes.views.SceneFrame")("MiniMapView", "SceneMiniMap")
