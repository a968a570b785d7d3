/*
 * Builds a tree of scene objects from JSON in two passes. Make and Describe recurse through the
 * description, creating objects and components and queueing each component with its JSON in
 * unreadComponents. Read then fills the queued components, and references met there come back
 * through Resolve, which looks up paths with a leading slash below root and passes other names to
 * the outer context. The tree grows under a temporary parent and is detached once complete.
 */
#include "engine/assets/tree_reader.h"

#include "base/error.h"
#include "base/text.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

template <class T>
T ValueOf(const JsonValue& json) {
    T value;
    ReadValue(json, value);
    return value;
}

/// Flat things need no z, and one number scales evenly.
Vector3 ReadVector(const JsonValue& json, float defaultZ) {
    // The default is 0 for a position and 1 for a scale, so the pair [2, 3] becomes (2, 3, 0) or
    // (2, 3, 1).
    if (json.IsArray() && json.Items().size() == 2) return {ValueOf<Vector2>(json), defaultZ};
    return ValueOf<Vector3>(json);
}

Vector3 ReadScale(const JsonValue& json) {
    // The number 2 gives (2, 2, 2).
    return json.IsNumber() ? Vector3(ValueOf<float>(json)) : ReadVector(json, 1);
}

} // namespace

Ref<SceneObject> TreeReader::Read(const JsonValue& json, const std::string& name) {
    // The tree grows under a template, so that no hook runs before it is whole.
    SceneObject& nursery = SceneObject::CreateTemplate({});
    // Runs on each way out. After a throw the unfinished tree is still below the nursery and goes
    // with it; after success the root has already been moved out.
    const ScopeExit release = [&] { nursery.DestroyNow(); };

    root = Make(json, nursery);
    // Set before Describe, so a "name" key at the top of the file wins over this name.
    root->SetName(name);
    Describe(*root, json);
    for (const auto& [component, fields] : unreadComponents) Record(*component).Read(fields, *this);

    // Marked before it leaves the nursery, so that the tree is at no moment outside a template.
    root->isTemplate = true;
    root->GetNode().SetParent(nullptr, Node::Keep::Local);
    return root;
}

SceneObject& TreeReader::Make(const JsonValue& json, SceneObject& parent) {
    const std::optional<JsonValue> base = json.Find("template");
    if (!base) return SceneObject::Create({}, parent.GetNode());

    const auto original = assets.Resolve(*base, WantedType::Of<SceneObject>()).As<SceneObject>();
    SceneObject& copy = *SceneObject::Instantiate(*original, parent.GetNode());
    // Only a default: Describe runs later and applies a "name" key if there is one.
    copy.SetName(original->Name());
    // Layer 0 counts as not chosen. Under a parent on layer 5, a copy on layer 0 moves to 5, while
    // a copy on layer 3 stays there.
    if (copy.Layer() == 0 && parent.Layer() != 0) copy.SetLayerInTree(parent.Layer());
    return copy;
}

void TreeReader::Describe(SceneObject& object, const JsonValue& json) {
    // Children take their parent's layer when they are made, wherever the key stands.
    if (const auto layer = json.Find("layer")) object.SetLayerInTree(Layers::Read(*layer));

    Node& node = object.GetNode();
    // Counted before the loop adds children, so the number covers just those that came with the
    // template's copy. It is 0 for an object made without one.
    const int inheritedChildren = node.ChildCount();
    for (const auto& [key, value] : json.Members()) {
        if (key == "name") {
            object.SetName(value.AsString());
        } else if (key == "tag") {
            object.SetTag(value.AsString());
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "position") {
            node.SetLocalPosition(ReadVector(value, 0));
        } else if (key == "rotation") {
            node.SetLocalRotation(ValueOf<Quaternion>(value));
        } else if (key == "scale") {
            node.SetLocalScale(ReadScale(value));
        } else if (key == "components") {
            AddComponents(object, value);
        } else if (key == "children") {
            AddChildren(object, value, inheritedChildren);
        } else if (key != "layer" && key != "template" && key != "type") {
            // The three keys excepted above are dealt with elsewhere: "layer" before this loop,
            // "template" in Make, and "type" by the importer.
            value.Fail("an object has no such key");
        }
    }
}

void TreeReader::AddComponents(SceneObject& object, const JsonValue& json) {
    const std::vector<Ref<Component>> inherited = object.GetComponents<Component>();
    for (const auto& [typeName, value] : json.Members()) {
        Ref<Component> existing = object.GetComponent(typeName);
        // Only a component that was there before this call may be changed. One added for an
        // earlier key, which the lookup might also find, is not reused.
        if (std::ranges::count(inherited, existing) == 0) existing = nullptr;

        // An array describes several components of one type. Given [a, b] and one inherited
        // component, a changes that one and b adds a new one, because the exchange below empties
        // the handle after each round.
        for (const JsonValue& fields : value.IsArray() ? value.Items() : std::vector{value}) {
            try {
                if (!existing) existing = object.AddComponent(typeName);
            } catch (const Error& error) {
                // Reports the failure against this JSON value rather than as a bare error from the
                // scene code.
                value.Fail(error.what());
            }
            unreadComponents.emplace_back(std::exchange(existing, nullptr), fields);
        }
    }
}

void TreeReader::AddChildren(SceneObject& parent, const JsonValue& list, int inheritedChildren) {
    // A child named as one that the template gave changes that one; the first of a name is meant.
    StringMap<SceneObject*> inherited;
    for (Node* child : parent.GetNode().Children().first(inheritedChildren))
        inherited.emplace(std::string(child->Name()), &child->Owner());

    for (const JsonValue& json : list.Items()) {
        const std::optional<JsonValue> name = inherited.empty() ? std::nullopt : json.Find("name");
        const auto match = name ? inherited.find(name->AsString()) : inherited.end();
        // A matched child is described on top of what the template gave it, so the keys left out
        // keep their inherited values.
        Describe(match != inherited.end() ? *match->second : Make(json, parent), json);
    }
}

Ref<Object> TreeReader::Resolve(const JsonValue& name, const WantedType& wanted) {
    const std::string_view path = name.AsString();
    if (!path.starts_with('/')) return assets.Resolve(name, wanted);

    // Paths start from the root of the tree being read: "/Arm/Hand" is looked for as "Arm/Hand"
    // below it.
    const Ref<SceneObject> object = root->FindChild(path.substr(1));
    if (!object) name.Fail(fmt::format("there is no object at {}", path));
    // The object itself is tried first, then its node, then its components in order. With several
    // components of the wanted type, the first is taken.
    if (wanted.matches(*object)) return object;
    if (wanted.matches(object->GetNode())) return object->GetNode();
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (wanted.matches(*component)) return component;
    }
    name.Fail(fmt::format("the object at {} has no {}", path, TypeName(*wanted.type)));
}

} // namespace tarnwick
