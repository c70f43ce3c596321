#pragma once

#include "engine/di/DiContainer.h"
#include "game/managers/AudioSourceSetting.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
class GameObject;
class KeyValueStore;
} // namespace engine

namespace game {
class ChaptersSO;
class MData;
class SoundSettings;
class SpawnPoolInstaller;
} // namespace game

namespace app {

// The project-wide composition, an engine service: the player's store, the data assets, the project-wide
// container, the publisher SDK's root object "KovalinthSDK" (made first, with the store) and the root object
// "ProjectContext" that carries the installer, the save model, the effect and music sources, the particle
// effect and the "Trash" parent across every scene load. The store commits the flushes a frame asked for at
// that frame's end. Destroying the root object (at exit) runs the
// services' dispose hooks and saves the store; the store itself closes with the engine's services.
class ProjectContext {
public:
    static constexpr const char* rootName = "ProjectContext";
    static constexpr const char* trashName = "Trash";
    static constexpr const char* sdkRootName = "KovalinthSDK";

    // Opens the store in `dataDir` (empty: the default data folder), loads the data assets (the sound lists
    // with the clips of the sound bank), registers the templates, builds the root object and the container.
    // Needs the engine's AudioSystem and SpriteLibrary services.
    ProjectContext(engine::Engine& engine, const std::string& dataDir);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    engine::DiContainer& Container() { return container; }
    engine::KeyValueStore& Store() { return *store; }
    game::MData& Data() { return *data; }
    // Injects every component of `object` and its children from the project-wide container.
    void Inject(engine::GameObject& object);

private:
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<game::ChaptersSO> chaptersSO;
    std::unique_ptr<game::SpawnPoolInstaller> poolInstaller;
    std::unique_ptr<game::SoundSettings> soundSettings;
    game::AudioSourceSetting audioSourceSetting;
    // After what it hands out, so that it goes first.
    engine::DiContainer container;
    game::MData* data = nullptr;
};

} // namespace app
