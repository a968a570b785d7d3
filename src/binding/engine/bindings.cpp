/*
 * Runs the binding function of each area on one binder, from value types to physics.
 */
#include "binding/engine/bindings.h"

namespace tarnwick {

void BindEngine(Binder& binder) {
    BindValueTypes(binder);
    BindScene(binder);
    BindApplication(binder);
    BindAudio(binder);
    BindMotion(binder);
    BindDevice(binder);
    BindRenderAssets(binder);
    BindRendering(binder);
    BindPhysics(binder);
}

} // namespace tarnwick
