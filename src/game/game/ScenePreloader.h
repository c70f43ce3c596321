#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace engine {
class Slider;
}

namespace game {

class MPool;

// The boot scene's loading screen: waits briefly, fills the preloaded pools and then loads the main scene,
// showing the progress of each step on its slider.
class ScenePreloader : public engine::Component {
public:
    static constexpr float startDelaySeconds = 0.1f; // scaled
    static constexpr const char* mainSceneName = "Main";

    // The progress bar.
    engine::ObjectRef<engine::Slider> slider;

    void Inject(engine::DiContainer& container) override;

protected:
    void Start() override;

private:
    // Ends when the preloader's object is destroyed, at the latest when the main scene replaces the boot
    // scene.
    engine::Routine LoadMainSceneAsync();
    void OnPreloadProgress(float fraction);
    void OnSceneLoadProgress(float fraction);
    void SetSlider(float fraction);

    MPool* pool = nullptr;
};

} // namespace game
