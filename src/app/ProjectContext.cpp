#include "app/ProjectContext.h"

#include "app/art/SpriteLibrary.h"
#include "app/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/di/Injection.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/ChaptersSO.h"
#include "game/game/GlobalInstaller.h"
#include "game/managers/MData.h"
#include "game/managers/particle/MParticle.h"
#include "game/managers/pool/SpawnPoolInstaller.h"

namespace app {

ProjectContext::ProjectContext(engine::Engine& engine, const std::string& dataDir)
    : store(engine::KeyValueStore::Open(engine::DataDirectory::StoreFile(dataDir))),
      chaptersSO(game::ChaptersSO::Load()) {
    RegisterTemplates(engine.Prefabs(), *chaptersSO);
    poolInstaller = game::SpawnPoolInstaller::Load(engine.Prefabs());

    engine::World& world = engine.world();
    engine::GameObject& root = world.CreateObject(rootName);
    world.DontDestroyOnLoad(root);
    // Its components wake only once the container is built and has injected them.
    root.SetActive(false);
    engine::GameObject& trash = world.CreateObject(trashName, &root.transform());

    auto& installer = root.AddComponent<game::GlobalInstaller>();
    data = &root.AddComponent<game::MData>(*store);
    installer.poolInstaller = poolInstaller.get();
    installer.audioSourceSetting = &audioSourceSetting;
    installer.soundSettings = &soundSettings;
    installer.trash = &trash.transform();
    installer.chaptersSO = chaptersSO.get();
    installer.mParticle = &root.AddComponent<game::MParticle>();
    installer.mData = data;

    installer.InstallBindings(container);
    container.BindInstance<game::ISpriteSource>(engine.Service<SpriteLibrary>());
    container.Build();
    Inject(root);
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
