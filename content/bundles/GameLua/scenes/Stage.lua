-- The base of a scene's script. One is made when its scene has loaded, is updated every frame, and
-- is disposed of when the scene is left. Its objects go with the scene.

local View = require("views.View")

local Stage = Class()

--- The name of the view that frames the scene, which is hidden with it.
Stage.VIEW = nil

--- Writes a name over a point of the scene, in place of the last one. No text takes it away.
function Stage.Caption(text, point)
    if text then
        View.Open("CaptionView", text, point)
    else
        UIManager.Instance:Hide("CaptionView")
    end
end

--- Takes on something that has an Update and a Dispose of its own.
function Stage:Keep(actor)
    self.actors = self.actors or {}
    table.insert(self.actors, actor)
    return actor
end

function Stage:Update(seconds)
    for _, actor in ipairs(self.actors) do
        actor:Update(seconds)
    end
end

function Stage:Dispose()
    Stage.Caption(nil)
    if self.VIEW then
        UIManager.Instance:Hide(self.VIEW)
    end
    for _, actor in ipairs(self.actors) do
        actor:Dispose()
    end
end

return Stage
