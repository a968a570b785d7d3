-- Gives the player a scene's camera: a drag pans, the wheel or a pinch zooms, and a tap is reported.
-- The client's controller does the placing and keeps the view in bounds; it reads no input itself.

local CameraRig = Class()

local TAP_SLOP = 12 -- Pixels that a pointer may stray and still tap.
local ZOOM_PER_NOTCH = 0.9
local GLIDE_SPEED = 8
local RAY_LENGTH = 300

--- `settings` has:
---   near, far   the range of the distance, or of the size for an orthographic camera
---   bounds      a Vector4 of left, top, right and bottom
---   point       where to look first
---   upright     the object of a scene that stands in the xy plane, if it does
---   onTap       called with the point on the ground and the ray, if given
function CameraRig:Init(owner, settings)
    self.camera = Camera.main
    self.controller = owner:GetComponent("SceneController")
    self.normal = settings.upright and Vector3.forward or Vector3.up
    self.onTap = settings.onTap

    local arguments = { self.camera, nil, nil, settings.near, settings.far, 0, RAY_LENGTH, settings.bounds }
    arguments[9] = settings.upright
    self.controller:SetCamera(unpack(arguments, 1, self.camera.isOrthographic and 9 or 8))
    self.controller.Point = settings.point or Vector3.zero
    self.controller:SetCameraPosition(false)
    Global.sceneCtrl = self.controller
end

function CameraRig:GlideTo(point)
    self.controller:MoveTo(point, nil, GLIDE_SPEED)
end

function CameraRig:Update()
    local touches = Input.touches
    if #touches >= 2 then
        self.press = nil
        self:Pinch(touches[1], touches[2])
    else
        self:FollowPointer(Input.mousePosition)
    end
    if Input.wheelDelta ~= 0 and not LuaUtils.IsSceneControllerOnUI() then
        self:Zoom(ZOOM_PER_NOTCH ^ Input.wheelDelta)
    end

    self.controller:SetCameraPosition(not (self.press and self.press.isDrag))
    if self.camera.isOrthographic then
        -- This controller leaves its point outside the bounds, from where a drag back would lag.
        local eye = self.camera.node.position
        self.controller.Point = Vector3(eye.x, eye.y, 0)
    end
end

function CameraRig:GroundAt(screenPoint)
    local ray = self.camera:ScreenPointToRay(screenPoint)
    return ray:PointAt(ray:DistanceToPlane(Vector3.zero, self.normal) or RAY_LENGTH), ray
end

function CameraRig:FollowPointer(position)
    if Input.WasButtonPressed(0) and not LuaUtils.IsSceneControllerOnUI() then
        self.press = { start = position, last = position }
    end
    local press = self.press
    if not press then
        return
    end

    press.isDrag = press.isDrag or Vector2.Distance(position, press.start) > TAP_SLOP
    if press.isDrag then
        local shift = self:GroundAt(press.last) - self:GroundAt(position)
        self.controller.Point = self.controller.Point + shift
        press.last = position
    end

    if not Input.IsButtonHeld(0) then
        self.press = nil
        if self.onTap and not press.isDrag then
            self.onTap(self:GroundAt(position))
        end
    end
end

function CameraRig:Pinch(first, second)
    local spread = Vector2.Distance(first.position, second.position)
    local before = Vector2.Distance(first.position - first.delta, second.position - second.delta)
    if spread > 0 and before > 0 then
        self:Zoom(before / spread)
    end
end

function CameraRig:Zoom(factor)
    local controller = self.controller
    if self.camera.isOrthographic then
        controller:SetCameraSize(controller.CameraSize * factor, false)
    else
        controller:SetCameraDistance(controller.CameraDistance * factor, false)
    end
end

function CameraRig.Dispose()
    Global.sceneCtrl = nil
end

return CameraRig
