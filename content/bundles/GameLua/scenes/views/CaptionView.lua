-- A name that stays over a point of the scene.

local View = require("views.View")

local view = View.Define("CaptionView", { layer = UILayer.Scene, isHome = true })

function view:OnShow(text, point)
    self:Get("Follower/Label", "Label").text = text
    self:Get("Follower", "FollowPosition").position = point
end
