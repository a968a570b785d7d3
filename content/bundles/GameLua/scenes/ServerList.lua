-- The game's realms, as a row of islands in the sky. A tap brings one to the middle and names it.

local CameraRig = require("scenes.CameraRig")
local Stage = require("scenes.Stage")
local View = require("views.View")

local ServerList = Class(Stage)

ServerList.VIEW = "ServerListView"

local NAMES = { "Aldermere", "Fellgate", "Tarnwick", "Rookhollow", "Skarrow" }
local OWN_REALM = 3

function ServerList:Init()
    local realms = SceneObject.Find("Realms")
    self.realms = realms.node:Children()
    self.rig = self:Keep(CameraRig.New(SceneObject.Find("Main"), {
        near = 22,
        far = 30,
        bounds = Vector4(-31, 8, 31, -8),
        upright = realms,
        onTap = Bind(self, ServerList.Tap),
    }))
    for i, realm in ipairs(self.realms) do
        LuaUtils.SetAllianceFlag(realm.owner, i % 3 + 1)
    end
    View.Open(self.VIEW)
    LuaUtils.NewPlayMusic("bgm_loading")
    self:Choose(OWN_REALM)
end

function ServerList:Tap(_, ray)
    local hit = Physics.Raycast(ray, 100, LuaUtils.GetLayerMask({ "Building" }))
    for i, realm in ipairs(self.realms) do
        if hit and hit.collider.node == realm then
            self:Choose(i)
        end
    end
end

function ServerList:Choose(number)
    local position = self.realms[number].position
    self.rig:GlideTo(Vector3(position.x, 0, 0))
    Stage.Caption(LuaUtils.Format("RealmCaption", { number, NAMES[number] }), position - Vector3(0, 4.6, 0))
end

return ServerList
