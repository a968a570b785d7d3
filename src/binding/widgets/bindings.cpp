/*
 * Hands one binder to each group of widget bindings, the core classes first.
 */
#include "binding/widgets/bindings.h"

namespace tarnwick {

void BindWidgets(Binder& binder) {
    BindWidgetCore(binder);
    BindPictures(binder);
    BindLabels(binder);
    BindPointer(binder);
    BindControls(binder);
    BindTweens(binder);
}

} // namespace tarnwick
