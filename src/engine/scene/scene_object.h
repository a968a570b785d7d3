#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tarnwick {

/// Whether a search also looks into inactive objects.
enum class Inactive { Skip, Include };

/// A named thing in the scene: a node and any number of components.
class SceneObject final : public Object {
public:
    /// Active and empty. Under a parent it starts at the parent's origin and on its layer.
    static SceneObject& Create(std::string name, const Ref<Node>& parent = nullptr);

    /// The root of a tree outside the scene, in which no hook runs. It is there to be copied.
    static SceneObject& CreateTemplate(std::string name);

    /// A copy of `original` and all below it, named after it plus "(Clone)". It keeps its local
    /// transform, and declared references into the original tree lead into the copy.
    static Ref<SceneObject> Instantiate(SceneObject& original, const Ref<Node>& parent = nullptr);

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerInTree(int value);

    Node& GetNode() { return node; }

    /// Its own switch. `IsActiveInScene` also asks everything above it.
    bool IsActive() const { return isActive; }
    bool IsActiveInScene() const { return isActiveInScene; }
    void SetActive(bool active);

    /// Lets a root, and all below it, outlive scene loads.
    void KeepAcrossScenes() { isKept = true; }

    /// The handle is already false if the component's first hooks destroyed it.
    template <class T>
    Ref<T> AddComponent() {
        return Attach(Construct<T>()).template As<T>();
    }

    /// Throws for a name that is no component class.
    Ref<Component> AddComponent(std::string_view typeName);

    /// The first component that is a `T`, or an empty handle.
    template <class T>
    Ref<T> GetComponent() {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return *found;
        }
        return nullptr;
    }

    Ref<Component> GetComponent(std::string_view typeName);

    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// Looks at this object, then at each one above it.
    template <class T>
    Ref<T> GetComponentInParents() {
        return FirstInParents([](SceneObject& object) { return object.GetComponent<T>(); });
    }

    Ref<Component> GetComponentInParents(std::string_view typeName) {
        return FirstInParents([=](SceneObject& object) { return object.GetComponent(typeName); });
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() {
        std::vector<Ref<T>> found;
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(*match);
        }
        return found;
    }

    /// Those of this object, active or not, and then of the objects below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInTree(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsInTree(inactive)) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(*match);
        }
        return found;
    }

    std::vector<Ref<Component>> GetComponentsInTree(std::string_view typeName,
                                                    Inactive inactive = Inactive::Skip);

    template <class T>
    Ref<T> GetComponentInTree(Inactive inactive = Inactive::Skip) {
        const std::vector<Ref<T>> found = GetComponentsInTree<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// The object at `path` below this one, or its `T`; an empty handle when there is none.
    Ref<SceneObject> FindChild(std::string_view path);

    template <class T>
    Ref<T> FindComponent(std::string_view path) {
        const Ref<SceneObject> child = FindChild(path);
        return child ? child->GetComponent<T>() : nullptr;
    }

    /// Offers a message to every component. False when none has a method of that name.
    bool SendMessage(std::string_view method, const std::string& text);

    /// Takes everything below it along.
    void DestroyNow() override;

private:
    friend class Component;
    friend class Node;
    friend class SceneLoader;
    friend class TreeReader;
    friend class World;

    explicit SceneObject(std::string name);

    Ref<Component> Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Release(Component& component);
    SceneObject& CopyTree(Node* parent, std::vector<std::pair<Object*, Object*>>& pairs);
    std::vector<Component*> ComponentsInTree(Inactive inactive);

    /// The first thing that `find` finds on this object or on one above it.
    template <class Find>
    auto FirstInParents(const Find& find) -> decltype(find(*this)) {
        for (Node* at = &node; at; at = at->Parent()) {
            if (auto found = find(at->Owner())) return found;
        }
        return nullptr;
    }

    void CollectComponents(Inactive inactive, std::vector<Component*>& found);

    void Link(Node* parent);
    void Unlink();
    void MoveUnder(Node* parent);

    /// Makes the children of `holder` roots of the scene, all of them before the first hook runs.
    static void MakeRoots(Node& holder);

    /// Brings `isActiveInScene` up to date in the whole tree, and only then runs the hooks, so that
    /// each hook sees the finished state.
    void SettleTree();
    void UpdateActivity(std::vector<Component*>& affected);
    void BuryTree();

    std::string name;
    std::string tag;
    int layer = 0;
    bool isActive = true;
    bool isActiveInScene = false;
    bool isTemplate = false;
    bool isKept = false;
    bool isDying = false;
    Node node;
    std::vector<std::unique_ptr<Component>> components;
    std::list<std::unique_ptr<SceneObject>>::iterator placeInWorld;
};

} // namespace tarnwick
