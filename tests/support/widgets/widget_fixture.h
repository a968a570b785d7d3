#pragma once

#include "base/error.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_fixture.h"
#include "support/widgets/gestures.h"
#include "widgets/core/widget_root.h"

namespace tarnwick {

/// An interface root with its camera over a black screen, one unit to the pixel, and the fonts.
///
/// The built-in atlas "Test" has sprites of 16 by 16: "White"; "Halves", red on the left and blue
/// on the right; "Frame", green with a red border of 4; and the yellow "#001".
class WidgetFixture : public EngineFixture {
protected:
    explicit WidgetFixture(EngineOptions options = {.width = 200, .height = 200});

    /// Makes the objects that `children` describes, as the list in a template does, under a new
    /// child of the root; then runs a frame.
    SceneObject& Build(std::string_view children);

    /// The component of the object, active or not, at a path below what was built last.
    template <class T>
    T& Get(std::string_view path) {
        const Ref<T> component = built->FindComponent<T>(path);
        if (!component) throw Error("\"{}\" has no such component", path);
        return *component;
    }

    /// At a point in pixels from the middle of the screen.
    Vector2 OnScreen(Vector2 point) const;
    Color32 PixelAt(Vector2 point) const;

    void Click(std::string_view path);
    void Drag(std::string_view path, Vector2 by, int steps = 10);

    Ref<WidgetRoot> root;
    Ref<SceneObject> built;
};

} // namespace tarnwick
