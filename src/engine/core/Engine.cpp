#include "engine/core/Engine.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace engine {

Engine::Engine(std::uint32_t seed) : randomSource(seed) {}

Engine::~Engine() {
    // Objects go first: their OnDestroy may still use services.
    for (GameObject* root : std::vector<GameObject*>(objects.Roots()))
        objects.DestroyImmediate(*root);
    phases.clear();
    while (!serviceOrder.empty()) {
        std::shared_ptr<void> last = std::move(serviceOrder.back());
        serviceOrder.pop_back();
        for (auto it = services.begin(); it != services.end(); ++it)
            if (it->second == last) {
                services.erase(it);
                break;
            }
        last.reset();
    }
}

void Engine::MissingService(const char* typeName) {
    throw Error(std::string("Engine: no service of type ") + typeName +
                " was added; add it with EmplaceService before the first use");
}

void Engine::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    phases[phase].push_back(std::move(handler));
}

void Engine::RunPhase(FramePhase phase) {
    auto it = phases.find(phase);
    if (it == phases.end())
        return;
    for (size_t i = 0; i < it->second.size(); ++i)
        it->second[i]();
}

void Engine::Step(float deltaSeconds) {
    deltaSeconds = std::max(deltaSeconds, 0.0f);
    clock.unscaledDeltaTime = deltaSeconds;
    clock.unscaledTime += deltaSeconds;
    clock.deltaTime = std::min(deltaSeconds, maximumDeltaTime) * clock.timeScale;
    clock.time += clock.deltaTime;

    objects.RunPendingStarts();
    RunPhase(FramePhase::Input);

    fixedAccumulator += clock.deltaTime;
    while (fixedAccumulator >= clock.fixedDeltaTime) {
        fixedAccumulator -= clock.fixedDeltaTime;
        objects.RunPendingStarts();
        objects.RunFixedUpdate();
        RunPhase(FramePhase::FixedStep);
    }

    objects.RunPendingStarts();
    objects.RunUpdate();
    scheduler.Update(clock);
    tweens.Update(clock);
    RunPhase(FramePhase::Update);
    scenes.Advance();
    objects.RunLateUpdate();
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Render);
    scheduler.EndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    objects.FlushDestroyQueue();
    ++clock.frameCount;
}

void Engine::RunFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames && !quitRequested; ++i)
        Step(deltaSeconds);
}

} // namespace engine
