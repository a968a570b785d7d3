#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/single.h"
#include "base/text.h"
#include "client/core/message.h"
#include "engine/object/ref.h"

namespace tarnwick {

class TextureWidget;

/// Waits for one bundle on the bus, on behalf of every widget that wants a texture of it.
class TextureLoader : public IMessage {
public:
    using Callback = std::function<void(const std::string& package, const std::string& id)>;

    ~TextureLoader() override { Dispose(); }

    /// Asks the load queue for the bundle, with no callback of its own.
    void SetInfo(std::string newPackage, std::string newId, Callback newCallback);
    void RecvMsg(int cmd, const Args& data) override;
    void Dispose();

    std::string package;
    std::string id; ///< Of the first request.
    Callback callback;
};

/// Textures of bundles for texture widgets: at once when the bundle is loaded, or once it loads.
class TextureLoadManager : public Single<TextureLoadManager> {
public:
    struct Waiting {
        Ref<TextureWidget> widget;
        std::string id;
    };

    /// With `isSetDefult`, a widget that shows nothing shows a placeholder while it waits.
    void GetTexture(const std::string& package, const std::string& id,
                    const Ref<TextureWidget>& widget, bool isSetDefult);

    /// Fills every widget that waits for `package`, in the order they asked, and ends the wait.
    /// One that was destroyed meanwhile is passed over.
    void SetTexture(const std::string& package, const std::string& id);

    StringMap<std::unique_ptr<TextureLoader>> loaderDict;
    StringMap<std::vector<Waiting>> loaderTextureDic;
};

} // namespace tarnwick
