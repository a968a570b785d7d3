#include "engine/object/object.h"

#include <vector>

#include "base/error.h"
#include "base/single.h"
#include "base/type_name.h"

namespace tarnwick {

namespace {

int lastInstanceId = 0;
int livingCount = 0;

struct Graveyard : Single<Graveyard> {
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> buried;
};

} // namespace

void ThrowDeadRef(const RefAnchor* anchor, const std::type_info& expected) {
    if (anchor) throw Error("the {} has been destroyed", TypeName(*anchor->type));
    throw Error("the {} is missing", TypeName(expected));
}

Object::Object() : instanceId(++lastInstanceId) {
    ++livingCount;
}

Object::~Object() {
    Invalidate();
    --livingCount;
}

void Object::Destroy() {
    if (!isDestroyed) Graveyard::Instance().doomed.emplace_back(*this);
}

int Object::LivingCount() {
    return livingCount;
}

void Object::Invalidate() {
    isDestroyed = true;
    if (!anchor) return;
    anchor->object = nullptr;
    if (anchor->handles == 0) delete anchor;
    anchor = nullptr;
}

void Object::Bury(std::unique_ptr<Object> object) {
    object->Invalidate();
    Graveyard::Instance().buried.push_back(std::move(object));
}

RefAnchor* Object::Anchor() {
    // A late handle to a destroyed object gets a dead anchor of its own, and frees it.
    if (isDestroyed) return new RefAnchor{nullptr, &typeid(*this)};
    if (!anchor) anchor = new RefAnchor{this};
    // A handle that was taken in a base constructor saw only that base.
    anchor->type = &typeid(*this);
    return anchor;
}

void CollectDestroyedObjects() {
    Graveyard& graveyard = Graveyard::Instance();
    // Last hooks and destructors may destroy further objects.
    while (!graveyard.doomed.empty() || !graveyard.buried.empty()) {
        for (const Ref<Object>& object : std::exchange(graveyard.doomed, {})) {
            if (object) object->DestroyNow();
        }
        std::exchange(graveyard.buried, {}).clear();
    }
}

} // namespace tarnwick
