#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/timeline/timeline_director.h"

namespace tarnwick {

namespace {

void BindAnimation(Binder& binder) {
    binder.Class<AnimationClip, Asset>("AnimationClip")
        .Doc("A clip of keyframes that an `Animator` or a `ClipPlayer` plays.")
        .Property<&AnimationClip::Length>("length")
        .ReadOnlyField<&AnimationClip::loop>("loop");
    binder.Class<ClipPlayer, Component>("ClipPlayer")
        .Doc("Plays the animation clips of its object by name.")
        .Property<&ClipPlayer::IsPlaying>("isPlaying")
        .Method<&ClipPlayer::Play>("Play")
        .Method<&ClipPlayer::CrossFade>("CrossFade")
        .Method<&ClipPlayer::Stop>("Stop");
    binder.Class<Animator, Component>("Animator")
        .Doc("Plays the states of an animation controller, switched by its boolean parameters.")
        .Field<&Animator::speed>("speed")
        .Property<&Animator::CurrentState>("currentState")
        .Method<&Animator::Play>("Play")
        .Method<&Animator::HasState>("HasState")
        .Method<&Animator::HasParameter>("HasParameter")
        .Method<&Animator::GetBool>("GetBool")
        .Method<&Animator::SetBool>("SetBool");
    binder.Class<Skeleton, Renderer>("Skeleton")
        .Doc("Draws a skinned model and plays its animations by track.")
        .Property<&Skeleton::AnimationNames>("animationNames")
        .Method<&Skeleton::SetAnimation>("SetAnimation")
        .Method<&Skeleton::BonePosition>("BonePosition");
    binder.Class<TimelineDirector, Component>("TimelineDirector")
        .Doc("Plays a timeline of tracks, such as a cut scene.")
        .Property<&TimelineDirector::Time, &TimelineDirector::SetTime>("time")
        .Property<&TimelineDirector::IsPlaying>("isPlaying")
        .Method<&TimelineDirector::Play>("Play")
        .Method<&TimelineDirector::Stop>("Stop");
}

void BindParticles(Binder& binder) {
    binder.Class<ParticleSystem, Component>("ParticleSystem")
        .Doc("Emits and moves particles.")
        .Field<&ParticleSystem::startDelay>("startDelay")
        .Field<&ParticleSystem::duration>("duration")
        .Field<&ParticleSystem::loop>("loop")
        .Field<&ParticleSystem::simulationSpeed>("simulationSpeed")
        .Field<&ParticleSystem::isEmissionEnabled>("isEmissionEnabled")
        .Field<&ParticleSystem::rate>("rate")
        .Field<&ParticleSystem::startColor>("startColor")
        .Property<&ParticleSystem::IsPlaying>("isPlaying")
        .Property("particleCount", [](ParticleSystem& system) { return system.Particles().size(); })
        .Method<&ParticleSystem::Play>("Play")
        .Method<&ParticleSystem::Stop>("Stop")
        .Method<&ParticleSystem::Clear>("Clear");
    binder.Class<ParticleRenderer, Renderer>("ParticleRenderer")
        .Doc("Draws the particles of its system as sprites.")
        .Field<&ParticleRenderer::isStretched>("isStretched")
        .Field<&ParticleRenderer::lengthScale>("lengthScale")
        .Field<&ParticleRenderer::velocityScale>("velocityScale");
    binder.Class<TrailRenderer, LineRenderer>("TrailRenderer")
        .Doc("Draws a trail behind its moving object.")
        .Field<&TrailRenderer::time>("time")
        .Field<&TrailRenderer::minDistance>("minDistance")
        .Method<&TrailRenderer::Clear>("Clear");
}

void BindNavigation(Binder& binder) {
    binder.Class<NavMesh, Component>("NavMesh")
        .Doc("The walkable ground of a scene, for `NavAgent`.")
        .Function<&NavMesh::SamplePosition>("SamplePosition")
        .Method<&NavMesh::FindPath>("FindPath");
    binder.Class<NavAgent, Component>("NavAgent")
        .Doc("Walks its object over a navigation mesh to a destination.")
        .Field<&NavAgent::speed>("speed")
        .Field<&NavAgent::turnSpeed>("turnSpeed")
        .Property<&NavAgent::Destination>("destination")
        .Property<&NavAgent::IsMoving>("isMoving")
        .Method<&NavAgent::SetDestination>("SetDestination");
}

} // namespace

void BindMotion(Binder& binder) {
    BindAnimation(binder);
    BindParticles(binder);
    BindNavigation(binder);
}

} // namespace tarnwick
