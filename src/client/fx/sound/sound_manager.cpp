/*
 * Plays music and effects from one list of records, `sounds`, and keeps ended records in `pools`
 * so that their scene objects can be used again. Effects pass their limits first; effects and
 * music then meet in `Play`, which takes a record, sets up its source and sorts it into the list.
 * Stopping only sets `isRemove`: `Update` has to run before a sound leaves the list, goes to the
 * pool through `Retire` and reports its end. `Init` comes first, since new sound objects are made
 * under the node it is given.
 */
#include "client/fx/sound/sound_manager.h"

#include "base/clock.h"
#include "base/random.h"
#include "client/core/utils/log.h"
#include "client/resources/catalogue/resource_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

using Sound = SoundManager::Sound;

constexpr double looping = -1;
constexpr float duckedVolume = 0.5f;

// Null also when there is no table manager yet; the callers turn that into a refused play.
std::shared_ptr<const SoundConfig> FindConfig(int id) {
    ConfigManager* tables = ConfigManager::Instance();
    return tables ? tables->GetRecord<SoundConfig>(id) : nullptr;
}

Ref<AudioClip> FindClip(const std::string& name) {
    const auto builtin = AssetLibrary::Instance().LoadBuiltin<AudioClip>("Sound/" + name);
    return builtin ? builtin : ResourceManager::Instance().GetAsset<AudioClip>("Sound", name);
}

// Pitch, blend and delay keep their defaults of 1, 0 and 0; `PlaySound` fills in the last two
// itself.
SoundManager::Playback PlaybackOf(const SoundConfig& config) {
    return {.loop = config.loop, .volume = config.volume, .priority = config.priority};
}

/// The greatest priority number first, then the soonest end, and loops last.
auto PlayOrder(const Sound& sound) {
    // The complement reverses the order without the overflow that negation risks: 200 becomes -201
    // and 10 becomes -11, so 200 sorts first. A record without a source gets the greatest number
    // and so leads the list.
    const int priority = sound->source ? sound->source->priority : std::numeric_limits<int>::max();
    return std::tuple(~priority, sound->time == looping, sound->time);
}

bool IsActiveEffect(const SoundEntity& sound) {
    return sound.type == SoundType::Sound && !sound.isRemove && sound.source;
}

bool Matches(const SoundEntity& sound, SoundType type) {
    return sound.type == type;
}

bool Matches(const SoundEntity& sound, std::string_view id) {
    return sound.id == id;
}

void PauseSound(SoundEntity& sound) {
    // A second pause changes nothing, so one `Play` of the channel is enough to resume.
    if (std::exchange(sound.isPause, true)) return;
    sound.source->Pause();
    sound.source->Owner().SetActive(false);
}

} // namespace

template <class Key, class Visit>
void SoundManager::ForEach(const Key& key, Visit visit) {
    // Walks the live list, so a visitor must not add or erase sounds. Stopping from inside is
    // possible because it only sets a flag.
    for (const Sound& sound : sounds) {
        if (sound->source && Matches(*sound, key)) visit(*sound);
    }
}

void SoundManager::Init(Node& parent) {
    transform = parent;
}

void SoundManager::Update() {
    const double now = Clock::Instance().RealTime();
    const auto isOver = [now](const Sound& sound) {
        // The test for a positive time keeps loops out, as their -1 would otherwise count as long
        // past.
        return sound->isRemove || !sound->source || (sound->time > 0 && now > sound->time);
    };
    // Searched anew each time, since a callback may start and stop sounds.
    for (auto next = sounds.end(); (next = std::ranges::find_if(sounds, isOver)) != sounds.end();) {
        // The copy keeps the record alive once `erase` has dropped the list's own pointer and made
        // `next` invalid.
        const Sound sound = *next;
        sounds.erase(next);
        Retire(sound);
    }
}

void SoundManager::Retire(const Sound& sound) {
    // Everything needed later is taken out of the record before it is pooled, because the callback
    // at the end may start a sound that reuses this very record.
    const SoundCallBack callBack = std::exchange(sound->callBack, nullptr);
    const bool wasStopped = std::exchange(sound->isRemove, false);
    if (sound->source) {
        sound->source->Stop();
        sound->source->clip = nullptr;
        sound->source->Owner().SetActive(false);
    }
    pools.push_back(sound);

    // The music comes back only with the last ducking effect. If two overlap, the end of the first
    // finds the other still flagged in `sounds` and leaves the volume halved.
    if (std::exchange(sound->isDucking, false) &&
        std::ranges::none_of(sounds, &SoundEntity::isDucking)) {
        SetMusicVolume(false);
    }
    if (callBack && !wasStopped) callBack();
}

void SoundManager::SetIsMusic(bool on) {
    isMusic = on;
    if (!on) Stop(SoundType::Music);
}

