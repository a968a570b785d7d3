-- The player's castle: a building on each slot of the scene, inside a wall with a gate.

local Bus = require("core.Bus")
local CameraRig = require("scenes.CameraRig")
local Stage = require("scenes.Stage")
local View = require("views.View")

local Castle = Class(Stage)

--- What it needs beyond the group "Castle1".
Castle.BUNDLES = { "Buildings" }

local WALL = { left = -10, top = 10, right = 10, bottom = -10 }
local GATE = Vector3(-1, -9, 2) -- Its corner on the ground, and its width.

function Castle:Init(script)
    self.rig = self:Keep(CameraRig.New(script.owner, {
        near = 26,
        far = 56,
        bounds = Vector4(-30, 26, 30, -26),
        point = Vector3(-0.8, 0, -0.9),
        onTap = Bind(self, Castle.Tap),
    }))
    self.selection = script.sceneLand:FindChild("Selection")

    self.buildings = {}
    Castle.treasury = nil
    for _, slot in ipairs(script.scenePos:GetComponentsInTree("CastleBuildingPosData")) do
        self:Build(slot)
    end

    Bus.Send(Bus.SetCastleWall, WALL.left, WALL.top, WALL.right, WALL.bottom)
    Bus.Send(Bus.SetCastleWallHollowOut, { GATE })
    View.Open("MainView")
    Castle.RunTriggers("OnCastleEnter")
end

--- The castle's buildings go with its scene, and gold collected elsewhere rises from none of them.
function Castle:Dispose()
    Castle.treasury = nil
    Stage.Dispose(self)
end

--- The actions of every trigger graph of the bundle "Events" that answers `event`. The graphs are
--- read once: they do not change while the game runs.
function Castle.RunTriggers(event)
    Castle.triggers = Castle.triggers or LuaUtils.LoadEventTrigger("Events")
    for _, graph in ipairs(Castle.triggers) do
        local root = graph:GetData(0)
        if root and root.Name == event then
            for _, id in ipairs(root.FirstDataArray) do
                local action = graph:GetData(id)
                if action.Name == "Log" then
                    print(("%s: %s"):format(event, action.Value))
                end
            end
        end
    end
end

function Castle:Build(slot)
    local kind = slot.extraData1
    local object = SceneObject.Instantiate(LuaUtils.GetABResource("Buildings", kind), slot.node)
    local bounds = object:GetComponent("MeshRenderer").bounds
    self.buildings[object] = {
        id = slot.id,
        kind = kind,
        size = slot.logicSize,
        node = object.node,
        top = Vector3(bounds.center.x, bounds.max.y, bounds.center.z),
    }
    -- Collected gold rises from the first building.
    Castle.treasury = Castle.treasury or object.node
end

function Castle:Tap(_, ray)
    local hit = Physics.Raycast(ray, 300, LuaUtils.GetLayerMask({ "Building" }))
    local building = hit and self.buildings[hit.collider.owner]
    self:Select(building)
    if building then
        -- What a tap does to a building is for the listeners to say.
        Bus.Send(Bus.BuildingTapped, building)
    end
end

--- Nil selects none.
function Castle:Select(building)
    self.selected = building
    self.selection:SetActive(building ~= nil)
    if not building then
        return Stage.Caption(nil)
    end
    self.selection.node.position = building.node.position + Vector3(0, 0.1, 0)
    self.selection.node.localScale = Vector3.one * (0.4 + 0.75 * building.size)
    Stage.Caption(LuaUtils.GetLanguage("Building" .. building.kind), building.top)
end

return Castle
