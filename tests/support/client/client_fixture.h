#pragma once

#include "client/resources/catalogue/resource_config.h"
#include "engine/scene/node.h"
#include "support/binding/script_fixture.h"

namespace tarnwick {

/// The client's managers without the boot object and the sample, for tests of one of them. The
/// queues, the timers, the sound and the view manager, which has its root, are ticked every frame.
class ClientFixture : public EngineFixture, public ScriptChecks {
protected:
    using Files = std::map<std::string, std::string>;

    explicit ClientFixture(EngineOptions options = {.width = 128, .height = 128});

    LuaRuntime& Lua() override;

    /// Calls `step` once a frame, before the updates.
    void Tick(std::function<void()> step);

    /// The fonts, the atlas and the templates of the native views. Call it before any is asked for.
    void UseSampleBuiltins();

    // These put a file in the package and its entry in the catalogue.
    ResourceEntry AddText(const std::string& id, std::string_view text);
    ResourceEntry AddBundle(const std::string& id, const Files& files,
                            ResourceType type = ResourceType::AssetBundle);

    /// Through the load queue, to the end.
    void LoadNow(const std::vector<std::string>& ids);

    /// Starts the scripts, with all that is bound, on a bundle "GameLua" of these files. Without a
    /// boot chunk among them it gets one whose hub appends each message to the global table
    /// `heard`.
    void OpenScripts(Files gameLua = {});

    Ref<Node> looper;

private:
    std::vector<Subscription> ticks;
};

} // namespace tarnwick
