#pragma once

#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"
#include "support/widgets/gestures.h"

namespace tarnwick {

/// Open scripts and an interface root of 640 by 360, one unit to the pixel.
///
/// In Lua, `Note(...)` records a call and `Notes()` takes the record, as in "Set 1 A; Clear 2".
class ScriptedWidgetFixture : public ClientFixture {
protected:
    static constexpr Vector2 screenCenter{320, 180};

    ScriptedWidgetFixture();

    /// Makes the object that `json` describes in the middle of the screen, and runs a frame. Its
    /// name is also a global of the scripts.
    SceneObject& Build(const std::string& name, std::string_view json);

    std::string Notes() { return Eval("Notes()").AsString(); }

    void Click(std::string_view path);
    void Drag(Vector2 from, Vector2 by, int steps = 10);
};

} // namespace tarnwick
