#include "client/resources/pictures/texture_load_manager.h"

#include "client/core/msg_cmd.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/load_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/render/assets/texture.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

namespace {

constexpr const char* placeholder = "Texture/banner_common";

bool IsLoaded(const std::string& package) {
    return ResourceManager::Instance().HasResource(package);
}

Ref<Texture> TextureOf(const std::string& package, const std::string& id) {
    return ResourceManager::Instance().GetAsset<Texture>(package, id);
}

} // namespace

void TextureLoader::SetInfo(std::string newPackage, std::string newId, Callback newCallback) {
    package = std::move(newPackage);
    id = std::move(newId);
    callback = std::move(newCallback);
    LoadManager::Instance().Load(package);
    Message::Instance().Add(MsgCMD::LoadComplete, *this);
}

void TextureLoader::RecvMsg(int cmd, const Args& data) {
    if (cmd != MsgCMD::LoadComplete || ArgAt(data, 0).ToText() != package) return;
    // The callback ends this loader, so it gets copies, and nothing of it is touched after.
    if (const Callback call = callback) call(std::string(package), std::string(id));
}

void TextureLoader::Dispose() {
    Message::Instance().Remove(MsgCMD::LoadComplete, *this);
}

void TextureLoadManager::GetTexture(const std::string& package, const std::string& id,
                                    const Ref<TextureWidget>& widget, bool isSetDefult) {
    if (!widget) return;
    if (IsLoaded(package)) return widget->SetMainTexture(TextureOf(package, id));

    if (!loaderDict.contains(package)) {
        auto loader = std::make_unique<TextureLoader>();
        TextureLoader& waiting = *loader;
        loaderDict[package] = std::move(loader);
        waiting.SetInfo(package, id, [this](const std::string& bundle, const std::string& name) {
            SetTexture(bundle, name);
        });
    }
    if (isSetDefult && !widget->MainTexture()) {
        widget->SetMainTexture(AssetLibrary::Instance().LoadBuiltin<Texture>(placeholder));
    }
    loaderTextureDic[package].push_back({widget, id});
}

void TextureLoadManager::SetTexture(const std::string& package, const std::string& /*id*/) {
    if (const auto loader = loaderDict.find(package); loader != loaderDict.end()) {
        loader->second->Dispose();
        loaderDict.erase(loader);
    }
    const auto waiting = loaderTextureDic.find(package);
    if (waiting == loaderTextureDic.end()) return;
    const std::vector<Waiting> widgets = std::move(waiting->second);
    loaderTextureDic.erase(waiting);
    for (const Waiting& each : widgets) {
        if (each.widget) each.widget->SetMainTexture(TextureOf(package, each.id));
    }
}

} // namespace tarnwick
