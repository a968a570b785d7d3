/*
 * Registers sound and widget animation with the script binder, then calls the binding functions of
 * the sprites, effects, rewards and triggers. Script calls land in small lambdas or bound members
 * that pass them on to the shared managers, so no state is kept here. The text beside an entry
 * describes it to script writers and has to change along with the call's parameters.
 */
#include "client/fx/bindings.h"

#include "binding/binder/binder.h"
#include "client/core/database_manager.h"
#include "client/fx/particles/bindings.h"
#include "client/fx/rewards/bindings.h"
#include "client/fx/sound/sound_manager.h"
#include "client/fx/sprites/bindings.h"
#include "client/fx/triggers/bindings.h"
#include "client/fx/widget_ani/ani_play_manager.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

void BindSound(Binder& binder) {
    using Name = const std::string&;
    // The names in quotes are what scripts call, and they need not match the C++ ones: PlaySound
    // and NewPlaySound both end in SoundManager::PlaySound, told apart by a row id or a clip name
    // as the first argument.
    binder.Static("LuaUtils")
        .Function(
            "PlaySound",
            [](int id, SoundManager::SoundCallBack callBack) {
                SoundManager::Instance().PlaySound(id, false, std::move(callBack));
            },
            "the row of SoundConfig, and a call when it ends by itself, which may be left out")
        .Function(
            "PlayDucking", [](int id) { SoundManager::Instance().PlayDucking(id); },
            "the row of SoundConfig; the music is halved for as long as it plays")
        .Function(
            "StopSound", [](int id) { SoundManager::Instance().Stop(id); },
            "stops every sound of that row's clip")
        .Function(
            "NewPlaySound",
            [](Name name, std::optional<float> delay) {
                // A delay that the script leaves out arrives as an empty optional and becomes 0.
                SoundManager::Instance().PlaySound(name, delay.value_or(0));
            },
            "the clip's name, played with a row of its own at full volume, and a delay in seconds, "
            "0 when left out")
        .Function(
            "NewPlayMusic", [](Name name) { SoundManager::Instance().PlayMusic(name); },
            "the clip's name, looped")
        .Function(
            "IsMusic",
            [](bool on) {
                SoundManager::Instance().SetIsMusic(on);
                // Runs after the switch is set, so that the check of the scene's music meets the
                // new setting. It is called for off as well as for on.
                PlayerDatabase::CheckSceneMusic();
            },
            "switches the music on or off, and starts the scene's music when on")
        .Function<&SoundManager::SetIsSound>("IsSound", "switches the effects on or off");
}

void BindWidgetAnimation(Binder& binder) {
    // Play takes the code that AddAni gives, so a script has to add an object before it can play
    // its animation.
    binder.Class<AniPlayManager>("AniPlayManager")
        .Doc("Plays whatever animation an interface object has, clips or tweens, and tells when it "
             "has ended.")
        .Instance()
        .Method<&AniPlayManager::AddAni>("AddAni", "a code above 0, never given again")
        .Method<&AniPlayManager::RemoveAni>("RemoveAni")
        .Method<&AniPlayManager::Play>(
            "Play", "the code, whether forward, a call at the end with the length, and for clips "
                    "the state (all without one) or for tweens whether to replay them")
        .Method<&AniPlayManager::RemoveCallback>("RemoveCallback", "the animation plays on");
}

} // namespace

void BindFx(Binder& binder) {
    BindSound(binder);
    BindWidgetAnimation(binder);
    BindSprites(binder);
    BindEffects(binder);
    BindRewards(binder);
    BindTriggers(binder);
}

} // namespace tarnwick
