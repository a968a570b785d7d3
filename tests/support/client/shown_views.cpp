/*
 * Finds objects in the views by searching below each layer of the view manager in turn, so the
 * first layer that has the path wins; reading text and clicking both build on that search.
 */
#include "support/client/shown_views.h"

#include "base/error.h"
#include "client/ui/manager/ui_manager.h"
#include "support/widgets/gestures.h"
#include "widgets/text/label.h"

namespace tarnwick {

SceneObject& ViewObject(std::string_view path) {
    for (const Node* layer : UIManager::Instance().GetLayer(UILayer::None).Children()) {
        if (const Ref<SceneObject> found = layer->Owner().FindChild(path)) return *found;
    }
    throw Error("no view has \"{}\"", path);
}

std::string ViewText(std::string_view path) {
    return ViewObject(path).GetComponent<Label>()->Text();
}

void ClickInView(std::string_view path) {
    Gestures::ClickAt(Gestures::ScreenPointOf(ViewObject(path)));
}

} // namespace tarnwick
