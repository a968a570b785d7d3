#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/web/web_request.h"

namespace tarnwick {

class Texture;

/// The player's own photo, picked on the device, and its upload to the avatar service.
class HeadIconManager final : public Component {
public:
    /// Empty until the boot object has added it.
    static Ref<HeadIconManager> Instance();

    static void OpenPhoto(bool isPhotograph);

    /// The device's photo report. An unreadable file keeps the previous photo.
    void GainPhotoTexture(const std::string& path);

    void PlayerIconUploadResponse(const std::string& fileName, const std::string& address,
                                  const std::string& token);

    /// Nothing without a photo, or with one that cannot be encoded.
    void UpLoadPNG();
    void UpLoadComplete(const std::optional<std::string>& reply);

    void SetMyIcon(bool /*isReplace*/, const Ref<Texture>& /*texture*/) {}
    void GainPhotoTextureCallback(bool /*isGain*/) {}
    static std::string GetMyIconPath() { return ""; }

    std::string imgPath;
    std::string uploadIconFileName;
    std::string uploadAddress;
    std::string uploadToken;
    std::string photoTextruePath;
    Ref<Texture> photoTexture;
    bool isUploading = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    std::unique_ptr<WebRequest> photoRequest;
};

} // namespace tarnwick
