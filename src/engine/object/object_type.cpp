/*
 * Keeps one table of registered classes and finds an entry by class name or by the dynamic type of
 * an object. The name index points into the type index, so both searches end at the same
 * `ObjectType`.
 */
#include "engine/object/object_type.h"

#include <typeindex>

#include "base/error.h"
#include "base/text.h"
#include "base/type_name.h"

namespace tarnwick {

namespace {

struct Registry {
    std::unordered_map<std::type_index, ObjectType> byType;
    StringMap<const ObjectType*> byName;
};

/// Filled before `main` and constant from then on.
Registry& TheRegistry() {
    // Built on the first call, so registrations in different files may run in any order.
    static Registry registry;
    return registry;
}

} // namespace

const ObjectType* ObjectType::Find(std::string_view name) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const ObjectType& ObjectType::Of(const Object& object) {
    const auto& byType = TheRegistry().byType;
    const auto found = byType.find(typeid(object));
    if (found == byType.end()) throw Error("{} has no Registration", TypeName(typeid(object)));
    return found->second;
}

void ObjectType::Add(const std::type_info& type, ObjectType facts) {
    Registry& registry = TheRegistry();
    // Rehashing an `unordered_map` does not move its values, so these pointers stay good as
    // classes are added.
    registry.byName[TypeName(type)] = &(registry.byType[type] = facts);
}

} // namespace tarnwick
