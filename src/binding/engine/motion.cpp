/*
 * Binds whatever moves objects or changes them over time: animation, particles and trails, and
 * navigation. `BindMotion` calls one helper for each of these. `Skeleton` and `ParticleRenderer`
 * name `Renderer` as their base, and `TrailRenderer` names `LineRenderer`. `BindEngine` runs
 * `BindRendering`, which binds those bases, after this, so the binder meets these derived classes
 * before their bases.
 */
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
    // `loop` is read-only, so a script cannot change how a clip ends for everything else that
    // plays it.
    binder.Class<AnimationClip, Asset>("AnimationClip")
        .Doc("A clip of keyframes that an `Animator` or a `ClipPlayer` plays.")
        .Property<&AnimationClip::Length>("length", "in seconds")
        .ReadOnlyField<&AnimationClip::loop>("loop");
    // `Play` takes no name and starts the default clip; another clip is reached through
    // `CrossFade`. That reports an unknown name by returning false, so a caller that ignores the
    // result won't notice a misspelt one. `Stop` rewinds the clips but does not put the object
    // back into its first pose.
    binder.Class<ClipPlayer, Component>("ClipPlayer")
        .Doc("Plays the animation clips of its object by name.")
        .Property<&ClipPlayer::IsPlaying>("isPlaying")
        .Method<&ClipPlayer::Play>("Play", "the default clip, which is the first")
        .Method<&ClipPlayer::CrossFade>(
            "CrossFade", "to the clip of that name over that many seconds, going on from its time, "
                         "or starting over at its end; false for an unknown name")
        .Method<&ClipPlayer::Stop>("Stop", "rewinds every clip and leaves the object as it is");
    // A wrong state name given to `Play` leaves only a warning in the log, so a script that must
    // know asks `HasState` first. `currentState` has no setter: the state changes through `Play`
    // or through the parameters that `SetBool` sets.
    binder.Class<Animator, Component>("Animator")
        .Doc("Plays the states of an animation controller, switched by its boolean parameters.")
        .Field<&Animator::speed>("speed")
        .Property<&Animator::CurrentState>("currentState")
        .Method<&Animator::Play>(
            "Play", "the state of that name, from its start; an unknown name logs a warning")
        .Method<&Animator::HasState>("HasState")
        .Method<&Animator::HasParameter>("HasParameter")
        .Method<&Animator::GetBool>("GetBool")
        .Method<&Animator::SetBool>("SetBool");
    // Unlike `Animator`, an unknown animation or bone name is an error here, which stops the
    // calling script unless it catches it. `BonePosition` gives the place from the last posing, so
    // an animation set just before does not show in it yet.
    binder.Class<Skeleton, Renderer>("Skeleton")
        .Doc("Draws a skinned model and plays its animations by track.")
        .Property<&Skeleton::AnimationNames>("animationNames")
        .Method<&Skeleton::SetAnimation>(
            "SetAnimation",
            "the track, the animation from its start, and whether it loops; one that does not loop "
            "keeps its last pose; an error for an unknown name; a higher track holds over a lower")
        .Method<&Skeleton::BonePosition>(
            "BonePosition", "in the world, as last posed; an error for an unknown name");
    // `time` can be written, which lets a script jump within the timeline. Since `Play` begins at
    // the start, a jump has to come after `Play`, not before it.
    binder.Class<TimelineDirector, Component>("TimelineDirector")
        .Doc("Plays a timeline of tracks, such as a cut scene.")
        .Property<&TimelineDirector::Time, &TimelineDirector::SetTime>("time")
        .Property<&TimelineDirector::IsPlaying>("isPlaying")
        .Method<&TimelineDirector::Play>("Play", "from the start")
        .Method<&TimelineDirector::Stop>("Stop");
}

