/*
 * Carries out one load or web call at a time as a routine that runs across frames. Load resets the
 * state through Begin and starts one of three routines: RunRequest keeps a reply's bytes,
 * FetchResource checks a file from the web and may store it, and ReadResource fills a resource's
 * data from a local file. The owner polls State and IsTimeOut, and then closes and clears the
 * loader.
 */
#include "client/resources/loading/loader.h"

#include "base/clock.h"
#include "base/codec/digest.h"
#include "base/codec/url.h"
#include "client/core/utils/log.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/update/check_version_manager.h"
#include "engine/assets/bundle.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<AssetAB> registration;

// The transfer fills only this part of a bundle's progress: at 60% transferred it stands at 0.3.
constexpr float bundleTransferShare = 0.5f;

bool IsBundle(const ResourceConfig& resource) {
    return resource.extension == ".ab";
}

// A manifest known to the ResourceManager is used from its second item on, so it must have at
// least one. Otherwise the names come from the bundle's own "manifest", and without that there is
// no result.
std::optional<std::vector<std::string>> ListAssets(const ResourceConfig& resource, Bundle& bundle) {
    if (const auto* manifest = ResourceManager::Instance().GetManifest(resource.id)) {
        return std::vector(manifest->begin() + 1, manifest->end());
    }
    const Ref<AssetAB> list = bundle.Load<AssetAB>("manifest");
    if (!list) return std::nullopt;
    std::vector<std::string> names;
    for (const AssetAB::AssetABData& data : list->datas) names.push_back(data.name);
    return names;
}

void TakeContent(ResourceConfig& resource, Bundle& bundle) {
    // This type keeps the open bundle as its data, so it must return before the Unload that ends
    // the other cases.
    if (resource.resType == ResourceType::AssetBundle) {
        resource.data = Ref<Bundle>(bundle);
        return;
    }
    if (resource.resType == ResourceType::SpriteAtlas) {
        ResourceManager::AddSprite(resource, bundle.Load<SpriteAtlas>("config"));
    } else if (const auto names = ListAssets(resource, bundle)) {
        AssetMap assets;
        for (const std::string& name : *names) assets[name] = bundle.Load(name);
        resource.data = std::move(assets);
    }
    bundle.Unload(false);
}

void Store(const ResourceEntry& resource, std::string_view bytes) {
    const bool isWritten =
        FileUtils::WriteFile(FileUtils::PersistentDataPath(resource->ResPathWithMd5()), bytes);
    GameUtils::Log("write file " + resource->FullId() + (isWritten ? " success." : " fail."));
    // After a failed write `isSave` stays set and the resource is not passed on as stored.
    if (!isWritten) return;
    resource->isSave = false;
    CheckVersionManager::SetResource(resource);
}

} // namespace

void AssetAB::AssetABData::Declare(Fields& fields) {
    fields("name", name);
}

void AssetAB::Declare(Fields& fields) {
    fields("datas", datas);
}

Ref<Loader> Loader::Create(const std::string& objectName, Node& parent) {
    return SceneObject::Create(objectName, parent).AddComponent<Loader>();
}

void Loader::Load(const ResourceEntry& resource) {
    Begin(IsBundle(*resource) ? bundleTransferShare : 1);
    GameUtils::Log("load resource start,url=" + GetAssetUrl(*resource));
    const bool isRemote = resource->pathType == LoadPathType::Web;
    task = StartRoutine(isRemote ? FetchResource(resource) : ReadResource(resource));
}

void Loader::Load(const WebCall& call) {
    Begin(1);
    task = StartRoutine(RunRequest(call));
}

// Measures how long the progress has stood still, as seen by these calls, so it must be polled. If
// the last change was seen at second 12, a duration of 10 runs out after second 22. Without a web
// call, as in local reads, it is always false.
bool Loader::IsTimeOut(int duration) {
    if (!www || www->IsDone()) return false;
    const double now = Clock::Instance().RealTime();
    const float progress = www->Progress() * ratio;
    if (std::exchange(nowProgress, progress) != progress) time = now;
    return now - time > duration;
}

double Loader::SecondsSinceStart() const {
    return Clock::Instance().RealTime() - startLoadTime;
}

std::string Loader::GetAssetUrl(const ResourceConfig& resource) {
    switch (resource.pathType) {
        case LoadPathType::StreamingAssetsPath:
            return FileUtils::StreamingAssetsPath(resource.ResPath());
        case LoadPathType::PersistentDataPath:
            return FileUtils::PersistentDataPath(resource.ResPathWithMd5(), true);
        case LoadPathType::Web: return FileUtils::GetWebPath(resource.ResPathWithMd5());
        case LoadPathType::WebDownload: break;
    }
    // A WebDownload entry has no address here, because the loader does not fetch that kind.
    return "";
}

