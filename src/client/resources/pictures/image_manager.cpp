#include "client/resources/pictures/image_manager.h"

#include "base/codec/url.h"
#include "base/error.h"
#include "base/image.h"
#include "client/net/session/connect_server_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/files/file_utils.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

namespace {

const Registration<ImageLoader> registration;

constexpr const char* cacheFolder = "Image/";
constexpr const char* loaderName = "ImageLoader";

/// Nothing for bytes that are no picture, or one that claims too many pixels.
std::optional<Image> DecodePicture(std::string_view bytes) {
    try {
        return Image::Decode(bytes);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

ImageLoader::~ImageLoader() = default;

std::uint32_t ImageLoader::UrlHash(std::string_view url) {
    // FNV-1a: fixed, unlike the standard library's hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : url) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string ImageLoader::CachePath(std::string_view url) const {
    return imgLocalPath + std::to_string(UrlHash(url));
}

void ImageLoader::Load(ImageEntity request) {
    image = std::move(request);
    iconName = image.url;
    const std::string cachePath = CachePath(image.url);
    if (FileUtils::Exists(cachePath)) {
        wwwUrl = "file://" + cachePath;
    } else {
        wwwUrl = fmt::format("{}?serverId={}", image.url,
                             EscapeUrl(ConnectServerManager::Instance().serverCode));
    }
    state = LoadState::Progress;
    this->request = std::make_unique<WebRequest>(WebCall{.url = wwwUrl});
}

void ImageLoader::OnUpdate() {
    if (request && request->IsDone()) Finish();
}

void ImageLoader::Finish() {
    const std::unique_ptr<WebRequest> done = std::move(request);
    const std::optional<Image> picture =
        done->ErrorText().empty() ? DecodePicture(done->Bytes()) : std::nullopt;
    if (!picture) {
        texture = nullptr;
        state = LoadState::Fail;
        return;
    }
    texture = Asset::Create<Texture>(*picture);
    state = LoadState::Success;
    const std::string cachePath = CachePath(iconName);
    FileUtils::CheckDirectory(cachePath);
    FileUtils::WriteFile(cachePath, picture->EncodePng());
}

void ImageLoader::Close() {
    request.reset();
    texture = nullptr;
    image = {};
}

void ImageManager::Init(Node& parent) {
    SceneObject& holder = SceneObject::Create(loaderName, parent);
    loader = holder.AddComponent<ImageLoader>();
    loader->imgLocalPath = FileUtils::PersistentDataPath(cacheFolder);
}

Ref<Texture> ImageManager::DefaultTexture() {
    if (!defaultTex)
        defaultTex = ResourceManager::Instance().GetAsset<Texture>("TexRole", "icon_player2");
    return defaultTex;
}

void ImageManager::SetTexture(std::int64_t pid, const std::string& url,
                              const Ref<TextureWidget>& uiTex) {
    if (!uiTex) return;
    if (const auto found = texDic.find(url); found != texDic.end()) {
        return uiTex->SetMainTexture(found->second);
    }
    if (!uiTex->MainTexture()) uiTex->SetMainTexture(DefaultTexture());
    imgList.push_back({pid, url, uiTex});
}

void ImageManager::Update() {
    if (!loader) return;
    // After `Clear` the state still says Progress, though nothing downloads any more.
    if (loader->IsLoading()) return;
    if (!loader->image.url.empty()) TakeResult();
    if (imgList.empty()) return;
    ImageEntity next = std::move(imgList.front());
    imgList.pop_front();
    // A picture that arrived while this one waited needs no second download.
    if (const auto found = texDic.find(next.url); found != texDic.end()) {
        if (next.uiTex) next.uiTex->SetMainTexture(found->second);
        return;
    }
    loader->Load(std::move(next));
}

void ImageManager::TakeResult() {
    const ImageEntity done = std::exchange(loader->image, {});
    if (loader->state != LoadState::Success) return;
    texDic[done.url] = loader->texture;
    if (done.uiTex) done.uiTex->SetMainTexture(loader->texture);
    for (const ImageEntity& waiting : imgList) {
        if (waiting.url == done.url && waiting.uiTex)
            waiting.uiTex->SetMainTexture(loader->texture);
    }
}

void ImageManager::Clear() {
    texDic.clear();
    if (loader) loader->Close();
}

} // namespace tarnwick
