#pragma once

#include <functional>
#include <memory>

#include "base/maths.h"
#include "base/single.h"
#include "client/fx/sound/sound_config.h"
#include "engine/object/ref.h"

namespace tarnwick {

class AudioSource;
class Node;

enum class SoundType { Music, Sound };

/// One sound that is playing. The record and its object are used again once it has ended.
struct SoundEntity {
    std::string id; ///< The name that is played, with the suffix of its variant.
    SoundType type = SoundType::Sound;
    Ref<AudioSource> source;
    double time = 0; ///< The real time of its end; -1 while it loops.
    bool isPause = false;
    bool isRemove = false; ///< It ends at the next tick, with no callback.
    bool isDucking = false;
    float originalVolume = 1;
    std::function<void()> callBack;
};

/// Music and effects, on two channels with a switch each. Every refusal is just a null result.
class SoundManager : public Single<SoundManager> {
public:
    /// Called when a sound ends by itself.
    using SoundCallBack = std::function<void()>;
    using Sound = std::shared_ptr<SoundEntity>;

    static constexpr int soundNumLimit = 20;

    struct Playback {
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        float spatialBlend = 0;
        int priority = 0;
        float delay = 0;
    };

    void Init(Node& parent);
    void Update();

    // Switching a channel off stops it. Switching it on starts nothing.
    bool IsMusic() const { return isMusic; }
    bool IsSound() const { return isSound; }
    void SetIsMusic(bool on);
    void SetIsSound(bool on);

    /// The switches of the preferences "Music" and "Sound", which are both on until first stored.
    void ApplyStoredSwitches();

    // An effect is refused at its row's limit. At `soundNumLimit` it takes the place of effects
    // with a greater priority number, or is refused.
    Sound PlaySound(int id, bool is3D = false, SoundCallBack callBack = {});
    Sound PlaySound(int id, Vector3 position, SoundCallBack callBack = {});
    Sound PlaySound(const SoundConfig& config, bool is3D, SoundCallBack callBack);
    Sound PlaySound(const SoundConfig& config, float delay, bool is3D, SoundCallBack callBack);
    Sound PlaySound(const std::string& name, float delay = 0);

    /// Halves the music for as long as the effect lasts, however it ends.
    Sound PlayDucking(int id);

    // These replace the music that is playing.
    Sound PlayMusic(const SoundConfig& config, SoundCallBack callBack = {});
    Sound PlayMusic(int id, SoundCallBack callBack = {});
    Sound PlayMusic(const std::string& name);

    /// Beside the music that is playing.
    Sound PlayOtherMusic(int id, SoundCallBack callBack = {});
    void SetMusicVolume(bool reduce);

    /// The built-in clip "Sound/NAME", or else the asset NAME of the bundle "Sound".
    Sound Play(const std::string& name, SoundType type, const Playback& playback,
               SoundCallBack callBack = {});

    // A pause does not move a sound's end.
    void Play(SoundType type);
    void Pause(SoundType type);
    void Pause(std::string_view id);

    // Stopped sounds end at the next tick.
    void Stop(SoundType type);
    void Stop(int id);
    static void Stop(SoundEntity& sound) { sound.isRemove = true; }

    void Volume(SoundType type, float volume);
    void Volume(std::string_view id, float volume);

    bool IsPlaying(std::string_view id) const;

    /// Effects that have not been stopped and whose name begins with `key`.
    int ActiveSoundCount(std::string_view key = {}) const;

    /// Destroys every sound's object, with no callback.
    void Clear();

private:
    const SoundConfig& ConfigByName(const std::string& name, bool loop);
    bool MakeRoom(const std::string& name, int priority);
    AudioSource& PrepareSource(SoundEntity& sound);
    void Retire(const Sound& sound);

    /// Visits the sounds of a channel, or of a name, that still have their source.
    template <class Key, class Visit>
    void ForEach(const Key& key, Visit visit);

    bool isMusic = true;
    bool isSound = true;
    std::vector<Sound> sounds; ///< Those that give way first come first.
    std::vector<Sound> pools;
    Ref<Node> transform;
    StringMap<SoundConfig> cfgDic; ///< For plays by name. The first use of a name fixes its row.
};

} // namespace tarnwick
