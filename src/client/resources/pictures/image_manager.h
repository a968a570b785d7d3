#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "base/single.h"
#include "base/text.h"
#include "client/resources/loading/loader.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Node;
class Texture;
class TextureWidget;
class WebRequest;

/// One remote picture that a widget waits for.
struct ImageEntity {
    std::int64_t pid = 0;
    std::string url;
    Ref<TextureWidget> uiTex;
};

/// Downloads one remote picture at a time, and keeps each as PNG in the data folder's "Image/",
/// where later runs find it.
class ImageLoader final : public Component {
public:
    ~ImageLoader() override;

    /// The same for every run and build.
    static std::uint32_t UrlHash(std::string_view url);
    std::string CachePath(std::string_view url) const;

    void Load(ImageEntity request);
    /// Stops a running download; `state` keeps what it was.
    void Close();
    bool IsLoading() const { return request != nullptr; }
    void SetTexture() {}

    std::string imgLocalPath;
    LoadState state = LoadState::Fail;
    ImageEntity image;
    std::string iconName;
    Ref<Texture> texture;
    std::string wwwUrl;

private:
    void OnUpdate() override;
    void Finish();

    std::unique_ptr<WebRequest> request;
};

/// Remote pictures, such as players' avatars, for texture widgets.
class ImageManager : public Single<ImageManager> {
public:
    void Init(Node& parent);

    /// Hands the next waiting request to the loader, and the finished one's picture to its widget.
    void Update();

    /// A picture seen before in this run is shown at once; any other is queued.
    void SetTexture(std::int64_t pid, const std::string& url, const Ref<TextureWidget>& uiTex);
    void Clear();

    StringMap<Ref<Texture>> texDic;
    Ref<Texture> defaultTex;
    std::deque<ImageEntity> imgList;
    Ref<ImageLoader> loader;

private:
    Ref<Texture> DefaultTexture();
    void TakeResult();
};

} // namespace tarnwick
