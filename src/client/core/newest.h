#pragma once

#include "base/single.h"
#include "engine/object/ref.h"

namespace tarnwick {

/// Where a component of which the run has one records itself. Empty before then, and once the
/// component is destroyed.
template <class T>
Ref<T>& Newest() {
    struct Slot : Single<Slot> {
        Ref<T> component;
    };
    return Slot::Instance().component;
}

} // namespace tarnwick
