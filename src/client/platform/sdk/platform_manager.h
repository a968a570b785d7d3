#pragma once

#include <string>

#include "base/single.h"
#include "engine/object/ref.h"

namespace tarnwick {

class PlatfromBase;
class SceneObject;

enum class PlatfromType { None = 0, Common = 1, Pavoc = 2 };

/// Holds the platform component of the SDK object path. Nothing in the client starts the path, so
/// `platfrom` stays empty unless a build calls `InitPlatfrom(Pavoc)`.
class PlatformManager : public Single<PlatformManager> {
public:
    /// Finds the SDK object on the Android side and makes the platform component.
    void InitPlatfrom(PlatfromType type);
    void SelectPlatfrom(PlatfromType type);
    void Clear();

    static Ref<PlatfromBase>& platfrom();
    static std::string& OSPlatfrom();

    std::string platfromName;
    std::string appID;
    std::string appKey;
    PlatfromType platfromType = PlatfromType::None;
    Ref<SceneObject> platfromGo;

private:
    Ref<PlatfromBase> component;
    std::string osPlatfrom;
};

} // namespace tarnwick
