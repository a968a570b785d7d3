/*
 * Describes particle effects and effect components to the scripts through the binder.
 * `BindEffects` is the way in: it binds the effect handle, then the functions that add and remove
 * effects, then three components. The two add functions pass their arguments on to the one
 * `ParticleManager`, the shorter by way of the longer. The long texts are documentation for script
 * authors, so they have to change together with the behaviour they tell of.
 */
#include "client/fx/particles/bindings.h"

#include "binding/binder/binder.h"
#include "client/fx/particles/common_fx_logic.h"
#include "client/fx/particles/effect_components.h"
#include "client/fx/particles/ossa_animation.h"
#include "client/fx/particles/particle_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

// Gives scripts a fixed list of seven arguments, with the queue last as in `ParticleManager::Add`.
ParticleManager::Handle AddParticleWithQueue(const std::string& package, const std::string& id,
                                             float time, const Ref<Node>& parent, bool isDestroy,
                                             bool isUI, int renderQueue) {
    // The `nullptr` fills the parameter before the queue, for which scripts have no argument.
    return ParticleManager::Instance().Add(package, id, time, parent, isDestroy, isUI, nullptr,
                                           renderQueue);
}

// Has a name of its own and is no overload, because `&AddParticle` is used as a template argument
// below and must name exactly one function.
ParticleManager::Handle AddParticle(const std::string& package, const std::string& id, float time,
                                    const Ref<Node>& parent, bool isDestroy, bool isUI) {
    // A queue of 0 forces nothing on the effect; a value above 0 would.
    return AddParticleWithQueue(package, id, time, parent, isDestroy, isUI, 0);
}

// The short strings are the names that scripts use. "Disopse" and "DeadWatiTime" are spelled as
// their members are, while "renderQueueIndex" stands for `RenderQueueIndex` with another first
// letter. A C++ member can be renamed with its string left alone, but a changed string breaks the
// scripts that use it.
void BindHandle(Binder& binder) {
    // `SetData` and `SetScale` are each bound twice, with no arguments and with values. Lambdas
    // spell out each form, because a member pointer carries no default arguments and an overloaded
    // name alone would be ambiguous. The constructor's types are listed by hand and must follow
    // the C++ one: two strings, a flag and the end callback.
    binder.Class<ParticleEntity>("ParticleEntity")
        .Doc("One playing particle effect that the particle manager lent a script.")
        .Constructor<std::string, std::string, bool, ParticleEntity::OnPlayEnd>()
        .Method("SetData", [](ParticleEntity& effect) { effect.SetData(); })
        .Method(
            "SetData",
            [](ParticleEntity& effect, float time, const Ref<Node>& parent, bool isDestroy,
               int renderQueue) { effect.SetData(time, parent, isDestroy, renderQueue); },
            "seconds to play, the parent, whether it is destroyed at the end, and a render queue "
            "forced on it when above 0; with none, applies all that it has been told")
        .Method("SetScale", [](ParticleEntity& effect) { effect.SetScale(); })
        .Method(
            "SetScale", [](ParticleEntity& effect, Vector3 scale) { effect.SetScale(scale); },
            "with none, multiplies an interface effect by the size of the interface's camera, each "
            "time again")
        .Method<&ParticleEntity::Create>("Create", "makes the instance, if its template is loaded")
        .Method<&ParticleEntity::Play>("Play")
        .Method<&ParticleEntity::StopPlay>("StopPlay")
        .Method<&ParticleEntity::SetPosition>("SetPosition")
        .Method<&ParticleEntity::SetRotation>("SetRotation")
        .Method<&ParticleEntity::SetFollowWidget>(
            "SetFollowWidget", "draws it just above or below the widget, by that many draw calls")
        .Method<&ParticleEntity::SetReduceList>(
            "SetReduceList", "shares each system's opacity out over `DeadWatiTime` steps of a fade")
        .Method<&ParticleEntity::DeadTimeToRemove>(
            "DeadTimeToRemove", "one step of the fade: 0 when it is over, else 1")
        .Method<&ParticleEntity::Clear>(
            "Clear",
            "parks the instance and calls the end callback; its placement stays for the next user")
        .Method<&ParticleEntity::Disopse>("Disopse", "`Clear`, and the instance is destroyed")
        .Property<&ParticleEntity::PlayTime>(
            "PlayTime", "how long its template plays by itself; -1 if that loops")
        .Property<&ParticleEntity::RenderQueueIndex>("renderQueueIndex")
        .Field<&ParticleEntity::id>("id", "the effect's template name")
        .Field<&ParticleEntity::package>("package", "its bundle")
        .Field<&ParticleEntity::isUI>("isUI", "whether it is on the interface")
        .Field<&ParticleEntity::time>("time", "the game time of its end")
        .Field<&ParticleEntity::isDestroy>(
            "isDestroy", "whether its instance is destroyed at the end, rather than pooled")
        .Field<&ParticleEntity::isPlaying>("isPlaying")
        .Field<&ParticleEntity::obj>("obj", "the instance, once there is one")
        .Field<&ParticleEntity::transform>("transform", "the instance's node")
        .Field<&ParticleEntity::psList>("psList", "the particle systems of the instance")
        .Field<&ParticleEntity::parent>("parent")
        .Field<&ParticleEntity::position>("position")
        .Field<&ParticleEntity::rotation>("rotation")
        .Field<&ParticleEntity::scale>("scale")
        .Field<&ParticleEntity::DeadWatiTime>("DeadWatiTime", "the length of a fade, in frames");
}

} // namespace

