#pragma once

#include <functional>

#include "client/resources/catalogue/resource_config.h"
#include "engine/assets/asset.h"
#include "engine/loop/routine.h"
#include "engine/scene/component.h"
#include "engine/web/web_request.h"

namespace tarnwick {

enum class LoadState { Success, Fail, Progress };

/// The asset "manifest" of a bundle, which lists what to unpack when no manifest text does.
class AssetAB final : public Asset {
public:
    struct AssetABData {
        void Declare(Fields& fields);

        std::string name;
    };

    void Declare(Fields& fields) override;

    std::vector<AssetABData> datas;
};

/// Runs one load or one HTTP request at a time across frames, for its owner to poll.
class Loader final : public Component {
public:
    static Ref<Loader> Create(const std::string& objectName, Node& parent);

    /// Reads an entry into its `data`. One from the server is only stored, and only if it is the
    /// file that the catalogue describes; the next load then reads the stored file.
    void Load(const ResourceEntry& resource);
    void Load(const WebCall& call);

    LoadState State() const { return state; }

    /// The reply to an HTTP request.
    const std::string& Content() const { return content; }

    /// From 0 to 1. A transfer moves it only through `IsTimeOut`.
    float Progress() const { return nowProgress; }

    /// Whether the transfer has stood still for more than `duration` seconds.
    bool IsTimeOut(int duration);

    double SecondsSinceStart() const;

    /// Empty for an entry of the background downloader.
    static std::string GetAssetUrl(const ResourceConfig& resource);

    /// While it gives true for an entry, that entry's read does not end, as on a slow disk. Empty,
    /// every read ends as soon as its file is in.
    static inline std::function<bool(const ResourceConfig&)> isReadHeld;

    /// Cancels the task, which changes nothing from then on.
    void Close() { task.Stop(); }
    void Clear();

private:
    void Begin(float transferShare);
    Routine::Wait Transfer(const WebCall& call);
    Routine RunRequest(WebCall call);
    Routine FetchResource(ResourceEntry resource);
    Routine ReadResource(ResourceEntry resource);
    void Fail(const ResourceConfig& resource, std::string_view error);
    void NoBundle(const ResourceConfig& resource);

    LoadState state = LoadState::Progress;
    std::string content;
    std::optional<WebRequest> www;
    RoutineHandle task;
    double startLoadTime = 0;
    double time = 0; ///< When the progress last changed.
    float nowProgress = 0;
    float ratio = 1; ///< The share of the progress that the transfer stands for.
};

} // namespace tarnwick
