#pragma once

#include <memory>

#include "base/error.h"
#include "base/type_name.h"
#include "binding/runtime/value.h"
#include "client/ui/manager/ui_layer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

class Widget;

/// One screen: a copy of the template of its name, and the code that runs it. The view manager
/// makes it on its first show and keeps it, shown or hidden, until it is destroyed.
///
/// A hook may hide or destroy its own view. An exception ends that one hook, and is logged.
class View : public std::enable_shared_from_this<View> {
public:
    virtual ~View() = default;

    /// Takes the object over and runs `Start` and `Adaptive`. Throws what they throw.
    void SetPrefab(SceneObject& object);

    void Showing(const Args& data);

    /// Runs `Hide` whether or not the view is shown.
    virtual void Hiding();

    /// The back action has just shown it again.
    virtual void Back() {}

    /// For now no hide but its own takes it away: the back action looks past it, and the view
    /// manager's hides and destroys leave it as it is.
    virtual bool IsHeld() const { return false; }
    virtual void Dispose();

    /// Whether its object is active, which other code may change.
    bool IsShow() const { return gameObject && gameObject->IsActive(); }

    /// True from a show to the next hide.
    bool IsOpen() const { return isOpen && gameObject; }

    /// False when `Showing` would do nothing: before its template, after `Dispose`, and while its
    /// own `Hide` runs.
    bool CanOpen() const { return gameObject && !isHiding; }

    std::string viewName;
    UILayer layer = UILayer::SceneSelectBuildingRect;
    bool isFull = false;
    bool isLanguageText = true; ///< The next show runs `LanguageText`.

protected:
    virtual void Start() {}
    virtual void Adaptive() {}
    virtual void LanguageText() {}
    virtual void Show(const Args& /*data*/) {}
    virtual void Hide() {}

    // These give an empty handle for what the template lacks.
    Ref<SceneObject> GetChildGO(std::string_view childName) const;
    Ref<Node> GetChildTF(std::string_view childName) const;
    template <class T>
    Ref<T> GetComponent(std::string_view childName) const {
        return gameObject->FindComponent<T>(childName);
    }

    // These throw for it, and name the view and the path.
    SceneObject& Require(std::string_view childName) const;
    template <class T>
    T& Require(std::string_view childName) const {
        const Ref<T> component = Require(childName).GetComponent<T>();
        if (!component) throw Error("{}/{} has no {}", viewName, childName, TypeName(typeid(T)));
        return *component;
    }

    void OnClick(std::string_view childName, std::function<void()> handler);

    /// Wraps a callback that captures `this`, for a timer or a request that may outlive the view.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [view = weak_from_this(), callback](auto&&... arguments) {
            if (const auto kept = view.lock(); kept && kept->gameObject) callback(arguments...);
        };
    }

    /// Has the view manager hide this view.
    void Close();

    /// Moves the anchors of the children "Top" and "Bottom" clear of the notch and the resource
    /// bar.
    void PixelOffest(Node& root) const;

    /// Scales a background, in its own shape, to the design width or on a tablet the design height.
    static void SetBackgroundUITextureFit(Widget& background);

    Ref<SceneObject> gameObject; ///< Empty before it has its template and after `Dispose`.

private:
    bool isOpen = false;
    bool isHiding = false;
};

/// What the view manager knows of a native view before it has made one.
struct ViewClass {
    /// Null for a name that no class has.
    static const ViewClass* Find(std::string_view name);
    static void Add(const std::type_info& type, ViewClass facts);

    std::shared_ptr<View> (*create)();
    UILayer Layer;
    bool IsFull;
};

/// Makes `T` a native view, shown by its class name. It stands in the class's .cpp file:
///
///     const UIAttribute<StartView> attribute(UILayer::Default);
template <class T>
struct UIAttribute {
    explicit UIAttribute(UILayer layer, bool isFull = false) {
        ViewClass::Add(typeid(T), {[]() -> std::shared_ptr<View> { return std::make_shared<T>(); },
                                   layer, isFull});
    }
};

} // namespace tarnwick