void SoundManager::SetIsSound(bool on) {
    isSound = on;
    if (!on) Stop(SoundType::Sound);
}

void SoundManager::ApplyStoredSwitches() {
    Preferences& preferences = Preferences::Instance();
    // Only "Music" is tested, and it stands for both entries. On the first run the ones are just
    // written, and the two fields keep their values.
    if (preferences.Has("Music")) {
        SetIsMusic(preferences.GetInt("Music") == 1);
        SetIsSound(preferences.GetInt("Sound") == 1);
    } else {
        preferences.SetInt("Music", 1);
        preferences.SetInt("Sound", 1);
    }
}

Sound SoundManager::PlaySound(int id, bool is3D, SoundCallBack callBack) {
    const auto config = FindConfig(id);
    return config ? PlaySound(*config, is3D, std::move(callBack)) : nullptr;
}

Sound SoundManager::PlaySound(int id, Vector3 position, SoundCallBack callBack) {
    const Sound sound = PlaySound(id, true, std::move(callBack));
    // The source is there whenever a sound is returned, since `Play` prepares it before it lists
    // the record.
    if (sound) sound->source->GetNode().SetPosition(position);
    return sound;
}

Sound SoundManager::PlaySound(const SoundConfig& config, bool is3D, SoundCallBack callBack) {
    return PlaySound(config, 0, is3D, std::move(callBack));
}

Sound SoundManager::PlaySound(const SoundConfig& config, float delay, bool is3D,
                              SoundCallBack callBack) {
    // Variants count together, because the count goes by the start of the name: with a `len` of 3,
    // "hit_1" and "hit_3" both use up the limit of "hit". A limit of 0 refuses every play.
    if (ActiveSoundCount(config.name) >= config.limit) return nullptr;
    std::string name = config.name;
    if (config.len > 1) name += fmt::format("_{}", Random::Instance().Integer(1, config.len));
    if (!MakeRoom(name, config.priority)) return nullptr;

    Playback playback = PlaybackOf(config);
    playback.spatialBlend = is3D ? 1 : 0;
    playback.delay = delay;
    return Play(name, SoundType::Sound, playback, std::move(callBack));
}

Sound SoundManager::PlaySound(const std::string& name, float delay) {
    return PlaySound(ConfigByName(name, false), delay, false, nullptr);
}

// Frees places by stopping effects of a greater priority number, walking `sounds` from the front,
// where those stand. With 20 active and a new priority of 100, an effect of 200 is stopped, the
// count falls to 19 and the play goes ahead. An effect of 100 would stay, since equals do not give
// way.
bool SoundManager::MakeRoom(const std::string& name, int priority) {
    int count = ActiveSoundCount();
    if (count < soundNumLimit) return true;

    std::string report = fmt::format("Too many sound effects to play {}, Count: {}", name, count);
    for (const Sound& sound : sounds) {
        if (count < soundNumLimit) break;
        if (!IsActiveEffect(*sound) || sound->source->priority <= priority) continue;
        report += fmt::format("\n  Stopped Sound Effect: {}, Count: {}", sound->id, count--);
        Stop(*sound);
    }
    if (count >= soundNumLimit)
        report += fmt::format("\nTotal Sound Effect Still Off Limit! Count: {}", count);
    GameUtils::LogWarning(report);
    return count < soundNumLimit;
}

Sound SoundManager::PlayDucking(int id) {
    const Sound sound = PlaySound(id);
    if (!sound) return nullptr;
    sound->isDucking = true;
    // The flag set above is what lets `Retire` undo this when the effect ends.
    SetMusicVolume(true);
    return sound;
}

Sound SoundManager::PlayMusic(const SoundConfig& config, SoundCallBack callBack) {
    // Has to come before the new music is listed, or it would mark that as well.
    Stop(SoundType::Music);
    return Play(config.name, SoundType::Music, PlaybackOf(config), std::move(callBack));
}

Sound SoundManager::PlayMusic(int id, SoundCallBack callBack) {
    const auto config = FindConfig(id);
    return config ? PlayMusic(*config, std::move(callBack)) : nullptr;
}

Sound SoundManager::PlayMusic(const std::string& name) {
    return PlayMusic(ConfigByName(name, true));
}

Sound SoundManager::PlayOtherMusic(int id, SoundCallBack callBack) {
    const auto config = FindConfig(id);
    // Without a `Stop` the current music goes on. The new one is still of the music channel, so
    // its switch, ducking and the next `PlayMusic` reach it too.
    return config ? Play(config->name, SoundType::Music, PlaybackOf(*config), std::move(callBack))
                  : nullptr;
}

void SoundManager::SetMusicVolume(bool reduce) {
    ForEach(SoundType::Music, [&](SoundEntity& music) {
        // Worked out from the original volume, so repeated calls do not add up: 0.8 becomes 0.4
        // and stays there until it is restored to 0.8.
        music.source->volume = music.originalVolume * (reduce ? duckedVolume : 1);
    });
}

