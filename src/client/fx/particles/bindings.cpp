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

ParticleManager::Handle AddParticleWithQueue(const std::string& package, const std::string& id,
                                             float time, const Ref<Node>& parent, bool isDestroy,
                                             bool isUI, int renderQueue) {
    return ParticleManager::Instance().Add(package, id, time, parent, isDestroy, isUI, nullptr,
                                           renderQueue);
}

ParticleManager::Handle AddParticle(const std::string& package, const std::string& id, float time,
                                    const Ref<Node>& parent, bool isDestroy, bool isUI) {
    return AddParticleWithQueue(package, id, time, parent, isDestroy, isUI, 0);
}

void BindHandle(Binder& binder) {
    binder.Class<ParticleEntity>("ParticleEntity")
        .Doc("One playing particle effect that the particle manager lent a script.")
        .Constructor<std::string, std::string, bool, ParticleEntity::OnPlayEnd>()
        .Method("SetData", [](ParticleEntity& effect) { effect.SetData(); })
        .Method(
            "SetData",
            [](ParticleEntity& effect, float time, const Ref<Node>& parent, bool isDestroy,
               int renderQueue) { effect.SetData(time, parent, isDestroy, renderQueue); },
            "seconds to play, the parent, whether it is destroyed at the end, the render queue")
        .Method("SetScale", [](ParticleEntity& effect) { effect.SetScale(); })
        .Method("SetScale", [](ParticleEntity& effect, Vector3 scale) { effect.SetScale(scale); })
        .Method<&ParticleEntity::Create>("Create")
        .Method<&ParticleEntity::Play>("Play")
        .Method<&ParticleEntity::StopPlay>("StopPlay")
        .Method<&ParticleEntity::SetPosition>("SetPosition")
        .Method<&ParticleEntity::SetRotation>("SetRotation")
        .Method<&ParticleEntity::SetFollowWidget>("SetFollowWidget")
        .Method<&ParticleEntity::SetReduceList>("SetReduceList")
        .Method<&ParticleEntity::DeadTimeToRemove>("DeadTimeToRemove")
        .Method<&ParticleEntity::Clear>("Clear")
        .Method<&ParticleEntity::Disopse>("Disopse")
        .Property<&ParticleEntity::PlayTime>("PlayTime")
        .Property<&ParticleEntity::RenderQueueIndex>("renderQueueIndex")
        .Field<&ParticleEntity::id>("id")
        .Field<&ParticleEntity::package>("package")
        .Field<&ParticleEntity::isUI>("isUI")
        .Field<&ParticleEntity::time>("time")
        .Field<&ParticleEntity::isDestroy>("isDestroy")
        .Field<&ParticleEntity::isPlaying>("isPlaying")
        .Field<&ParticleEntity::obj>("obj")
        .Field<&ParticleEntity::transform>("transform")
        .Field<&ParticleEntity::psList>("psList")
        .Field<&ParticleEntity::parent>("parent")
        .Field<&ParticleEntity::position>("position")
        .Field<&ParticleEntity::rotation>("rotation")
        .Field<&ParticleEntity::scale>("scale")
        .Field<&ParticleEntity::DeadWatiTime>("DeadWatiTime");
}

} // namespace

void BindEffects(Binder& binder) {
    BindHandle(binder);
    binder.Static("LuaUtils")
        .Function<&AddParticle>("AddParticle")
        .Function<&AddParticleWithQueue>("AddParticleWithQueue")
        .Function<&ParticleManager::Remove>("RemoveParticle");
    binder.Class<CommonFxLogic, Component>("CommonFxLogic")
        .Doc("Plays, pauses and scales a whole effect: the particle systems, animators and trails "
             "of its object and below it.")
        .Method<&CommonFxLogic::OnInit>("OnInit")
        .Method<&CommonFxLogic::OnPlay>("OnPlay")
        .Method<&CommonFxLogic::OnPause>("OnPause")
        .Method<&CommonFxLogic::OnResume>("OnResume")
        .Method<&CommonFxLogic::OnEnd>("OnEnd")
        .Method<&CommonFxLogic::SetScale>("SetScale")
        .Field<&CommonFxLogic::Scale>("Scale")
        .Field<&CommonFxLogic::liveTime>("liveTime");
    binder.Class<HangPoints, Component>("HangPoints")
        .Doc("Named points on an effect or a model, where other effects are hung.")
        .Method<&HangPoints::GetHangPointByIndex>("GetHangPointByIndex")
        .Method<&HangPoints::GetHangPointByName>("GetHangPointByName")
        .Field<&HangPoints::hangPoints>("hangPoints");
    binder.Class<OssaAnimation, Component>("OssaAnimation")
        .Doc("Plays the animations of the skeleton on its object.")
        .Method<&OssaAnimation::PlayAni>("PlayAni",
                                         "the track, the animation's name, whether it loops");
}

} // namespace tarnwick
