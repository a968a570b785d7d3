#include "client/resources/pictures/head_icon_manager.h"

#include "base/codec/url.h"
#include "base/error.h"
#include "base/image.h"
#include "client/core/newest.h"
#include "client/core/utils/log.h"
#include "client/net/session/connect_server_manager.h"
#include "client/platform/android/extend_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/language/language_id.h"
#include "client/resources/loading/http_manager.h"
#include "client/ui/helper/tips.h"
#include "engine/render/assets/texture.h"
#include "engine/web/web_request.h"

namespace tarnwick {

namespace {

const Registration<HeadIconManager> registration;

} // namespace

Ref<HeadIconManager> HeadIconManager::Instance() {
    return Newest<HeadIconManager>();
}

void HeadIconManager::OnCreate() {
    Newest<HeadIconManager>() = *this;
}

void HeadIconManager::OnEnable() {
    if (imgPath.empty()) imgPath = FileUtils::PersistentDataPath("MyIcon/");
}

void HeadIconManager::OpenPhoto(bool isPhotograph) {
    ExtendManager::OpenPhoto(isPhotograph);
}

void HeadIconManager::GainPhotoTexture(const std::string& path) {
    photoTextruePath = path;
    photoRequest = std::make_unique<WebRequest>(WebCall{.url = "file://" + path});
}

void HeadIconManager::OnUpdate() {
    if (!photoRequest || !photoRequest->IsDone()) return;
    const std::unique_ptr<WebRequest> done = std::move(photoRequest);
    if (!done->ErrorText().empty()) return;
    try {
        photoTexture = Asset::Create<Texture>(Image::Decode(done->Bytes()));
    } catch (const Error&) {
        // No picture: the previous photo stays.
    }
}

void HeadIconManager::PlayerIconUploadResponse(const std::string& fileName,
                                               const std::string& address,
                                               const std::string& token) {
    uploadIconFileName = fileName;
    uploadAddress = address;
    uploadToken = token;
    UpLoadPNG();
}

void HeadIconManager::UpLoadPNG() {
    if (!photoTexture) return;
    std::string png;
    try {
        png = photoTexture->ReadPixels().EncodePng();
    } catch (const Error&) {
        return; // a photo that cannot be encoded is not sent
    }

    const ConnectServerManager& session = ConnectServerManager::Instance();
    std::string url = fmt::format("http://{}?token={}&serverId={}", session.AvatarUrl(),
                                  EscapeUrl(uploadToken), EscapeUrl(session.serverCode));
    WebForm form{{.name = "file",
                  .bytes = std::move(png),
                  .fileName = uploadIconFileName + ".png",
                  .contentType = "image/png"}};
    HttpManager::Instance().Send(std::move(url), std::move(form), "",
                                 [self = Ref<HeadIconManager>(*this)](const auto& reply) {
                                     if (self) self->UpLoadComplete(reply);
                                 });
    isUploading = true;
}

void HeadIconManager::UpLoadComplete(const std::optional<std::string>& reply) {
    isUploading = false;
    if (!reply) {
        GameUtils::LogError("http上传图片失败");
        return UIHelper::TipLan(std::string(LanguageId::UploadPhotoFail), true);
    }
    UIHelper::TipLan(std::string(LanguageId::UpLoading_Photo_Suc), true);
}

} // namespace tarnwick
