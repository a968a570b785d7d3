#include "devserver/picture_services.h"

#include <memory>
#include <mutex>

#include "base/image.h"
#include "base/json.h"

namespace tarnwick {

namespace {

constexpr int pictureSide = 64;

std::string Parameter(const ServedRequest& request, const std::string& key) {
    const auto found = request.parameters.find(key);
    return found == request.parameters.end() ? "" : found->second;
}

ServedReply Json(const std::vector<std::pair<std::string, std::string>>& members) {
    return {.body = MakeJsonObject(members), .contentType = "application/json"};
}

/// A disc on a plain ground, both coloured after the name.
Image Crest(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(64 + (hash >> shift) % 160);
    };
    const Color32 ground{channel(0), channel(8), channel(16), 255};
    const Color32 disc{255, 236, 180, 255};
    Image image(pictureSide, pictureSide, ground);
    const float middle = pictureSide / 2.0f;
    for (int y = 0; y < pictureSide; ++y) {
        for (int x = 0; x < pictureSide; ++x) {
            const float dx = x + 0.5f - middle;
            const float dy = y + 0.5f - middle;
            if (dx * dx + dy * dy < middle * middle * 0.36f) image.At(x, y) = disc;
        }
    }
    return image;
}

} // namespace

HttpService MakeTranslateService() {
    return [](const ServedRequest& request) -> ServedReply {
        if (Parameter(request, "jwt").empty()) {
            return Json({{"code", "4003"}, {"message", "no token"}});
        }
        const std::string target = Parameter(request, "target");
        const std::string text = Parameter(request, "q");
        if (target.empty() || text.empty()) {
            return Json({{"code", "4002"}, {"message", "nothing to translate"}});
        }
        return Json(
            {{"code", "1"}, {"message", ""}, {"translatedText", "[" + target + "] " + text}});
    };
}

HttpService MakePictureService() {
    return [](const ServedRequest& request) -> ServedReply {
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        if (name.empty()) return {.status = 404};
        if (name == "broken") return {.body = "not a picture", .contentType = "text/plain"};
        return {.body = Crest(name).EncodePng(), .contentType = "image/png"};
    };
}

HttpService MakeAvatarService() {
    struct Store {
        std::mutex mutex;
        ServedRequest::FormPart last;
    };
    auto store = std::make_shared<Store>();
    return [store](const ServedRequest& request) -> ServedReply {
        const std::scoped_lock lock(store->mutex);
        if (request.method == "GET") {
            if (store->last.bytes.empty()) return {.status = 404};
            return {.body = store->last.bytes, .contentType = store->last.contentType};
        }
        const auto file = request.form.find("file");
        if (Parameter(request, "token").empty() || file == request.form.end()) {
            return {.status = 400};
        }
        store->last = file->second;
        return Json({{"result", "true"}, {"fileName", file->second.fileName}});
    };
}

} // namespace tarnwick