const SoundConfig& SoundManager::ConfigByName(const std::string& name, bool loop) {
    // `loop` matters only when the name is new; later calls get the stored row whatever they pass.
    const auto [row, isNew] = cfgDic.try_emplace(name);
    if (isNew)
        row->second.Init(
            std::vector<std::string>{"0", name, "1", loop ? "1" : "0", "100", "255", "999"});
    return row->second;
}

Sound SoundManager::Play(const std::string& name, SoundType type, const Playback& playback,
                         SoundCallBack callBack) {
    // Both refusals come before a record is taken, so a failed play leaves the pool and the list
    // as they were.
    if (!(type == SoundType::Music ? isMusic : isSound)) return nullptr;
    const Ref<AudioClip> clip = FindClip(name);
    if (!clip) {
        GameUtils::LogWarning(fmt::format("Can not found sound: {}!", name));
        return nullptr;
    }

    if (pools.empty()) pools.push_back(std::make_shared<SoundEntity>());
    const Sound sound = std::move(pools.back());
    pools.pop_back();
    *sound = {.id = name, .type = type, .source = sound->source, .originalVolume = playback.volume};
    // With the clock at 100, a delay of 0.5 and a clip of 2 seconds, the end is 102.5. The
    // assignment above has reset all other state of the reused record, keeping just its source.
    sound->time =
        playback.loop ? looping : Clock::Instance().RealTime() + playback.delay + clip->Length();
    sound->callBack = std::move(callBack);

    AudioSource& source = PrepareSource(*sound);
    source.clip = clip;
    source.volume = playback.volume;
    source.pitch = playback.pitch;
    source.loop = playback.loop;
    source.spatialBlend = playback.spatialBlend;
    source.priority = playback.priority;
    source.Play(playback.delay);

    sounds.push_back(sound);
    // `MakeRoom` relies on this order. Being stable, the sort leaves sounds with equal keys in the
    // order they were started.
    std::ranges::stable_sort(sounds, {}, PlayOrder);
    return sound;
}

AudioSource& SoundManager::PrepareSource(SoundEntity& sound) {
    // A new record has no source, and a pooled one may have lost its object, so both get a fresh
    // one here.
    if (!sound.source)
        sound.source = SceneObject::Create({}, transform).AddComponent<AudioSource>();
    sound.source->Owner().SetName("Audio_" + sound.id);
    // Undoes the deactivation by `Retire`.
    sound.source->Owner().SetActive(true);
    return *sound.source;
}

void SoundManager::Play(SoundType type) {
    ForEach(type, [](SoundEntity& sound) {
        if (!std::exchange(sound.isPause, false)) return;
        // The reverse order of `PauseSound`: the object is active again before its source resumes.
        sound.source->Owner().SetActive(true);
        sound.source->Resume();
    });
}

void SoundManager::Pause(SoundType type) {
    ForEach(type, PauseSound);
}

void SoundManager::Pause(std::string_view id) {
    // The id has to be the full played name, so "hit" does not reach the variant "hit_2".
    ForEach(id, PauseSound);
}

void SoundManager::Stop(SoundType type) {
    ForEach(type, [](SoundEntity& sound) { Stop(sound); });
}

void SoundManager::Stop(int id) {
    if (const auto config = FindConfig(id))
        ForEach(config->name, [](SoundEntity& sound) { Stop(sound); });
}

void SoundManager::Volume(SoundType type, float volume) {
    // `originalVolume` stays as it was, so the next `SetMusicVolume` replaces a volume set here on
    // music.
    ForEach(type, [&](SoundEntity& sound) { sound.source->volume = volume; });
}

void SoundManager::Volume(std::string_view id, float volume) {
    ForEach(id, [&](SoundEntity& sound) { sound.source->volume = volume; });
}

bool SoundManager::IsPlaying(std::string_view id) const {
    // A stopped sound still counts until `Update` takes it off the list.
    return std::ranges::any_of(
        sounds, [&](const Sound& sound) { return sound->id == id && !sound->isPause; });
}

int SoundManager::ActiveSoundCount(std::string_view key) const {
    return std::ranges::count_if(sounds, [&](const Sound& sound) {
        // The default key is empty and starts every id, which makes this the total that `MakeRoom`
        // compares.
        return IsActiveEffect(*sound) && sound->id.starts_with(key);
    });
}

void SoundManager::Clear() {
    for (std::vector<Sound>* list : {&sounds, &pools}) {
        // The list is emptied before its objects go. Callers that still hold a record keep the
        // record but lose its object.
        for (const Sound& sound : std::exchange(*list, {})) {
            if (sound->source) sound->source->Owner().DestroyNow();
        }
    }
}

} // namespace tarnwick
