/*
 * Hands out codes for interface animations, starts them by code and watches them until they end.
 * The map holds what can be played, the list what Update visits.
 */
#include "client/fx/widget_ani/ani_play_manager.h"

#include "client/fx/widget_ani/base_ani.h"

namespace tarnwick {

int AniPlayManager::AddAni(Node& node) {
    ++lastCode;
    aniDict[lastCode] = BaseAni::For(node, lastCode);
    return lastCode;
}

void AniPlayManager::RemoveAni(int code) {
    aniDict.erase(code);
    // Only marked here, as a callback may call this during Update, where erasing would shift the
    // entries being walked; Update drops it later.
    if (BaseAni* ani = FindPlaying(code)) ani->isRemove = true;
}

void AniPlayManager::Play(int code, bool forward, AniCallback callback, const Value& param) {
    const auto found = aniDict.find(code);
    if (found == aniDict.end() || !found->second->node) return;
    const std::shared_ptr<BaseAni> ani = found->second;
    ani->callback = std::move(callback);
    ani->Play(forward, param);
    // An ended entry is still listed, so a replay must not add it twice.
    if (!ani->HasEnded() && !FindPlaying(code)) aniPlayList.push_back(ani);
}

void AniPlayManager::RemoveCallback(int code) {
    if (BaseAni* ani = FindPlaying(code)) ani->callback = nullptr;
}

void AniPlayManager::Update() {
    // By index, since a callback may play another.
    for (std::size_t i = 0; i < aniPlayList.size();) {
        // This copy keeps the animation alive if a callback makes the list grow.
        const std::shared_ptr<BaseAni> ani = aniPlayList[i];
        if (ani->isRemove || !ani->node) {
            aniDict.erase(ani->code);
            // The next entry moves into place `i`, so the index stays.
            aniPlayList.erase(aniPlayList.begin() + i);
            continue;
        }
        if (ani->HasEnded()) ani->PlayEnd();
        ++i;
    }
}

void AniPlayManager::Clear() {
    aniDict.clear();
    for (const auto& ani : aniPlayList) ani->isRemove = true;
}

BaseAni* AniPlayManager::FindPlaying(int code) const {
    const auto found = std::ranges::find(aniPlayList, code, &BaseAni::code);
    return found == aniPlayList.end() ? nullptr : found->get();
}

} // namespace tarnwick
