/*
 * Turns JSON descriptions into live interface objects that both a test and its Lua scripts can
 * reach. The constructor opens the scripts and then defines the recorder in them; `Build` reads,
 * instantiates and publishes an object, and the gestures run the frames that they need to take
 * effect.
 */
#include "support/client/scripted_widget_fixture.h"

#include "client/ui/manager/ui_manager.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/tree_reader.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "widgets/core/widget_root.h"

namespace tarnwick {

ScriptedWidgetFixture::ScriptedWidgetFixture() : ClientFixture({.width = 640, .height = 360}) {
    World::Instance().Find("UI Root")->GetComponent<WidgetRoot>()->FitHeight(options.height);
    OpenScripts();
    // `Notes` empties the record as it reads it, so a second call in a row gives an empty string.
    // `table.concat` joins only strings and numbers, so a boolean or a table passed to `Note`
    // raises an error.
    RunLua(R"lua(
        local notes = {}
        function Note(...) table.insert(notes, table.concat({ ... }, " ")) end
        function Notes()
            local text = table.concat(notes, "; ")
            notes = {}
            return text
        end)lua");
}

SceneObject& ScriptedWidgetFixture::Build(const std::string& name, std::string_view json) {
    AssetSource assets("Test", {}, nullptr);
    const Ref<SceneObject> original = TreeReader(assets).Read(JsonValue::Parse(json, name), name);
    SceneObject& object =
        *SceneObject::Instantiate(*original, UIManager::Instance().GetLayer(UILayer::Default));
    object.SetName(name);
    // Children need the layer too, because a gesture looks for a camera that draws the layer of
    // its target.
    object.SetLayerInTree(Layers::ui);
    SetGlobal(name, object);
    RunFrames();
    return object;
}

void ScriptedWidgetFixture::Click(std::string_view path) {
    Gestures::Click(path);
    RunFrames();
}

void ScriptedWidgetFixture::Drag(Vector2 from, Vector2 by, int steps) {
    Gestures::Drag(
        from, by, [this] { RunFrames(); }, steps);
}

} // namespace tarnwick
