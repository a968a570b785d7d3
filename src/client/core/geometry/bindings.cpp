/*
 * Registers the geometry helpers for the scripts under the name "GameUtils". Helpers that are
 * bound by address pass their C++ signature straight on, while lambdas choose between overloads or
 * adapt the parameters. GetDirection, GetCameraViewPointAtCollider and Reset are each registered
 * twice under one name and differ in their parameters.
 */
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
    // Scripts find a function by its quoted name, not by its C++ name. A C++ helper can therefore
    // be renamed freely, but a change to a string or to the order of parameters has to be matched
    // in the scripts. The Reset with two arguments takes references and leaves the check for a
    // null node to the helper.
    binder.Static("GameUtils")
        .Function(
            "GetDirection",
            [](float angle, int dirNum, bool isFlip) {
                // The float picks the overload that takes a finished angle. The registration after
                // this one passes two points and ends in the overload that first works out the
                // angle between them.
                return GetDirection(angle, dirNum, isFlip);
            },
            "an angle, or the walk from the first point to the second; the number of facings, 4, 8 "
            "or 16; and whether a negative number stands for the mirrored sprite of a facing")
        .Function("GetDirection", [](Vector3 p0, Vector3 p1, int dirNum,
                                     bool isFlip) { return GetDirection(p0, p1, dirNum, isFlip); })
        .Function<&GetCameraViewPointAtCollider>(
            "GetCameraViewPointAtCollider",
            "what the camera sees of those layers at the viewport point, or else the point that "
            "far in front of it; a first point is ignored")
        .Function("GetCameraViewPointAtCollider",
                  [](Vector3 /*point*/, Camera& camera, float px, float py, float distance,
                     LayerMask layers) {
                      // The point is left out here, so both registered forms give the same answer
                      // for the same camera, viewport point, distance and layers.
                      return GetCameraViewPointAtCollider(camera, px, py, distance, layers);
                  })
        .Function(
            "Reset", [](const Ref<Node>& node, const Ref<Node>& parent) { Reset(node, parent); },
            "puts the node at the origin of its parent, or of the one given")
        .Function("Reset", [](Node& node) { Reset(node); })
        .Function<&SetPosition>("SetPosition", "in the world")
        .Function<&SetLocalPosX>("SetLocalPosX")
        .Function<&SetLocalPosY>("SetLocalPosY")
        .Function<&SetLocalPosZ>("SetLocalPosZ")
        .Function<&ResetShader>("ResetShader", "gives the materials of every renderer under the "
                                               "object the newest shader of their shader's name")
        .Function<&ResetTrailShader>("ResetTrailShader", "the same for its trails alone")
        .Function<&SetArmyPlaceHolderShow>(
            "SetArmyPlaceHolderShow",
            "draws all under the object in one flat colour, on the layer \"Army\"")
        .Function<&SetDayNightLightWight>("SetDayNightLightWight",
                                          "how far the materials under the object that have a "
                                          "second lightmap have turned to it, from 0 to 1");
}

} // namespace tarnwick
