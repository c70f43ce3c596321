#pragma once

#include "engine/core/Component.h"

namespace engine {
class DiContainer;
class Transform;
} // namespace engine

namespace game {

struct AudioSourceSetting;
class ChaptersSO;
class MData;
class MParticle;
class SoundSettings;
class SpawnPoolInstaller;

// The installer of the project-wide container: sets the frame rate and binds every global service in its
// fixed order. Its references are set by whoever builds the project-wide object; it only hands them on.
class GlobalInstaller : public engine::Component {
public:
    static constexpr int targetFrameRate = 90; // frames per second

    SpawnPoolInstaller* poolInstaller = nullptr;
    AudioSourceSetting* audioSourceSetting = nullptr;
    SoundSettings* soundSettings = nullptr;
    engine::Transform* trash = nullptr;
    ChaptersSO* chaptersSO = nullptr;
    MParticle* mParticle = nullptr;
    MData* mData = nullptr;

    // Sets the target frame rate, then binds the services and, last, the template of every declared pool.
    void InstallBindings(engine::DiContainer& container);

private:
    void BindServices(engine::DiContainer& container);
    void BindPoolTransforms(engine::DiContainer& container);
};

} // namespace game
