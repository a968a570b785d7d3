-- The objects that stand for map cells. Those of hidden cells wait to be used for others.

local Cells = Class()

local FLAG_FOOT = Vector3(0, 1.2, 0)

function Cells.PositionOf(x, y)
    local px, py = HexUtils.GridToWorld(x, y)
    return Vector3(px, 0, py)
end

--- `kindAt(x, y)` names a cell's model.
function Cells:Init(kindAt)
    self.kindAt = kindAt
    self.container = SceneObject.Find("Cells")
    self.selection = self.container.node:Find("Selection")
    self.shown, self.spare = {}, {}
    self.left, self.top, self.right, self.bottom = 0, 0, -1, -1
end

--- Shows the cells from one corner to the other, and no others.
function Cells:ShowOnly(left, top, right, bottom)
    if left == self.left and top == self.top and right == self.right and bottom == self.bottom then
        return
    end
    self.left, self.top, self.right, self.bottom = left, top, right, bottom

    for key, cell in pairs(self.shown) do
        if not MapUtils.IsPointRect(cell.x, cell.y, left, bottom, right, top) then
            self.shown[key] = nil
            self:Release(cell.object)
        end
    end
    for y = top, bottom do
        for x = left + (left + y) % 2, right, 2 do
            local key = MapUtils.P2V(x, y)
            self.shown[key] = self.shown[key] or { x = x, y = y, object = self:Build(x, y) }
        end
    end
end

function Cells:Build(x, y)
    local kind = self.kindAt(x, y)
    if kind == "Water" then
        return nil
    end
    local object = table.remove(self.spare)
        or SceneObject.Instantiate(LuaUtils.GetABResource("WorldMap", "Cell"), self.container.node)
    object:GetComponent("MeshFilter").mesh = LuaUtils.GetABResource("WorldMap", kind)
    object.node.position = Cells.PositionOf(x, y)
    object.node.eulerAngles = Vector3(0, 45 + 90 * ((x + y * 2) % 4), 0)
    object:SetActive(true)
    return object
end

function Cells:Release(object)
    if object then
        object:SetActive(false)
        table.insert(self.spare, object)
    end
end

--- Marks the cell under a point of the ground, and gives its x and y.
function Cells:Select(point)
    local x, y = HexUtils.WorldToGrid(point.x, point.z)
    self.selection.position = Cells.PositionOf(x, y) + Vector3(0, 0.03, 0)
    self.selection.owner:SetActive(true)
    return x, y
end

--- Over a fort, which has an x, a y and a team.
function Cells.RaiseFlag(fort)
    local flag = SceneObject.Instantiate(LuaUtils.GetABResource("Scenery", "Flag"))
    flag.node.position = Cells.PositionOf(fort.x, fort.y) + FLAG_FOOT
    flag.node.localScale = Vector3.one * 0.7
    LuaUtils.SetAllianceFlag(flag, fort.team.flag)
end

return Cells
