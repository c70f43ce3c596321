/*
 * Runs the boot sequence as one coroutine that moves a single slider through two phases, first the
 * pool's preload and then the scene load. Inject has to supply the pool before Start launches the
 * routine.
 */
#include "game/game/ScenePreloader.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Slider.h"
#include "game/managers/pool/MPool.h"

#include <cassert>

namespace game {

void ScenePreloader::Inject(engine::DiContainer& container) {
    pool = &container.Resolve<MPool>();
}

void ScenePreloader::Start() {
    assert(pool && "ScenePreloader: inject it from the project-wide container before it starts");
    engine().Routines().Start(LoadMainSceneAsync(), Lifetime());
}

engine::Routine ScenePreloader::LoadMainSceneAsync() {
    co_await engine::WaitSeconds{startDelaySeconds};
    co_await pool->PreloadAsync([this](float fraction) { OnPreloadProgress(fraction); });
    auto load = engine().Scenes().LoadSceneAsync(mainSceneName);
    // Progress is polled once a frame; without the wait the loop would never hand control back to
    // the engine.
    while (!load->isDone) {
        OnSceneLoadProgress(load->progress);
        co_await engine::NextFrame{};
    }
    // The loop ends without showing the last value, so it is shown here.
    OnSceneLoadProgress(load->progress);
}

void ScenePreloader::OnPreloadProgress(float fraction) {
    SetSlider(fraction);
}

void ScenePreloader::OnSceneLoadProgress(float fraction) {
    SetSlider(fraction);
}

void ScenePreloader::SetSlider(float fraction) {
    if (engine::Slider* bar = slider.Get())
        bar->SetValue(fraction);
}

} // namespace game
