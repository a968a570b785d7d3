#include "client/core/geometry/bindings.h"

#include "binding/binder/binder.h"
#include "client/core/geometry/directions.h"
#include "client/core/geometry/materials.h"
#include "client/core/geometry/nodes.h"
#include "client/core/geometry/view_points.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

void BindGeometry(Binder& binder) {
    using namespace GameUtils;
    binder.Static("GameUtils")
        .Function("GetDirection", [](float angle, int dirNum,
                                     bool isFlip) { return GetDirection(angle, dirNum, isFlip); })
        .Function("GetDirection", [](Vector3 p0, Vector3 p1, int dirNum,
                                     bool isFlip) { return GetDirection(p0, p1, dirNum, isFlip); })
        .Function<&GetCameraViewPointAtCollider>("GetCameraViewPointAtCollider")
        .Function("GetCameraViewPointAtCollider",
                  [](Vector3 /*point*/, Camera& camera, float px, float py, float distance,
                     LayerMask layers) {
                      return GetCameraViewPointAtCollider(camera, px, py, distance, layers);
                  })
        .Function("Reset",
                  [](const Ref<Node>& node, const Ref<Node>& parent) { Reset(node, parent); })
        .Function("Reset", [](Node& node) { Reset(node); })
        .Function<&SetPosition>("SetPosition")
        .Function<&SetLocalPosX>("SetLocalPosX")
        .Function<&SetLocalPosY>("SetLocalPosY")
        .Function<&SetLocalPosZ>("SetLocalPosZ")
        .Function<&ResetShader>("ResetShader")
        .Function<&ResetTrailShader>("ResetTrailShader")
        .Function<&SetArmyPlaceHolderShow>("SetArmyPlaceHolderShow")
        .Function<&SetDayNightLightWight>("SetDayNightLightWight");
}

} // namespace tarnwick
