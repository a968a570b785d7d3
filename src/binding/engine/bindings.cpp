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
}

} // namespace tarnwick