void Loader::Clear() {
    state = LoadState::Progress;
    content.clear();
    www.reset();
}

void Loader::Begin(float transferShare) {
    Close();
    Clear();
    // Both times start now, so that a stall is not counted from an earlier load.
    startLoadTime = time = Clock::Instance().RealTime();
    nowProgress = 0;
    ratio = transferShare;
}

Routine::Wait Loader::Transfer(const WebCall& call) {
    www.emplace(call);
    // The wait also ends when Clear has dropped `www`, so callers must test it before they use it.
    return WaitUntil([this] { return !www || www->IsDone(); });
}

// Takes the call by value: the routine outlives the function that started it, and a reference
// could dangle after the first wait.
Routine Loader::RunRequest(WebCall call) {
    // For the log only; the request itself keeps its query.
    const std::string url(WithoutQuery(call.url));
    GameUtils::Log("http request start,url=" + url);
    co_await Transfer(call);

    // A dropped `www` yields an error text too, so past the next check it is known to exist.
    const std::string error = www ? www->ErrorText() : "timeout";
    if (!error.empty()) {
        GameUtils::LogWarning("http request fail,url=" + url + " error=" + error);
        state = LoadState::Fail;
        co_return;
    }
    GameUtils::LogWarning("http request success,url=" + url);
    content = www->TakeBytes();
    state = LoadState::Success;
}

// Sets no data itself. Size and MD5 are checked first, then a bundle is opened as a trial, and
// only what passes both is stored.
Routine Loader::FetchResource(ResourceEntry resource) {
    const WebCall call{GetAssetUrl(*resource)};
    co_await Transfer(call);
    if (!www) co_return Fail(*resource, "bytes is null");
    if (!www->ErrorText().empty()) co_return Fail(*resource, www->ErrorText());

    const std::string bytes = www->TakeBytes();
    if (!resource->Matches(std::ssize(bytes), Md5Hex(bytes))) {
        co_return Fail(*resource, "the size or the MD5 is not the catalogue's");
    }
    // The stored file is what the next load opens, so it must be a bundle that opens.
    if (IsBundle(*resource)) {
        BundleRequest request = BundleRequest::FromMemory(resource->id, bytes, call.url);
        co_await WaitUntil([&request] { return request.IsDone(); });
        const Ref<Bundle> bundle = request.Take();
        if (!bundle) co_return NoBundle(*resource);
        // The bundle was opened only to prove that it can be.
        bundle->Unload(true);
    }
    // Without `isSave` the checked bytes are dropped when the routine ends.
    if (resource->isSave) Store(resource, bytes);
    state = LoadState::Success;
}

Routine Loader::ReadResource(ResourceEntry resource) {
    // The hook can hold a read for as long as it likes: no `www` exists here, so IsTimeOut does
    // not count the wait.
    if (isReadHeld && isReadHeld(*resource)) {
        co_await WaitUntil([&] { return !isReadHeld || !isReadHeld(*resource); });
    }
    // GetAssetUrl asks for this folder with an extra flag, so the path for opening the file is
    // built without it.
    const std::string path = resource->pathType == LoadPathType::PersistentDataPath
                                 ? FileUtils::PersistentDataPath(resource->ResPathWithMd5())
                                 : GetAssetUrl(*resource);
    if (!FileUtils::Exists(path)) co_return Fail(*resource, "bytes is null");

    // Text and bundles are read; a file with another extension only has to exist to end in
    // Success.
    if (resource->extension == ".txt") {
        std::optional<std::string> text = FileUtils::ReadStringFileBytesRemoveBOM(path);
        if (!text) co_return Fail(*resource, "bytes is null");
        resource->data = std::move(*text);
    } else if (IsBundle(*resource)) {
        BundleRequest request = BundleRequest::FromFile(resource->id, path);
        co_await WaitUntil([&request] { return request.IsDone(); });
        const Ref<Bundle> bundle = request.Take();
        if (!bundle) co_return NoBundle(*resource);
        TakeContent(*resource, *bundle);
        // There was no transfer to report progress, so it goes to full in one step.
        nowProgress = 1;
    }
    state = LoadState::Success;
}

void Loader::NoBundle(const ResourceConfig& resource) {
    GameUtils::Log("assetbundle is null,url=" + GetAssetUrl(resource));
    state = LoadState::Fail;
}

// Only logs and sets the state. Whether to try again is for the owner to decide at its next poll.
void Loader::Fail(const ResourceConfig& resource, std::string_view error) {
    GameUtils::Log(fmt::format("load resource fail,url={} error={}", GetAssetUrl(resource), error));
    state = LoadState::Fail;
}

} // namespace tarnwick
