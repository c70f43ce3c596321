/*
 * Turns the JSON text of the sound asset into two lists of clips and finds a clip by its type. The
 * text is first read into entries that carry clip names; Resolve then exchanges each name for the
 * clip that the caller's source returns, so the finished settings share ownership of clips and
 * keep no names. Load only fetches the text and passes it on to FromJson.
 */
#include "game/managers/SoundSettings.h"

#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"
#include "game/data/DataAssets.h"

namespace game {

namespace {

constexpr const char* assetName = "SoundSettings";

// The unnamed parameter only selects the overload, so one ClipEntry template can use a different
// key for each enum.
const char* TypeKey(MusicType) {
    return "MusicType";
}
const char* TypeKey(SoundType) {
    return "SoundType";
}

// An entry as the file holds it: the type and the name of its clip.
template <typename Type> struct ClipEntry {
    Type type{};
    std::string clip;

    template <class V> void Fields(V& v) {
        v(TypeKey(type), type);
        v("AudioClip", clip);
    }
};

struct SoundSettingsFile {
    std::vector<ClipEntry<MusicType>> music;
    std::vector<ClipEntry<SoundType>> sounds;

    template <class V> void Fields(V& v) {
        v("music", music);
        v("sounds", sounds);
    }
};

// The entries whose clip is known, in order, with their clips.
template <typename Dictionary, typename Entry>
std::vector<Dictionary> Resolve(const std::vector<Entry>& entries, const char* list,
                                const SoundSettings::ClipSource& clips) {
    std::vector<Dictionary> resolved;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::shared_ptr<const engine::AudioClip> clip = clips(entries[i].clip);
        // Leaving an entry out shifts the later ones: if entry 1 of 0, 1, 2 has no clip, old entry
        // 2 ends up at index 1. The logged index counts positions in the file.
        if (!clip) {
            engine::Log::Error(
                "[SoundSettings]: no clip named \"{}\" for entry {} of \"{}\"; the entry is left out",
                entries[i].clip, i, list);
            continue;
        }
        resolved.push_back(Dictionary{entries[i].type, std::move(clip)});
    }
    return resolved;
}

} // namespace

std::unique_ptr<SoundSettings> SoundSettings::FromJson(const std::string& text, const ClipSource& clips) {
    std::optional<SoundSettingsFile> file = engine::JsonUtility::FromJson<SoundSettingsFile>(text);
    if (!file)
        return nullptr;
    auto settings = std::make_unique<SoundSettings>();
    settings->music = Resolve<MusicDictionary>(file->music, "music", clips);
    settings->sounds = Resolve<SoundsDictionary>(file->sounds, "sounds", clips);
    return settings;
}

std::unique_ptr<SoundSettings> SoundSettings::Load(const ClipSource& clips) {
    // The lambda borrows `clips`, so it must not run after this call has returned.
    return DataAssets::Load<SoundSettings>(
        assetName, [&clips](const std::string& text) { return FromJson(text, clips); });
}

// Scans in file order. Entries dropped by Resolve no longer count: if the first of two Theme
// entries had an unknown clip, the second one answers.
std::shared_ptr<const engine::AudioClip> SoundSettings::MusicClip(MusicType type) const {
    for (const MusicDictionary& entry : music)
        if (entry.MusicType == type)
            return entry.AudioClip;
    return nullptr;
}

std::shared_ptr<const engine::AudioClip> SoundSettings::SoundClip(SoundType type) const {
    for (const SoundsDictionary& entry : sounds)
        if (entry.SoundType == type)
            return entry.AudioClip;
    return nullptr;
}

} // namespace game
