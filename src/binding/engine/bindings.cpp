#include "binding/engine/bindings.h"

namespace tarnwick {

void BindEngine(Binder& binder) {
    BindValueTypes(binder);
    BindScene(binder);
    BindApplication(binder);
}

} // namespace tarnwick