void BindEffects(Binder& binder) {
    BindHandle(binder);
    // `Remove` is bound straight from the manager, while adding goes through the wrappers above.
    // An effect added with a time of -1 plays until it is removed, so the script has to keep its
    // handle.
    binder.Static("LuaUtils")
        .Function<&AddParticle>("AddParticle",
                                "the bundle and the effect, seconds to play (0 its own length, -1 "
                                "until removed), the parent, whether it is destroyed at the end, "
                                "whether it is on the interface; it waits for its bundle")
        .Function<&AddParticleWithQueue>(
            "AddParticleWithQueue",
            "as `AddParticle`, and a render queue, which is forced on it when above 0")
        .Function<&ParticleManager::Remove>(
            "RemoveParticle", "back to the pool; nothing for one that is there already");
    // `Scale` and `liveTime` are plain storage: the component declares them as fields but does not
    // act on them, so setting `Scale` to 2 changes no size, while `SetScale(2)` does. Calls to
    // `SetScale` do not add up: 2 and then 3 gives three times the noted size, not six.
    binder.Class<CommonFxLogic, Component>("CommonFxLogic")
        .Doc("Plays, pauses and scales a whole effect: the particle systems, animators and trails "
             "of its object and below it.")
        .Method<&CommonFxLogic::OnInit>(
            "OnInit",
            "finds the parts and notes their sizes; every other call does that first if need be")
        .Method<&CommonFxLogic::OnPlay>(
            "OnPlay", "turns the object on, and starts its systems, animators and trails anew")
        .Method<&CommonFxLogic::OnPause>("OnPause")
        .Method<&CommonFxLogic::OnResume>("OnResume")
        .Method<&CommonFxLogic::OnEnd>("OnEnd",
                                       "stops all, puts the sizes back and forgets the parts")
        .Method<&CommonFxLogic::SetScale>("SetScale", "of the sizes that were noted")
        .Field<&CommonFxLogic::Scale>("Scale", "for the scripts to keep")
        .Field<&CommonFxLogic::liveTime>("liveTime", "for the scripts to keep");
    // Both lookups answer a miss with nil, so a script has to check the result before it hangs
    // something there.
    binder.Class<HangPoints, Component>("HangPoints")
        .Doc("Named points on an effect or a model, where other effects are hung.")
        .Method<&HangPoints::GetHangPointByIndex>("GetHangPointByIndex",
                                                  "nil, and an error logged, when there is none")
        .Method<&HangPoints::GetHangPointByName>("GetHangPointByName",
                                                 "nil, and an error logged, when there is none")
        .Field<&HangPoints::hangPoints>("hangPoints");
    // `PlayAni` is the one member bound here; the rest comes from the `Component` base.
    binder.Class<OssaAnimation, Component>("OssaAnimation")
        .Doc("Plays the animations of the skeleton on its object.")
        .Method<&OssaAnimation::PlayAni>("PlayAni",
                                         "the track, the animation's name, whether it loops");
}

} // namespace tarnwick
