/*
 * Fills the project-wide container at startup. InstallBindings() checks the references, sets the
 * frame rate, then runs BindServices() and BindPoolTransforms(). Objects that already exist are
 * bound as instances through the installer's pointers, while the other managers are bound by type.
 */
#include "game/game/GlobalInstaller.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "game/data/ChaptersSO.h"
#include "game/managers/AudioSourceSetting.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "game/managers/MInternet.h"
#include "game/managers/MPopup.h"
#include "game/managers/MSound.h"
#include "game/managers/MVibration.h"
#include "game/managers/SoundSettings.h"
#include "game/managers/ads/MAds.h"
#include "game/managers/particle/MParticle.h"
#include "game/managers/pool/MPool.h"
#include "game/managers/pool/SpawnPoolInstaller.h"

#include <cassert>

namespace game {

void GlobalInstaller::InstallBindings(engine::DiContainer& container) {
    // The binding steps dereference these pointers without another check, and assert does nothing
    // in builds with NDEBUG, so whoever creates the installer must have set all seven before this
    // call.
    assert(poolInstaller && audioSourceSetting && soundSettings && trash && chaptersSO && mParticle &&
           mData && "GlobalInstaller: set every reference before installing the bindings");
    engine().SetTargetFrameRate(targetFrameRate);
    BindServices(container);
    BindPoolTransforms(container);
}

void GlobalInstaller::BindServices(engine::DiContainer& container) {
    using engine::IDisposableService;
    using engine::IInitializable;
    container.BindInstance(*audioSourceSetting);
    container.BindInstance(*soundSettings);
    container.BindInstance(*chaptersSO);
    container.BindInstance(*mParticle);
    container.BindInstance(*mData);
    container.BindSingle<MSound, IInitializable, IDisposableService>();
    container.BindSingle<MVibration, IInitializable, IDisposableService>();
    container.BindSingle<MGame, IInitializable, IDisposableService>();
    container.BindSingle<MAds, IInitializable, IDisposableService>();
    container.BindSingle<MInternet, IInitializable, IDisposableService>();
    // Unlike the other managers bound by type, this one is not listed with IInitializable or
    // IDisposableService.
    container.BindSingle<MPopup>();
    container.BindInstance(*poolInstaller);
    // Bound under a name, since the type Transform alone does not say which transform is meant.
    container.BindInstance(*trash, "Trash");
    container.BindSingle<MPool, IInitializable, IDisposableService>();
}

void GlobalInstaller::BindPoolTransforms(engine::DiContainer& container) {
    // Takes one transform from each declaration that BindPools() returns, so a newly declared pool
    // needs no change here.
    for (const auto& declaration : poolInstaller->BindPools())
        container.BindInstance(declaration->transform);
}

} // namespace game