void BindParticles(Binder& binder) {
    // `particleCount` hands over only the size, so that the particle list itself does not cross
    // into Lua. `Stop` ends the emission but not the particles, so `isPlaying` and `particleCount`
    // answer different questions: a count above 0 does not mean that the system still emits.
    // Calling `Play` again on an emitting system does not restart it.
    binder.Class<ParticleSystem, Component>("ParticleSystem")
        .Doc("Emits and moves particles.")
        .Field<&ParticleSystem::startDelay>("startDelay", "in seconds")
        .Field<&ParticleSystem::duration>("duration", "of one cycle, in seconds")
        .Field<&ParticleSystem::loop>("loop")
        .Field<&ParticleSystem::simulationSpeed>("simulationSpeed")
        .Field<&ParticleSystem::isEmissionEnabled>("isEmissionEnabled")
        .Field<&ParticleSystem::rate>("rate", "particles a second")
        .Field<&ParticleSystem::startColor>("startColor")
        .Property<&ParticleSystem::IsPlaying>(
            "isPlaying", "while it emits, or has particles out after it has run to its end")
        .Property("particleCount", [](ParticleSystem& system) { return system.Particles().size(); })
        .Method<&ParticleSystem::Play>(
            "Play", "starts to emit, after the delay; one that is emitting goes on as it is")
        .Method<&ParticleSystem::Stop>("Stop", "the particles that are out live to their end")
        .Method<&ParticleSystem::Clear>("Clear");
    // Holds only the look of the particles; their number, speed and start colour belong to the
    // `ParticleSystem`.
    binder.Class<ParticleRenderer, Renderer>("ParticleRenderer")
        .Doc("Draws the particles of its system as sprites.")
        .Field<&ParticleRenderer::isStretched>("isStretched")
        .Field<&ParticleRenderer::lengthScale>("lengthScale")
        .Field<&ParticleRenderer::velocityScale>("velocityScale");
    // Widths and colours come from `LineRenderer`, its base. `Clear` matters before a teleport:
    // the corners left at the old place would otherwise be joined to the new one by a long streak.
    // With `time` at 2, the tail lies where the node was two seconds ago.
    binder.Class<TrailRenderer, LineRenderer>("TrailRenderer")
        .Doc("Draws a trail behind its moving object.")
        .Field<&TrailRenderer::time>("time", "how many seconds behind its node the trail ends")
        .Field<&TrailRenderer::minDistance>("minDistance", "between two corners of the ribbon")
        .Method<&TrailRenderer::Clear>("Clear", "for a node that is about to jump");
}

void BindNavigation(Binder& binder) {
    // `SamplePosition` is a `Function`, called without an instance, and looks through the running
    // meshes, while `FindPath` is a method of one mesh. A path that isn't empty may still stop
    // short of the goal, so a script that needs to arrive compares the last corner with the goal.
    binder.Class<NavMesh, Component>("NavMesh")
        .Doc("The walkable ground of a scene, for `NavAgent`.")
        .Function<&NavMesh::SamplePosition>(
            "SamplePosition",
            "the nearest point of any running navigation mesh within that distance, or nil")
        .Method<&NavMesh::FindPath>("FindPath",
                                    "the corners of the shortest way, or of the one that gets "
                                    "nearest; empty when either end is far from the ground");
    // `destination` is read-only because setting one can fail, and `SetDestination` can return
    // false where an assignment could not. Repeating the same destination each frame does not
    // search again. A `turnSpeed` of 180 turns the agent half round in a second.
    binder.Class<NavAgent, Component>("NavAgent")
        .Doc("Walks its object over a navigation mesh to a destination.")
        .Field<&NavAgent::speed>("speed")
        .Field<&NavAgent::turnSpeed>("turnSpeed", "in degrees a second")
        .Property<&NavAgent::Destination>("destination")
        .Property<&NavAgent::IsMoving>("isMoving")
        .Method<&NavAgent::SetDestination>(
            "SetDestination",
            "the way is found again only for a destination that differs; false when there is none");
}

} // namespace

void BindMotion(Binder& binder) {
    BindAnimation(binder);
    BindParticles(binder);
    BindNavigation(binder);
}

} // namespace tarnwick
