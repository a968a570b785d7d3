#pragma once

#include <optional>

#include "base/text.h"
#include "binding/runtime/lua_table.h"
#include "client/core/message.h"
#include "client/ui/manager/view.h"

namespace tarnwick {

class Texture;
class TextureWidget;

/// A view that is run by the script module of its name; see docs/views.md. A function that the
/// module does not define is skipped.
class LuaView final : public View, public IMessage {
public:
    /// Requires the module and asks it for its parameters. Throws the script's error.
    explicit LuaView(const std::string& luaName);

    /// For a module that is loaded already. It is not asked for its parameters.
    LuaView(const std::string& luaName, UILayer layer, bool isFull);

    /// Loads a view's bundles, so that it need not wait when it is shown.
    static void LoadLuaViewResource(const std::string& luaName);

    /// As `SetPrefab`, but leaves the anchors as the template has them. Throws what the
    /// module's "Init" and "Adaptive" raise.
    void InitLuaView(SceneObject& object);

    void Hiding() override;
    void Back() override;

    /// Destroys the object at once.
    void Dispose() override;

    void RecvMsg(int cmd, const Args& data) override;

    /// A scroll list of this view has reached its end.
    void ScrollCallBack() { Call("MoveCallBack"); }

    const std::string& LuaName() const { return viewName; }
    UILayer Layer() const { return layer; }
    bool IsFull() const { return isFull; }
    int GetViewHeight() const;

    /// Steps aside for one frame, and then shows a blurred picture of that frame on `widget`.
    void CreateBlurBackground(const Ref<TextureWidget>& widget);

    /// Takes the picture over. An empty one means that another view has taken its turn.
    void OnBlurCaptured(const Ref<Texture>& picture);
    void DestoryBlurBackground();

    bool canShowLoadLevelUpUI = false;
    /// Of the last `ShowLuaNew`, for the back action. None when that call was given none, or while
    /// only `ShowLua` has shown the view.
    std::optional<Args> showViewData;
    std::vector<std::string> needRes; ///< The bundles that it declares, and then `prefabPackage`.
    std::string prefabPackage;

private:
    void Start() override;
    void Adaptive() override;
    void LanguageText() override { Call("LanguageText"); }
    void Show(const Args& data) override { Call("Show", data); }
    void Hide() override { Call("Hide"); }

    void Call(const std::string& functionName, const Args& arguments = {});

    LuaTable globals; ///< Of the runtime that it was made in. Empty after `Dispose`.
    StringMap<LuaFunction> funcDic;
    Ref<TextureWidget> blurUITexture;
    Ref<Texture> blurTexture2d;
};

} // namespace tarnwick
