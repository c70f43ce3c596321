#include "app/ProjectContext.h"

#include "app/art/SpriteLibrary.h"
#include "app/audio/SoundBank.h"
#include "app/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/di/Injection.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/ChaptersSO.h"
#include "game/game/GlobalInstaller.h"
#include "game/managers/MData.h"
#include "game/managers/SoundSettings.h"
#include "game/managers/particle/MParticle.h"
#include "game/managers/pool/SpawnPoolInstaller.h"
#include "sdk/base/KovalinthSDK.h"


namespace app {

namespace {

constexpr float musicVolume = 0.8f; // under the effects

// The clips of the sound bank by name, shared by every run of the process.
game::SoundSettings::ClipSource BankClips() {
    return [](const std::string& name) { return SoundBank::SharedClip(name); };
}

// The two sources of the project-wide object: effects, and the looping music that starts on the theme.
void AddAudioSources(engine::GameObject& root, const game::SoundSettings& sounds,
                     game::AudioSourceSetting& sources) {
    auto& soundSource = root.AddComponent<engine::AudioSource>();
    auto& musicSource = root.AddComponent<engine::AudioSource>();
    musicSource.SetLoop(true);
    musicSource.SetVolume(musicVolume);
    musicSource.SetClip(sounds.MusicClip(game::MusicType::Theme));
    sources.SoundSource.Set(&soundSource);
    sources.MusicSource.Set(&musicSource);
}

void SetParticleSprites(engine::Engine& engine, game::MParticle& particles) {
    const SpriteLibrary& sprites = engine.Service<SpriteLibrary>();
    particles.resourseSprites = {
        {game::ResourceType::Money, sprites.Get("ParticleMoney")},
        {game::ResourceType::Energy, sprites.Get("ParticleEnergy")},
    };
}

} // namespace

ProjectContext::ProjectContext(engine::Engine& engine, const std::string& dataDir)
    : store(engine::KeyValueStore::Open(engine::DataDirectory::StoreFile(dataDir))),
      chaptersSO(game::ChaptersSO::Load()), soundSettings(game::SoundSettings::Load(BankClips())) {
    RegisterTemplates(engine.Prefabs(), *chaptersSO);
    poolInstaller = game::SpawnPoolInstaller::Load(engine.Prefabs());

    engine::World& world = engine.world();
    // The SDK's facade exists before the services start: the ad provider registers with it. It starts the
    // native side in its first frame and lives for the whole run.
    world.CreateObject(sdkRootName).AddComponent<sdk::KovalinthSDK>(store.get());

    engine::GameObject& root = world.CreateObject(rootName);
    world.DontDestroyOnLoad(root);
    // Its components wake only once the container is built and has injected them.
    root.SetActive(false);
    engine::GameObject& trash = world.CreateObject(trashName, &root.transform());

    auto& installer = root.AddComponent<game::GlobalInstaller>();
    data = &root.AddComponent<game::MData>(*store);
    AddAudioSources(root, *soundSettings, audioSourceSetting);
    auto& particles = root.AddComponent<game::MParticle>();
    SetParticleSprites(engine, particles);
    installer.poolInstaller = poolInstaller.get();
    installer.audioSourceSetting = &audioSourceSetting;
    installer.soundSettings = soundSettings.get();
    installer.trash = &trash.transform();
    installer.chaptersSO = chaptersSO.get();
    installer.mParticle = &particles;
    installer.mData = data;

    installer.InstallBindings(container);
    container.BindInstance<game::ISpriteSource>(engine.Service<SpriteLibrary>());
    container.Build();
    Inject(root);
    engine.AddPhaseHandler(engine::FramePhase::FrameEnd, [this] { store->SaveIfRequested(); });
    root.OnDestroyed([this] {
        container.Teardown();
        store->Save();
    });
    root.SetActive(true);
}

ProjectContext::~ProjectContext() = default;

void ProjectContext::Inject(engine::GameObject& object) {
    engine::InjectGameObject(container, object);
}

} // namespace app
